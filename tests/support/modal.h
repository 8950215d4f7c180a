#pragma once
// Answering modal windows in tests: a modal loop blocks the test until the
// window closes, so these helpers watch for it from inside the loop, record
// what it showed and press its button, and fail the test when a window that
// was expected never came (or one came that was not expected). Outside them a
// watch started by the test main does the same for any modal window: no test
// expects it, so it fails the test and is closed.

#include <functional>
#include <string>
#include <vector>

class QWidget;

namespace quil::test {

struct ModalSeen {
    std::string title;
    std::string text;                  // a message box's text; empty for other windows
    std::vector<std::string> buttons;  // button texts without mnemonic marks
    bool hasIcon = false;
};

// Runs action; expects a modal window to come up during it; calls answer(modal) inside its loop
// (default: records it and presses its default/first button); fails the test when none came.
ModalSeen ExpectModal(const std::function<void()>& action,
                      const std::function<void(QWidget*)>& answer = {});

// Runs action; expects modal windows to come up one after another during it, as many as there
// are answers, each answered by its own (an empty one presses the default/first button); fails
// the test when fewer came, or more. What each showed, in turn.
std::vector<ModalSeen> ExpectModalsInTurn(
    const std::function<void()>& action, const std::vector<std::function<void(QWidget*)>>& answers);

// Runs action and fails the test when any modal window comes up (and closes it so the test cannot
// hang).
void ExpectNoModal(const std::function<void()>& action);

// Presses the modal's default button, or its first button when it has none.
void PressDefaultButton(QWidget* modal);

// Started once, after the application object: from then on a modal window
// that comes up while none of the helpers above runs fails the running test,
// naming its title and text, and is closed, so that the test goes on instead
// of waiting in the window's loop.
void WatchForUnexpectedModals();

}  // namespace quil::test
