#pragma once
// CMainFrame: the main window, the frame that the document template creates
// from resource 128 to host the measurement form.

#include "platform/frame_wnd.h"

class CMainFrame : public CFrameWnd {
public:
    CMainFrame();
    ~CMainFrame() override;
};
