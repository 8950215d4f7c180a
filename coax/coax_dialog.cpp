#include "coax/coax_dialog.h"

#include <QtGlobal>
#include <string_view>

#include "platform/core/translation.h"
#include "platform/ui/data_exchange.h"
#include "res/resource.h"

namespace {

constexpr char kContext[] = "CCoaxDialog";
// The calculation's message, written out for lupdate, which reads literals only.
constexpr char kInvalidVelocityFactor[] =
    QT_TRANSLATE_NOOP("CCoaxDialog", "Error -  A value of VF > 1.0 is impossible!");
static_assert(std::string_view(kInvalidVelocityFactor) == quil::kInvalidVelocityFactorMessage);

}  // namespace

CCoaxDialog::CCoaxDialog(CWnd* parent) : CDialog(IDD_COAX, parent) {}

// The dialog's own order; there are no range checks.
void CCoaxDialog::DoDataExchange(CDataExchange* pDX) {
    CDialog::DoDataExchange(pDX);
    DDX_Text(pDX, IDC_LENGTH, m_readings.lengthFeet);
    DDX_Text(pDX, IDC_LOSS, m_lossText);
    DDX_Text(pDX, IDC_VF, m_velocityFactorText);
    DDX_Text(pDX, IDC_ZOC_REAL, m_readings.openResistance);
    DDX_Text(pDX, IDC_ZOC_IMAG, m_readings.openReactance);
    DDX_Text(pDX, IDC_ZSC_REAL, m_readings.shortResistance);
    DDX_Text(pDX, IDC_ZSC_IMAG, m_readings.shortReactance);
    DDX_Text(pDX, IDC_ZO_ANGLE, m_zoAngleText);
    DDX_Text(pDX, IDC_ZO_MAG, m_zoMagnitudeText);
    DDX_Text(pDX, IDC_COAX_FREQUENCY, m_readings.frequencyMhz);
}

// A failed read is not consulted: the prompt has been shown, and the
// characterisation runs on whatever the fields hold by then. The results
// appear only with the final write, after any error message is dismissed.
void CCoaxDialog::OnOK() {
    UpdateData(true);
    const quil::CoaxSolution solution = quil::CharacteriseCoax(m_readings);
    m_zoMagnitudeText = solution.zoMagnitudeText;
    m_zoAngleText = solution.zoAngleText;
    if (solution.velocityFactorInvalid) {
        MessageBox(AfxTranslate(kContext, kInvalidVelocityFactor));
        m_velocityFactorText = AfxTranslate("CCoaxDialog", "Invalid");
    } else {
        m_velocityFactorText = solution.velocityFactorText;
    }
    m_lossText = solution.lossText;
    UpdateData(false);
}
