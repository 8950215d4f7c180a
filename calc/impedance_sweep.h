#pragma once

// A measured sweep as the swept calculations take it: a view of the
// frequencies and of the impedance at each, held by the caller (a reader's
// vectors, or a test's own). Also the rule that the sweeps of one measurement
// share their frequencies, and the megahertz texts their refusals quote.

#include <cstddef>
#include <span>
#include <string>
#include <string_view>

#include "calc/impedance.h"

namespace quil {

struct ImpedanceSweep {
    std::span<const double> frequencyHz;   // Hz
    std::span<const Impedance> impedance;  // ohms, one per frequency
    double referenceOhms = 50;             // the resistance the measurement refers to
};

// A sweep with the name its refusals give it ("short-circuit", "Z1").
struct NamedSweep {
    std::string_view name;
    ImpedanceSweep sweep;
};

// Empty when every sweep holds one impedance per frequency, at least
// minimumPoints points, and the very frequencies of the first; otherwise why
// not, naming the first point (counted from 1) whose frequencies differ.
std::string CheckSharedFrequencies(std::span<const NamedSweep> sweeps, std::size_t minimumPoints);

// hz as megahertz in the shortest text that reads back, C locale: "2.5 MHz".
std::string MegahertzText(double hz);

}  // namespace quil
