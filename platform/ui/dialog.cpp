#include "platform/ui/dialog.h"

#include <QDialog>

#include "platform/core/qt_text.h"
#include "platform/core/resources.h"
#include "platform/core/translation.h"
#include "platform/ui/dialog_builder.h"

// The dialog's window. Qt's accept and reject (Enter without a default
// button, Escape, the close box) go to the owner's OnOK and OnCancel, which
// decide whether the loop ends.
class CDialog::ModalWidget : public QDialog {
public:
    ModalWidget(CDialog& owner, QWidget* parent) : QDialog(parent), m_owner(owner) {}

    void accept() override { m_owner.OnOK(); }
    void reject() override { m_owner.OnCancel(); }

    void Finish(int result) { QDialog::done(result); }

private:
    CDialog& m_owner;
};

const CCmdTarget::MessageEntry CDialog::messageEntries[] = {
    OnClicked(IDOK, &CDialog::OnOK),
    OnClicked(IDCANCEL, &CDialog::OnCancel),
};

const CCmdTarget::MessageMap CDialog::messageMap{&CWnd::messageMap, CDialog::messageEntries};

const CCmdTarget::MessageMap* CDialog::GetMessageMap() const { return &messageMap; }

// Help on the dialog, and on a control of it that has no topic, is help on its template.
CDialog::CDialog(unsigned templateId, CWnd* parent) : m_templateId(templateId), m_parent(parent) {
    SetWindowContextHelpId(templateId);
}

CDialog::~CDialog() = default;

int CDialog::DoModal() {
    const DialogTemplate* dialogTemplate = AfxFindDialogTemplate(m_templateId);
    if (!dialogTemplate) return -1;

    const CWnd* parentWnd = m_parent ? m_parent : AfxGetMainWnd();
    QWidget* parent =
        parentWnd && parentWnd->GetWidget() ? parentWnd->GetWidget()->window() : nullptr;
    auto* dialog = new ModalWidget(*this, parent);
    dialog->setWindowTitle(ToQString(AfxTranslate(TextContext::Dialog, dialogTemplate->caption)));
    const DialogBuilder builder(*dialogTemplate);
    builder.Build(dialog, this);
    dialog->setFixedSize(builder.TemplateSize());
    AttachWidget(dialog);

    m_ended = false;
    m_result = IDCANCEL;
    if (OnInitDialog()) {
        for (QWidget* w = dialog->nextInFocusChain(); w != dialog; w = w->nextInFocusChain()) {
            if ((w->focusPolicy() & Qt::TabFocus) && w->isEnabled() && w->isVisibleTo(dialog)) {
                w->setFocus(Qt::TabFocusReason);
                break;
            }
        }
    }
    const int result = m_ended ? m_result : dialog->exec();
    delete dialog;
    return result;
}

void CDialog::EndDialog(int result) {
    m_ended = true;
    m_result = result;
    if (auto* dialog = dynamic_cast<ModalWidget*>(GetWidget())) dialog->Finish(result);
}

bool CDialog::OnInitDialog() {
    UpdateData(false);
    return true;
}

void CDialog::OnOK() {
    if (UpdateData(true)) EndDialog(IDOK);
}

void CDialog::OnCancel() { EndDialog(IDCANCEL); }
