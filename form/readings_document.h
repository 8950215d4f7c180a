#pragma once
// ReadingsDocument: the document as the measurement form sees it. It holds
// the form's readings, which the form shows and reads back into it, and says
// what its last New or Open did to them, so that the form shows results to
// match. The application's document implements it.

#include "calc/bridge_solver.h"

class ReadingsDocument {
public:
    // What the last New or Open did to the readings.
    enum class Change {
        Reset,  // New: the start-up readings, no results yet
        Read,   // an Open that read readings: their results are to be shown
        Kept,   // an Open of a file with none: the form stays as it is
    };

    virtual quil::BridgeReadings& GetReadings() = 0;
    virtual Change GetLastChange() const = 0;

protected:
    ~ReadingsDocument() = default;
};
