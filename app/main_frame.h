#pragma once
// CMainFrame: the main window, the frame that the document template creates
// from resource 128 to host the measurement form. It owns the toolbar and the
// status bar for its whole life, and hands the help commands to the
// platform's help operations.

#include "platform/docview/frame_wnd.h"
#include "platform/ui/status_bar.h"
#include "platform/ui/tool_bar.h"

class CMainFrame : public CFrameWnd {
public:
    CMainFrame();
    ~CMainFrame() override;

    // The platform's own pre-create step; the frame changes nothing.
    bool PreCreateWindow(CREATESTRUCT& cs) override;

protected:
    // The platform's frame, then the toolbar and the status bar, docked.
    int OnCreate(CREATESTRUCT* cs) override;

    static const MessageMap messageMap;
    const MessageMap* GetMessageMap() const override;

private:
    static const MessageEntry messageEntries[];

    CToolBar m_wndToolBar;
    CStatusBar m_wndStatusBar;
};
