#include "platform/docview/view.h"

#include <QWidget>

#include "platform/docview/document.h"
#include "platform/docview/frame_wnd.h"

const CCmdTarget::MessageMap CView::messageMap{&CWnd::messageMap, {}};

const CCmdTarget::MessageMap* CView::GetMessageMap() const { return &messageMap; }

CView::CView() = default;

CView::~CView() {
    CFrameWnd* frame = GetParentFrame();
    if (frame && frame->GetActiveView() == this) frame->SetActiveView(nullptr);
}

CDocument* CView::GetDocument() const { return m_pDocument; }

CFrameWnd* CView::GetParentFrame() const {
    const QWidget* widget = GetWidget();
    for (QWidget* up = widget ? widget->parentWidget() : nullptr; up; up = up->parentWidget()) {
        if (auto* frame = dynamic_cast<CFrameWnd*>(FromHandle(up))) return frame;
    }
    return nullptr;
}

bool CView::Create(CFrameWnd* frame, CDocument* document) {
    CREATESTRUCT cs;
    if (!PreCreateWindow(cs)) return false;
    QWidget* widget = CreateViewWidget(frame ? frame->GetWidget() : nullptr, cs);
    if (!widget) return false;
    AttachWidget(widget);
    m_pDocument = document;
    if (frame) frame->SetActiveView(this);
    return true;
}

QWidget* CView::CreateViewWidget(QWidget* parent, const CREATESTRUCT&) {
    return new QWidget(parent);
}

void CView::OnInitialUpdate() {
    if (QWidget* widget = GetWidget()) widget->update();
}

bool CView::OnCmdMsg(unsigned id, CmdCode code) {
    if (CCmdTarget::OnCmdMsg(id, code)) return true;
    return m_pDocument && m_pDocument->OnCmdMsg(id, code);
}

bool CView::HasCmdHandler(unsigned id, CmdCode code) const {
    if (CCmdTarget::HasCmdHandler(id, code)) return true;
    return m_pDocument && m_pDocument->HasCmdHandler(id, code);
}
