#include "form/quil_view.h"

#include "platform/docview/frame_wnd.h"
#include "platform/ui/data_exchange.h"
#include "res/resource.h"

const CCmdTarget::MessageEntry CQuilView::messageEntries[] = {
    OnClicked(IDC_COMPUTE, &CQuilView::OnCompute),
};

const CCmdTarget::MessageMap CQuilView::messageMap{&CFormView::messageMap,
                                                   CQuilView::messageEntries};

const CCmdTarget::MessageMap* CQuilView::GetMessageMap() const { return &messageMap; }

CQuilView::CQuilView() : CFormView(IDD_QUIL_FORM) {}

bool CQuilView::PreCreateWindow(CREATESTRUCT& cs) { return CFormView::PreCreateWindow(cs); }

void CQuilView::OnInitialUpdate() {
    CFormView::OnInitialUpdate();
    GetParentFrame()->RecalcLayout();
    ResizeParentToFit(true);
}

// The order is the form's own and decides which fields a rejected entry
// leaves unread; the ranges apply only when reading.
void CQuilView::DoDataExchange(CDataExchange* pDX) {
    CFormView::DoDataExchange(pDX);
    DDX_Text(pDX, IDC_R1, m_readings.resistance1);
    DDV_MinMaxDouble(pDX, m_readings.resistance1, 0, 1000);
    DDX_Text(pDX, IDC_X1, m_readings.dialReactance1);
    DDV_MinMaxDouble(pDX, m_readings.dialReactance1, 0, 5000);
    DDX_Text(pDX, IDC_R2, m_readings.resistance2);
    DDV_MinMaxDouble(pDX, m_readings.resistance2, 0, 1000);
    DDX_Text(pDX, IDC_X2, m_readings.dialReactance2);
    DDV_MinMaxDouble(pDX, m_readings.dialReactance2, 0, 5000);
    DDX_Text(pDX, IDC_R3, m_readings.resistance3);
    DDV_MinMaxDouble(pDX, m_readings.resistance3, 0, 1000);
    DDX_Text(pDX, IDC_X3, m_readings.dialReactance3);
    DDV_MinMaxDouble(pDX, m_readings.dialReactance3, 0, 5000);
    DDX_Text(pDX, IDC_X1C, m_correctedText1);
    DDX_Text(pDX, IDC_ZNET_REAL, m_znetText.real);
    DDX_Text(pDX, IDC_ZNET_ANGLE, m_znetText.angle);
    DDX_Text(pDX, IDC_ZNET_IMAG, m_znetText.imaginary);
    DDX_Text(pDX, IDC_ZNET_MAG, m_znetText.magnitude);
    DDX_Text(pDX, IDC_FREQUENCY, m_readings.frequencyMhz);
    DDV_MinMaxDouble(pDX, m_readings.frequencyMhz, 0.4, 60);
    DDX_Text(pDX, IDC_X2C, m_correctedText2);
    DDX_Text(pDX, IDC_ZAB_REAL, m_zabText.real);
    DDX_Text(pDX, IDC_ZAB_ANGLE, m_zabText.angle);
    DDX_Text(pDX, IDC_ZAB_IMAG, m_zabText.imaginary);
    DDX_Text(pDX, IDC_ZAB_MAG, m_zabText.magnitude);
    DDX_Text(pDX, IDC_ZAC_REAL, m_zacText.real);
    DDX_Text(pDX, IDC_ZAC_ANGLE, m_zacText.angle);
    DDX_Text(pDX, IDC_ZAC_IMAG, m_zacText.imaginary);
    DDX_Text(pDX, IDC_ZAC_MAG, m_zacText.magnitude);
    DDX_Text(pDX, IDC_ZBC_REAL, m_zbcText.real);
    DDX_Text(pDX, IDC_ZBC_ANGLE, m_zbcText.angle);
    DDX_Text(pDX, IDC_ZBC_IMAG, m_zbcText.imaginary);
    DDX_Text(pDX, IDC_ZBC_MAG, m_zbcText.magnitude);
    DDX_Text(pDX, IDC_X3C, m_correctedText3);
    DDX_Text(pDX, IDC_OFFSET1, m_readings.dialOffset1);
    DDV_MinMaxDouble(pDX, m_readings.dialOffset1, 0, 5000);
    DDX_Text(pDX, IDC_OFFSET2, m_readings.dialOffset2);
    DDV_MinMaxDouble(pDX, m_readings.dialOffset2, 0, 5000);
    DDX_Text(pDX, IDC_OFFSET3, m_readings.dialOffset3);
    DDV_MinMaxDouble(pDX, m_readings.dialOffset3, 0, 5000);
}

// A failed read is not consulted: the prompt has been shown, and the solver
// runs on whatever the fields hold by then.
void CQuilView::OnCompute() {
    UpdateData(true);
    const quil::LoadSolution solution = quil::SolveThreeTerminalLoad(m_readings);
    m_correctedText1 = solution.correctedText1;
    m_correctedText2 = solution.correctedText2;
    m_correctedText3 = solution.correctedText3;
    m_zabText = solution.zabText;
    m_zbcText = solution.zbcText;
    m_zacText = solution.zacText;
    m_znetText = solution.znetText;
    UpdateData(false);
}
