#include "wnd.h"

#include <QMessageBox>
#include <QPointer>
#include <QVariant>
#include <QWidget>

#include "data_exchange.h"
#include "dialog_builder.h"
#include "frame_wnd.h"
#include "help_engine.h"
#include "qt_text.h"
#include "resources.h"
#include "standard_ids.h"

namespace {

// The widget's back-reference to the CWnd that owns it.
constexpr char kOwnerProperty[] = "quilWnd";

CWnd* g_mainWnd = nullptr;
std::string g_appName;

}  // namespace

struct CWnd::Impl {
    QPointer<QWidget> widget;
};

const CCmdTarget::MessageMap CWnd::messageMap{&CCmdTarget::messageMap, {}};

const CCmdTarget::MessageMap* CWnd::GetMessageMap() const { return &messageMap; }

CWnd::CWnd() : m_impl(std::make_unique<Impl>()) {}

CWnd::~CWnd() {
    if (g_mainWnd == this) g_mainWnd = nullptr;
    if (QWidget* widget = m_impl->widget) {
        widget->setProperty(kOwnerProperty, QVariant());
        delete widget;
    }
}

QWidget* CWnd::GetWidget() const { return m_impl->widget; }

void CWnd::AttachWidget(QWidget* widget) {
    m_impl->widget = widget;
    if (widget) widget->setProperty(kOwnerProperty, QVariant::fromValue<void*>(this));
}

CWnd* CWnd::FromHandle(const QWidget* widget) {
    return widget ? static_cast<CWnd*>(widget->property(kOwnerProperty).value<void*>()) : nullptr;
}

QWidget* CWnd::GetDlgItem(unsigned id) const {
    const QWidget* widget = GetWidget();
    return widget ? DialogBuilder::FindControl(widget, id) : nullptr;
}

bool CWnd::UpdateData(bool saveAndValidate) {
    CDataExchange dx(this, saveAndValidate);
    DoDataExchange(&dx);
    return !dx.Failed();
}

void CWnd::DoDataExchange(CDataExchange*) {}

int CWnd::MessageBox(std::string_view text, const char* caption, unsigned type) {
    QWidget* owner = GetWidget() ? GetWidget()->window() : nullptr;
    if (!owner && AfxGetMainWnd() && AfxGetMainWnd()->GetWidget()) {
        owner = AfxGetMainWnd()->GetWidget()->window();
    }
    QMessageBox box(owner);
    box.setWindowTitle(caption ? QString::fromUtf8(caption) : ToQString(AfxGetAppName()));
    box.setTextFormat(Qt::PlainText);
    box.setText(ToQString(text));

    switch (type & 0xF0) {
        case MB_ICONERROR:
            box.setIcon(QMessageBox::Critical);
            break;
        case MB_ICONWARNING:
            box.setIcon(QMessageBox::Warning);
            break;
        case MB_ICONINFORMATION:
            box.setIcon(QMessageBox::Information);
            break;
        default:
            box.setIcon(QMessageBox::NoIcon);
            break;
    }
    // What a box closed without a button (Escape, the close box) answers.
    int dismissed = IDOK;
    switch (type & 0x0F) {
        case MB_OKCANCEL:
            box.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel);
            box.setDefaultButton(QMessageBox::Ok);
            dismissed = IDCANCEL;
            break;
        case MB_YESNO:
            box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
            box.setDefaultButton(QMessageBox::Yes);
            dismissed = IDNO;
            break;
        default:
            box.setStandardButtons(QMessageBox::Ok);
            box.setDefaultButton(QMessageBox::Ok);
            break;
    }

    box.exec();
    switch (box.standardButton(box.clickedButton())) {
        case QMessageBox::Ok:
            return IDOK;
        case QMessageBox::Cancel:
            return IDCANCEL;
        case QMessageBox::Yes:
            return IDYES;
        case QMessageBox::No:
            return IDNO;
        default:
            return dismissed;
    }
}

CFrameWnd* CWnd::GetParentFrame() const {
    const QWidget* widget = GetWidget();
    for (QWidget* up = widget ? widget->parentWidget() : nullptr; up; up = up->parentWidget()) {
        if (auto* frame = dynamic_cast<CFrameWnd*>(FromHandle(up))) return frame;
    }
    return nullptr;
}

void CWnd::ShowWindow(int cmdShow) {
    if (QWidget* widget = GetWidget()) widget->setVisible(cmdShow != SW_HIDE);
}

void CWnd::UpdateWindow() {
    QWidget* widget = GetWidget();
    if (widget && widget->isVisible()) widget->repaint();
}

std::string CWnd::GetWindowText() const {
    const QWidget* widget = GetWidget();
    return widget ? widget->windowTitle().toStdString() : std::string();
}

void CWnd::SetWindowText(std::string_view text) {
    if (QWidget* widget = GetWidget()) widget->setWindowTitle(ToQString(text));
}

bool CWnd::PreCreateWindow(CREATESTRUCT&) { return true; }

void CWnd::OnHelpFinder() { AfxShowHelp(AfxGetHelpContentsTopic()); }

CWnd* AfxGetMainWnd() { return g_mainWnd; }

void AfxSetMainWnd(CWnd* wnd) { g_mainWnd = wnd; }

std::string AfxGetAppName() {
    return g_appName.empty() ? AfxLoadString(AFX_IDS_APP_TITLE) : g_appName;
}

void AfxSetAppName(std::string_view name) { g_appName = name; }
