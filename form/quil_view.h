#pragma once
// CQuilView: the measurement form, the main window's whole client area. It
// shows the bridge readings of its document (a ReadingsDocument) and reads
// them back into it, holds the nineteen result texts, exchanges both with the
// controls of form template 101 and runs the three-terminal load solver on
// Compute. A change of a reading's text marks the document modified.

#include <string>

#include "calc/bridge_solver.h"
#include "calc/impedance.h"
#include "platform/docview/form_view.h"

class CQuilView : public CFormView {
public:
    CQuilView();

    bool PreCreateWindow(CREATESTRUCT& cs) override;

    // After New and Open: the document's readings with results to match
    // (none after New, theirs after an Open that read readings, unchanged
    // after one that read none) into the controls, and the frame fitted
    // around the form.
    void OnInitialUpdate() override;

protected:
    void DoDataExchange(CDataExchange* pDX) override;

    static const MessageMap messageMap;
    const MessageMap* GetMessageMap() const override;

private:
    void OnCompute();
    void OnReadingChanged();

    quil::BridgeReadings& Readings() const;
    void SetResults(const quil::LoadSolution& solution);

    // While the initial update writes the document's own readings.
    bool m_showingDocument = false;
    std::string m_correctedText1;
    std::string m_correctedText2;
    std::string m_correctedText3;
    quil::PolarTexts m_zabText;
    quil::PolarTexts m_zbcText;
    quil::PolarTexts m_zacText;
    quil::PolarTexts m_znetText;

    static const MessageEntry messageEntries[];
};
