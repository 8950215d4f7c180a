#include "platform/ui/data_exchange.h"

#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QScrollArea>
#include <QWidget>

#include "calc/number_text.h"
#include "platform/core/qt_text.h"
#include "platform/ui/wnd.h"

using quil::FormatGeneralNumber;
using quil::ParseNumber;

namespace {

QString ControlText(const QWidget* control) {
    if (auto* edit = qobject_cast<const QLineEdit*>(control)) return edit->text();
    if (auto* label = qobject_cast<const QLabel*>(control)) return label->text();
    return control->windowTitle();
}

void SetControlText(QWidget* control, const std::string& text) {
    const QString qtext = QString::fromStdString(text);
    if (auto* edit = qobject_cast<QLineEdit*>(control)) {
        edit->setText(qtext);
    } else if (auto* label = qobject_cast<QLabel*>(control)) {
        label->setText(qtext);
    } else {
        control->setWindowTitle(qtext);
    }
}

// Whether the text is a number with a comma where its decimal point would
// be, as a German or French keyboard writes it; the reading rule stays the
// point's, and the prompt says so.
bool IsNumberWithDecimalComma(std::string text) {
    const std::size_t comma = text.find(',');
    if (comma == std::string::npos || text.find(',', comma + 1) != std::string::npos) return false;
    text[comma] = '.';
    double ignored = 0;
    return ParseNumber(text, ignored);
}

}  // namespace

CDataExchange::CDataExchange(CWnd* dlgWnd, bool saveAndValidate)
    : m_bSaveAndValidate(saveAndValidate), m_pDlgWnd(dlgWnd) {}

bool CDataExchange::Failed() const { return m_bFailed; }

QWidget* CDataExchange::PrepareEditCtrl(unsigned id) {
    m_idLastControl = id;
    return m_pDlgWnd->GetDlgItem(id);
}

void CDataExchange::Fail() {
    m_bFailed = true;
    QWidget* control = m_idLastControl ? m_pDlgWnd->GetDlgItem(m_idLastControl) : nullptr;
    if (!control) return;
    control->setFocus(Qt::OtherFocusReason);
    if (auto* edit = qobject_cast<QLineEdit*>(control)) edit->selectAll();
    // In a form scrolled elsewhere, bring the offending edit into view.
    for (QWidget* up = control->parentWidget(); up; up = up->parentWidget()) {
        if (auto* area = qobject_cast<QScrollArea*>(up)) area->ensureWidgetVisible(control);
    }
}

void DDX_Text(CDataExchange* pDX, unsigned id, double& value) {
    if (pDX->Failed()) return;
    QWidget* control = pDX->PrepareEditCtrl(id);
    if (!control) return;
    if (!pDX->m_bSaveAndValidate) {
        SetControlText(control, FormatGeneralNumber(value));
        return;
    }
    const std::string text = ControlText(control).toStdString();
    if (!ParseNumber(text, value)) {
        const QString prompt =
            IsNumberWithDecimalComma(text)
                ? QCoreApplication::translate("CDataExchange",
                                              "Please enter a number; use a point for decimals.")
                : QCoreApplication::translate("CDataExchange", "Please enter a number.");
        pDX->m_pDlgWnd->MessageBox(prompt.toStdString(), nullptr, MB_OK | MB_ICONWARNING);
        pDX->Fail();
    }
}

void DDX_Text(CDataExchange* pDX, unsigned id, std::string& value) {
    if (pDX->Failed()) return;
    QWidget* control = pDX->PrepareEditCtrl(id);
    if (!control) return;
    if (pDX->m_bSaveAndValidate) {
        value = ControlText(control).toStdString();
    } else {
        SetControlText(control, value);
    }
}

void DDV_MinMaxDouble(CDataExchange* pDX, double value, double minVal, double maxVal) {
    if (!pDX->m_bSaveAndValidate || pDX->Failed()) return;
    if (value >= minVal && value <= maxVal) return;
    const std::string prompt =
        QCoreApplication::translate("CDataExchange", "Please enter a number between %1 and %2.")
            .arg(ToQString(FormatGeneralNumber(minVal)), ToQString(FormatGeneralNumber(maxVal)))
            .toStdString();
    pDX->m_pDlgWnd->MessageBox(prompt, nullptr, MB_OK | MB_ICONWARNING);
    pDX->Fail();
}
