#include "data_exchange.h"

#include <QLabel>
#include <QLineEdit>
#include <QScrollArea>
#include <QWidget>
#include <charconv>
#include <clocale>
#include <cmath>
#include <cstdlib>

#include "wnd.h"

namespace {

// The general number form with at most 15 significant digits, as "%.15g"
// writes it in the C locale (to_chars never looks at the locale).
std::string GeneralForm(double value) {
    char text[32];
    const auto result =
        std::to_chars(text, text + sizeof text, value, std::chars_format::general, 15);
    return std::string(text, result.ptr);
}

bool IsBlank(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}

// A finite double written in the C locale, with blanks allowed around it.
// Hexadecimal forms, infinities, NaNs and overflowing values are not numbers
// here: a NaN would pass any range check after it.
bool ParseNumber(const std::string& text, double& value) {
    size_t first = 0;
    size_t last = text.size();
    while (first < last && IsBlank(text[first])) ++first;
    while (last > first && IsBlank(text[last - 1])) --last;
    const std::string number = text.substr(first, last - first);
    if (number.empty() || number.find_first_of("xX") != std::string::npos) return false;

    static const locale_t cLocale = newlocale(LC_ALL_MASK, "C", locale_t{});
    char* end = nullptr;
    const double parsed = strtod_l(number.c_str(), &end, cLocale);
    if (end != number.c_str() + number.size() || !std::isfinite(parsed)) return false;
    value = parsed;
    return true;
}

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

}  // namespace

CDataExchange::CDataExchange(CWnd* dlgWnd, bool saveAndValidate)
    : m_bSaveAndValidate(saveAndValidate), m_pDlgWnd(dlgWnd) {}

bool CDataExchange::Failed() const { return m_failed; }

QWidget* CDataExchange::PrepareEditCtrl(unsigned id) {
    m_idLastControl = id;
    return m_pDlgWnd->GetDlgItem(id);
}

void CDataExchange::Fail() {
    m_failed = true;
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
        SetControlText(control, GeneralForm(value));
        return;
    }
    if (!ParseNumber(ControlText(control).toStdString(), value)) {
        pDX->m_pDlgWnd->MessageBox("Please enter a number.", nullptr, MB_OK | MB_ICONWARNING);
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
    const std::string prompt = "Please enter a number between " + GeneralForm(minVal) + " and " +
                               GeneralForm(maxVal) + ".";
    pDX->m_pDlgWnd->MessageBox(prompt, nullptr, MB_OK | MB_ICONWARNING);
    pDX->Fail();
}
