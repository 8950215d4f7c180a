#include "platform/ui/wnd.h"

#include <QMessageBox>
#include <QPointer>
#include <QVariant>
#include <QWidget>

#include "platform/core/notice.h"
#include "platform/core/qt_text.h"
#include "platform/ui/data_exchange.h"
#include "platform/ui/dialog_builder.h"

namespace {

// The widget's back-reference to the CWnd that owns it.
constexpr char kOwnerProperty[] = "quilWnd";

CWnd* g_mainWnd = nullptr;

// The bits of a message box type that choose its buttons.
constexpr unsigned kButtonsMask = 0x0F;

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
    box.setIcon((type & MB_ICONWARNING) == MB_ICONWARNING ? QMessageBox::Warning
                                                          : QMessageBox::NoIcon);
    if ((type & kButtonsMask) == MB_YESNOCANCEL) {
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
        box.setDefaultButton(QMessageBox::Yes);
        box.setEscapeButton(QMessageBox::Cancel);
        switch (box.exec()) {
            case QMessageBox::Yes:
                return IDYES;
            case QMessageBox::No:
                return IDNO;
            default:
                return IDCANCEL;
        }
    }
    box.setStandardButtons(QMessageBox::Ok);
    box.exec();
    return IDOK;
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

CWnd* AfxGetMainWnd() { return g_mainWnd; }

void AfxSetMainWnd(CWnd* wnd) { g_mainWnd = wnd; }

int AfxMessageBox(std::string_view text, unsigned type) {
    // A window of no widget of its own puts the box over the main window.
    return CWnd().MessageBox(text, nullptr, type);
}
