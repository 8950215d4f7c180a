#pragma once
// Dialog data exchange: a window's DoDataExchange lists its field/control
// pairs in a fixed order; one CDataExchange carries one UpdateData call in one
// direction. Numbers are written and parsed in the C locale whatever the
// user's locale. Reading stops at the first rejected control: the prompt is
// shown, the focus goes there with its text selected, and later pairs are
// left alone.

#include <string>

class CWnd;
class QWidget;

class CDataExchange {
public:
    CDataExchange(CWnd* dlgWnd, bool saveAndValidate);

    const bool m_bSaveAndValidate;  // true: controls to fields, validating
    CWnd* const m_pDlgWnd;

    // Whether a control was rejected; every exchange after that does nothing.
    bool Failed() const;

    // Notes the edit that the next check is about and returns it.
    QWidget* PrepareEditCtrl(unsigned id);

    // Rejects the last prepared edit: focus there, its whole text selected.
    void Fail();

private:
    unsigned m_idLastControl = 0;
    bool m_bFailed = false;
};

// A double in an edit: written in the general number form with at most 15
// significant digits; read as a finite number, or the number prompt.
void DDX_Text(CDataExchange* pDX, unsigned id, double& value);

// A text in a control, unchanged in both directions.
void DDX_Text(CDataExchange* pDX, unsigned id, std::string& value);

// After a DDX_Text of a double, when reading: a value outside [minVal, maxVal]
// brings the range prompt naming both bounds; the value stays stored.
void DDV_MinMaxDouble(CDataExchange* pDX, double value, double minVal, double maxVal);
