/*
 * Ties a widget to a frame as a control bar: CreateBar gives it its parent and registers the bar,
 * and the destructor unregisters it. EnableDocking keeps the sides the bar allows, and
 * ApplyDocking combines them with the frame's.
 */
#include "control_bar.h"

#include <QMainWindow>
#include <QToolBar>

#include "frame_wnd.h"

namespace {

Qt::ToolBarAreas AreasOf(unsigned dockStyle) {
    Qt::ToolBarAreas areas;
    if (dockStyle & CBRS_ALIGN_LEFT) areas |= Qt::LeftToolBarArea;
    if (dockStyle & CBRS_ALIGN_TOP) areas |= Qt::TopToolBarArea;
    if (dockStyle & CBRS_ALIGN_RIGHT) areas |= Qt::RightToolBarArea;
    if (dockStyle & CBRS_ALIGN_BOTTOM) areas |= Qt::BottomToolBarArea;
    return areas;
}

}  // namespace

CControlBar::CControlBar() = default;

CControlBar::~CControlBar() {
    if (m_pDockSite) m_pDockSite->RemoveControlBar(this);
}

bool CControlBar::CreateBar(CWnd* parent, QWidget* widget, unsigned style, unsigned id) {
    auto* frame = dynamic_cast<CFrameWnd*>(parent);
    // Needs a frame whose widget is a QMainWindow, and a bar that has no widget yet. On failure
    // the passed widget is deleted, so the caller must not use it after false.
    if (!frame || !qobject_cast<QMainWindow*>(frame->GetWidget()) || GetWidget()) {
        delete widget;
        return false;
    }
    widget->setParent(frame->GetWidget());
    AttachWidget(widget);
    m_dwStyle = style;
    m_nID = id;
    m_pDockSite = frame;
    frame->AddControlBar(this);
    widget->setVisible(style & WS_VISIBLE);
    return true;
}

void CControlBar::EnableDocking(unsigned dockStyle) {
    m_dwDockStyle = dockStyle & CBRS_ALIGN_ANY;
    ApplyDocking();
}

void CControlBar::ApplyDocking() {
    auto* toolBar = qobject_cast<QToolBar*>(GetWidget());
    if (!toolBar) return;
    // Only sides allowed by both count: left and top against top and bottom leaves top. With none
    // left the bar can neither move nor float.
    const unsigned sides = m_dwDockStyle & (m_pDockSite ? m_pDockSite->GetDockingStyle() : 0);
    toolBar->setAllowedAreas(AreasOf(sides));
    toolBar->setMovable(sides != 0);
    toolBar->setFloatable(sides != 0);
}

bool CControlBar::IsVisible() const {
    const QWidget* widget = GetWidget();
    return widget && !widget->isHidden();
}
