#pragma once
// CCoaxDialog: the coax calculator, a modal dialog on template 130. It holds
// the short- and open-circuit readings, the length and the frequency, and on
// Compute (its accept operation) shows the characteristic impedance, the
// velocity factor and the loss. Only Done closes it.

#include <string>

#include "calc/coax_line.h"
#include "platform/ui/dialog.h"

class CCoaxDialog : public CDialog {
public:
    explicit CCoaxDialog(CWnd* parent = nullptr);

protected:
    void DoDataExchange(CDataExchange* pDX) override;

    // Compute: reached by the Compute button and by Enter; never closes.
    void OnOK() override;

private:
    quil::CoaxReadings m_readings;
    std::string m_lossText;
    std::string m_velocityFactorText;
    std::string m_zoAngleText;
    std::string m_zoMagnitudeText;
};
