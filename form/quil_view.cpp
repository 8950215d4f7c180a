#include "form/quil_view.h"

#include "calc/reading_ranges.h"
#include "form/readings_document.h"
#include "platform/docview/document.h"
#include "platform/docview/frame_wnd.h"
#include "platform/ui/data_exchange.h"
#include "res/resource.h"

namespace {

void DDV_InRange(CDataExchange* pDX, double value, quil::ReadingRange range) {
    DDV_MinMaxDouble(pDX, value, range.min, range.max);
}

}  // namespace

const CCmdTarget::MessageEntry CQuilView::messageEntries[] = {
    OnClicked(IDC_COMPUTE, &CQuilView::OnCompute),
    OnChanged(IDC_R1, &CQuilView::OnReadingChanged),
    OnChanged(IDC_X1, &CQuilView::OnReadingChanged),
    OnChanged(IDC_R2, &CQuilView::OnReadingChanged),
    OnChanged(IDC_X2, &CQuilView::OnReadingChanged),
    OnChanged(IDC_R3, &CQuilView::OnReadingChanged),
    OnChanged(IDC_X3, &CQuilView::OnReadingChanged),
    OnChanged(IDC_OFFSET1, &CQuilView::OnReadingChanged),
    OnChanged(IDC_OFFSET2, &CQuilView::OnReadingChanged),
    OnChanged(IDC_OFFSET3, &CQuilView::OnReadingChanged),
    OnChanged(IDC_FREQUENCY, &CQuilView::OnReadingChanged),
};

const CCmdTarget::MessageMap CQuilView::messageMap{&CFormView::messageMap,
                                                   CQuilView::messageEntries};

const CCmdTarget::MessageMap* CQuilView::GetMessageMap() const { return &messageMap; }

CQuilView::CQuilView() : CFormView(IDD_QUIL_FORM) {}

bool CQuilView::PreCreateWindow(CREATESTRUCT& cs) { return CFormView::PreCreateWindow(cs); }

quil::BridgeReadings& CQuilView::Readings() const {
    return dynamic_cast<ReadingsDocument&>(*GetDocument()).GetReadings();
}

void CQuilView::OnInitialUpdate() {
    switch (dynamic_cast<const ReadingsDocument&>(*GetDocument()).GetLastChange()) {
        case ReadingsDocument::Change::Reset:
            SetResults({});
            break;
        case ReadingsDocument::Change::Read:
            SetResults(quil::SolveThreeTerminalLoad(Readings()));
            break;
        case ReadingsDocument::Change::Kept:
            break;
    }
    m_showingDocument = true;
    CFormView::OnInitialUpdate();
    m_showingDocument = false;
    GetParentFrame()->RecalcLayout();
    ResizeParentToFit(true);
}

// The order is the form's own and decides which fields a rejected entry
// leaves unread; the ranges apply only when reading.
void CQuilView::DoDataExchange(CDataExchange* pDX) {
    CFormView::DoDataExchange(pDX);
    quil::BridgeReadings& readings = Readings();
    DDX_Text(pDX, IDC_R1, readings.resistance1);
    DDV_InRange(pDX, readings.resistance1, quil::kResistanceRange);
    DDX_Text(pDX, IDC_X1, readings.dialReactance1);
    DDV_InRange(pDX, readings.dialReactance1, quil::kDialRange);
    DDX_Text(pDX, IDC_R2, readings.resistance2);
    DDV_InRange(pDX, readings.resistance2, quil::kResistanceRange);
    DDX_Text(pDX, IDC_X2, readings.dialReactance2);
    DDV_InRange(pDX, readings.dialReactance2, quil::kDialRange);
    DDX_Text(pDX, IDC_R3, readings.resistance3);
    DDV_InRange(pDX, readings.resistance3, quil::kResistanceRange);
    DDX_Text(pDX, IDC_X3, readings.dialReactance3);
    DDV_InRange(pDX, readings.dialReactance3, quil::kDialRange);
    DDX_Text(pDX, IDC_X1C, m_correctedText1);
    DDX_Text(pDX, IDC_ZNET_REAL, m_znetText.real);
    DDX_Text(pDX, IDC_ZNET_ANGLE, m_znetText.angle);
    DDX_Text(pDX, IDC_ZNET_IMAG, m_znetText.imaginary);
    DDX_Text(pDX, IDC_ZNET_MAG, m_znetText.magnitude);
    DDX_Text(pDX, IDC_FREQUENCY, readings.frequencyMhz);
    DDV_InRange(pDX, readings.frequencyMhz, quil::kFrequencyRange);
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
    DDX_Text(pDX, IDC_OFFSET1, readings.dialOffset1);
    DDV_InRange(pDX, readings.dialOffset1, quil::kDialRange);
    DDX_Text(pDX, IDC_OFFSET2, readings.dialOffset2);
    DDV_InRange(pDX, readings.dialOffset2, quil::kDialRange);
    DDX_Text(pDX, IDC_OFFSET3, readings.dialOffset3);
    DDV_InRange(pDX, readings.dialOffset3, quil::kDialRange);
}

// A failed read is not consulted: the prompt has been shown, and the solver
// runs on whatever the fields hold by then.
void CQuilView::OnCompute() {
    UpdateData(true);
    SetResults(quil::SolveThreeTerminalLoad(Readings()));
    UpdateData(false);
}

// Typing, and a Compute that rewrites a text in its normal form, change what
// the document would save; showing the document's own readings does not.
void CQuilView::OnReadingChanged() {
    if (!m_showingDocument) GetDocument()->SetModifiedFlag();
}

void CQuilView::SetResults(const quil::LoadSolution& solution) {
    m_correctedText1 = solution.correctedText1;
    m_correctedText2 = solution.correctedText2;
    m_correctedText3 = solution.correctedText3;
    m_zabText = solution.zabText;
    m_zbcText = solution.zbcText;
    m_zacText = solution.zacText;
    m_znetText = solution.znetText;
}
