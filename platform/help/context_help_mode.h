#pragma once

// ContextHelpMode: the frame's help mode (Shift+F1, the context-help
// button). While it is on, the pointer shows the help cursor and the message
// pane asks the user to select an object; the next click, instead of acting,
// asks for help on what it hit: a control, a menu item, a toolbar button or a
// bar. Menus still open from the menu bar, so that their items can be picked,
// and Enter on a menu item picks it too. Escape leaves the mode.

#include <QObject>
#include <QPoint>
#include <QPointer>
#include <string>

class CStatusBar;
class QKeyEvent;
class QWidget;

class ContextHelpMode : public QObject {
public:
    ~ContextHelpMode() override;

    // Turns the mode on for the frame whose window is `window`, asking in
    // `messageBar` (when there is one) to select an object; nothing happens
    // while the mode is on already. The mode goes with the window.
    static void Enter(QWidget& window, CStatusBar* messageBar);

    static bool IsActive();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // After the click that picked a target, its release is swallowed too, so
    // that the target does not act on it.
    enum class State { Active, AwaitingRelease, Done };

    ContextHelpMode(QWidget& window, CStatusBar* messageBar);

    // A press at `where` in `target`'s coordinates; whether it was taken.
    bool OnMousePress(QWidget* target, const QPoint& where, Qt::MouseButton button);
    bool OnKeyPress(QWidget* target, QKeyEvent* event);

    // Leaves the mode for `next`, then shows the help on `topic` when given.
    void Finish(State next, const std::string* topic);

    void SetIdleMessage(unsigned stringId);

    CStatusBar* m_messageBar;
    QPointer<QWidget> m_messageBarWidget;  // whether m_messageBar is still there
    State m_state = State::Active;
    Qt::MouseButton m_pickButton = Qt::NoButton;
};
