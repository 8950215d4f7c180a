#pragma once

// CStatusBar: the frame's status line. Its panes are given by ids: the
// separator id makes the message pane, which shows the idle message ("For
// Help, press F1"); while the pointer is over a menu item or toolbar button,
// Qt's main window shows that command's prompt over it (the status bar's
// temporary message) until the tip goes. Any other id makes an indicator
// pane that shows the string of that id while its key lock is on (caps, num,
// scroll), following the changes its lock-state reader announces. Where the
// lock state cannot be read the indicators stay blank.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/ui/control_bar.h"

class LockStateReader;
class QLabel;

class CStatusBar : public CControlBar {
public:
    CStatusBar();
    ~CStatusBar() override;

    // Creates the (pane-less) status bar at the bottom of the frame `parent`.
    bool Create(CWnd* parent, unsigned style = WS_VISIBLE | CBRS_ALIGN_BOTTOM,
                unsigned id = AFX_IDW_STATUS_BAR);

    // Replaces the panes with one per id, in order. False when the bar is not
    // created or `count` is negative.
    bool SetIndicators(const unsigned* ids, int count);

    int GetCount() const { return static_cast<int>(m_ids.size()); }
    unsigned GetItemID(int index) const;

    // The index of the pane with this id; -1 when none.
    int CommandToIndex(unsigned id) const;

    // The text a pane shows now; empty for an index out of range.
    std::string GetPaneText(int index) const;
    bool SetPaneText(int index, std::string_view text);

    // The message pane's text when no prompt is up (the idle message at
    // first); shown at once.
    void SetIdleMessage(std::string_view text);

    // Shows `prompt` in the message pane; an empty one brings the idle text back.
    void SetMessageText(std::string_view prompt);

    // Where the indicators read the lock state; the X server's keyboard by
    // default. The state is read at once, and again at each change the
    // reader announces.
    void SetLockStateReader(std::unique_ptr<LockStateReader> reader);

    // Reads the lock state and shows it in the indicator panes.
    void UpdateIndicators();

private:
    QLabel* Pane(int index) const;

    std::unique_ptr<LockStateReader> m_lockState;
    std::vector<unsigned> m_ids;
    std::vector<QLabel*> m_panes;
    std::string m_idleMessage;
};
