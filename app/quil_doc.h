#pragma once
// CQuilDoc: the application's document, the readings of the measurement
// form. It is saved as a readings file (calc/readings_file.h) and opened from
// one; a file of no bytes, as earlier versions saved, opens without changing
// the readings, and a refused file changes nothing.

#include "calc/bridge_solver.h"
#include "form/readings_document.h"
#include "platform/docview/document.h"

class CQuilDoc : public CDocument, public ReadingsDocument {
public:
    CQuilDoc();

    // The start-up readings.
    bool OnNewDocument() override;

    void Serialize(CArchive& ar) override;

    // Reads the form first, as Compute does: a rejected entry shows its
    // prompt, and nothing is asked or saved.
    bool DoSave(const std::string& pathName, bool replace = true) override;

    quil::BridgeReadings& GetReadings() override { return m_readings; }
    Change GetLastChange() const override { return m_lastChange; }

private:
    quil::BridgeReadings m_readings;
    Change m_lastChange = Change::Reset;
};
