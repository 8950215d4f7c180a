#pragma once

// The three-terminal load solved across frequency: three one-port sweeps Z1,
// Z2 and Z3 at the same frequencies, each measured from one terminal to the
// other two tied together as the bridge readings are, give at each point the
// branches of the equivalent delta network and the net impedance of the
// parallel load (calc/delta_network.h, which the bridge solver shares). An
// analyser gives ohms, so there is no dial correction. Sweeps whose
// frequencies differ are refused. A point whose impedances give a zero
// divisor (all three zero, say) has non-finite results and is not solved.

#include <cstddef>
#include <vector>

#include "base/message.h"
#include "calc/delta_network.h"
#include "calc/impedance_sweep.h"

namespace quil {

struct LoadSweepPoint {
    double frequencyHz = 0;
    DeltaNetwork network;  // Zab, Zbc, Zac and Znet, ohms
    bool solved = true;    // every one of the four is finite
};

// The points, or why the sweeps were refused: error is empty exactly when
// solved, and then there is one point per frequency.
struct LoadSweepResult {
    std::vector<LoadSweepPoint> points;
    std::size_t unsolvedPoints = 0;
    Message error;
};

// The note on points that are not solved, followed by how many and the first.
inline constexpr const char* kUnsolvedPointsMessage =
    "The load cannot be solved where the impedances give a zero divisor";

// Pure: any impedances are solved, a zero divisor giving non-finite results.
LoadSweepResult SolveLoadSweep(const ImpedanceSweep& z1, const ImpedanceSweep& z2,
                               const ImpedanceSweep& z3);

}  // namespace quil
