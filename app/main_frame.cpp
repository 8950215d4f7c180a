#include "app/main_frame.h"

#include <iterator>

#include "res/resource.h"

namespace {

// The status bar's panes: the message pane, then caps, num and scroll lock.
constexpr unsigned kIndicators[] = {
    ID_SEPARATOR,
    ID_INDICATOR_CAPS,
    ID_INDICATOR_NUM,
    ID_INDICATOR_SCRL,
};

}  // namespace

const CCmdTarget::MessageEntry CMainFrame::messageEntries[] = {
    OnCommand(ID_HELP_FINDER, &CMainFrame::OnHelpFinder),
    OnCommand(ID_HELP, &CMainFrame::OnHelp),
    OnCommand(ID_CONTEXT_HELP, &CMainFrame::OnContextHelp),
    OnCommand(ID_DEFAULT_HELP, &CMainFrame::OnHelpFinder),
};

const CCmdTarget::MessageMap CMainFrame::messageMap{&CFrameWnd::messageMap,
                                                    CMainFrame::messageEntries};

const CCmdTarget::MessageMap* CMainFrame::GetMessageMap() const { return &messageMap; }

CMainFrame::CMainFrame() = default;

CMainFrame::~CMainFrame() = default;

bool CMainFrame::PreCreateWindow(CREATESTRUCT& cs) { return CFrameWnd::PreCreateWindow(cs); }

int CMainFrame::OnCreate(CREATESTRUCT* cs) {
    if (CFrameWnd::OnCreate(cs) == -1) return -1;

    // Qt's toolbar draws the border below it, shows its gripper once docking
    // is enabled and sizes itself to its place.
    if (!m_wndToolBar.CreateEx(this, TBSTYLE_FLAT,
                               WS_VISIBLE | CBRS_ALIGN_TOP | CBRS_TOOLTIPS | CBRS_FLYBY) ||
        !m_wndToolBar.LoadToolBar(IDR_MAINFRAME)) {
        return -1;
    }

    if (!m_wndStatusBar.Create(this) ||
        !m_wndStatusBar.SetIndicators(kIndicators, static_cast<int>(std::size(kIndicators)))) {
        return -1;
    }

    m_wndToolBar.EnableDocking(CBRS_ALIGN_ANY);
    EnableDocking(CBRS_ALIGN_ANY);
    DockControlBar(&m_wndToolBar);
    return 0;
}
