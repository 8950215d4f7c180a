#include "platform/docview/scroll_view.h"

#include <QScrollArea>
#include <algorithm>

#include "platform/docview/frame_wnd.h"

CScrollView::CScrollView() = default;

CScrollView::~CScrollView() = default;

QWidget* CScrollView::CreateViewWidget(QWidget* parent, const CREATESTRUCT&) {
    auto* area = new QScrollArea(parent);
    area->setFrameShape(QFrame::NoFrame);
    area->setWidgetResizable(false);
    m_content = new QWidget;
    m_content->setFixedSize(m_cx, m_cy);
    area->setWidget(m_content);
    return area;
}

QWidget* CScrollView::GetContentWidget() const { return m_content; }

void CScrollView::SetScrollSizes(int cx, int cy) {
    m_cx = cx;
    m_cy = cy;
    if (m_content) m_content->setFixedSize(cx, cy);
}

void CScrollView::ResizeParentToFit(bool bShrinkOnly) {
    CFrameWnd* frame = GetParentFrame();
    if (!frame) return;
    int cx = m_cx;
    int cy = m_cy;
    if (bShrinkOnly) {
        int currentCx = 0;
        int currentCy = 0;
        frame->GetClientSize(currentCx, currentCy);
        cx = std::min(cx, currentCx);
        cy = std::min(cy, currentCy);
    }
    frame->SetClientSize(cx, cy);
}
