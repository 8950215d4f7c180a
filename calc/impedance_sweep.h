#pragma once

// A measured sweep as the swept calculations take it: a view of the
// frequencies and of the impedance at each, held by the caller (a reader's
// vectors, or a test's own). Also the rule that the sweeps of one measurement
// share their frequencies, and the megahertz texts their refusals quote.

#include <cstddef>
#include <span>
#include <string>

#include "base/message.h"
#include "calc/impedance.h"

namespace quil {

struct ImpedanceSweep {
    std::span<const double> frequencyHz;   // Hz
    std::span<const Impedance> impedance;  // ohms, one per frequency
    double referenceOhms = 50;             // the resistance the measurement refers to
};

// A sweep with the names its refusals give it: its own ("the short-circuit
// sweep", "the Z1 sweep") and, for each sweep after the first, the one it
// shares with the first ("the short-circuit and open-circuit sweeps"), each
// a phrase of its own so that a translation need not build it from words.
struct NamedSweep {
    Message name;
    Message withFirst;
    ImpedanceSweep sweep;
};

// Empty when every sweep holds one impedance per frequency, at least
// minimumPoints points, and the very frequencies of the first; otherwise why
// not, naming the first point (counted from 1) whose frequencies differ.
Message CheckSharedFrequencies(std::span<const NamedSweep> sweeps, std::size_t minimumPoints);

// hz as megahertz in the shortest text that reads back, C locale: "2.5 MHz".
std::string MegahertzText(double hz);

}  // namespace quil
