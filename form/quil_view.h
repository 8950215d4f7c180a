#pragma once
// CQuilView: the measurement form, the main window's whole client area. It
// holds the bridge readings and the nineteen result texts, exchanges them
// with the controls of form template 101 and runs the three-terminal load
// solver on Compute.

#include <string>

#include "calc/bridge_solver.h"
#include "calc/impedance.h"
#include "platform/docview/form_view.h"

class CQuilView : public CFormView {
public:
    CQuilView();

    bool PreCreateWindow(CREATESTRUCT& cs) override;

    // Fills the controls and fits the frame around the form.
    void OnInitialUpdate() override;

protected:
    void DoDataExchange(CDataExchange* pDX) override;

    static const MessageMap messageMap;
    const MessageMap* GetMessageMap() const override;

private:
    void OnCompute();

    quil::BridgeReadings m_readings;
    std::string m_correctedText1;
    std::string m_correctedText2;
    std::string m_correctedText3;
    quil::PolarTexts m_zabText;
    quil::PolarTexts m_zbcText;
    quil::PolarTexts m_zacText;
    quil::PolarTexts m_znetText;

    static const MessageEntry messageEntries[];
};
