#include "form_view.h"

#include <QWidget>

#include "dialog_builder.h"
#include "resources.h"

const CCmdTarget::MessageMap CFormView::messageMap{&CScrollView::messageMap, {}};

const CCmdTarget::MessageMap* CFormView::GetMessageMap() const { return &messageMap; }

CFormView::CFormView(unsigned templateId) : m_templateId(templateId) {}

CFormView::~CFormView() = default;

QWidget* CFormView::CreateViewWidget(QWidget* parent, const CREATESTRUCT& cs) {
    const DialogTemplate* form = AfxFindDialogTemplate(m_templateId);
    if (!form) return nullptr;
    QWidget* area = CScrollView::CreateViewWidget(parent, cs);
    const DialogBuilder builder(*form);
    builder.Build(GetContentWidget(), this);
    const QSize size = builder.TemplateSize();
    SetScrollSizes(size.width(), size.height());
    return area;
}

void CFormView::OnInitialUpdate() {
    UpdateData(false);
    CScrollView::OnInitialUpdate();
}
