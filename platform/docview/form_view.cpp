#include "platform/docview/form_view.h"

#include <QLineEdit>
#include <QWidget>

#include "platform/core/resources.h"
#include "platform/ui/dialog_builder.h"

const CCmdTarget::MessageMap CFormView::messageMap{&CScrollView::messageMap, {}};

const CCmdTarget::MessageMap* CFormView::GetMessageMap() const { return &messageMap; }

// Help on the form, and on a control of it that has no topic, is help on its template.
CFormView::CFormView(unsigned templateId) : m_templateId(templateId) {
    SetWindowContextHelpId(templateId);
}

CFormView::~CFormView() = default;

QWidget* CFormView::CreateViewWidget(QWidget* parent, const CREATESTRUCT& cs) {
    const DialogTemplate* form = AfxFindDialogTemplate(m_templateId);
    if (!form) return nullptr;
    QWidget* area = CScrollView::CreateViewWidget(parent, cs);
    const DialogBuilder builder(*form);
    builder.Build(GetContentWidget(), this);
    for (const ControlTemplate& row : form->controls) {
        auto* edit =
            row.kind == ControlKind::Edit
                ? qobject_cast<QLineEdit*>(DialogBuilder::FindControl(GetContentWidget(), row.id))
                : nullptr;
        if (!edit) continue;
        const unsigned id = row.id;
        QObject::connect(edit, &QLineEdit::textChanged, edit,
                         [this, id] { OnCmdMsg(id, CmdCode::Changed); });
    }
    const QSize size = builder.TemplateSize();
    SetScrollSizes(size.width(), size.height());
    return area;
}

void CFormView::OnInitialUpdate() {
    UpdateData(false);
    CScrollView::OnInitialUpdate();
}
