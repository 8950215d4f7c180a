#pragma once

// Points with no finite impedance left out of sweeps measured together: a
// simulated or calibration-standard open holds S = 1 at some frequencies,
// which the reader gives as an infinite impedance, and the calculations need
// finite ones at every frequency of every sweep.

#include <cstddef>
#include <span>
#include <vector>

#include "base/message.h"
#include "touchstone/touchstone.h"

namespace quil {

// How many of a sweep's own points had no finite impedance, and the first.
struct InfinitePoints {
    std::size_t count = 0;
    double firstHz = 0;
};

// Where the sweeps share their frequencies, leaves out of every one the
// points at which any of them has no finite impedance; sweeps that do not
// share them are left whole, for the calculation to refuse. Gives one entry
// per sweep, in order.
std::vector<InfinitePoints> LeaveOutInfinitePoints(std::span<OnePortSweep* const> sweeps);

// The note on a sweep's entry with a count: "2 points give no finite
// impedance (the first at 146 MHz); those frequencies are left out".
Message InfinitePointsNote(const InfinitePoints& points);

}  // namespace quil
