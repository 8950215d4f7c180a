#pragma once

// The three-terminal load solved across frequency: three one-port sweeps Z1,
// Z2 and Z3 at the same frequencies, each measured from one terminal to the
// other two tied together as the bridge readings are, give at each point the
// branches of the equivalent delta network and the net impedance of the
// parallel load (calc/delta_network.h, which the bridge solver shares). An
// analyser gives ohms, so there is no dial correction. Sweeps whose
// frequencies differ are refused.

#include <string>
#include <vector>

#include "calc/delta_network.h"
#include "calc/impedance_sweep.h"

namespace quil {

struct LoadSweepPoint {
    double frequencyHz = 0;
    DeltaNetwork network;  // Zab, Zbc, Zac and Znet, ohms
};

// The points, or why the sweeps were refused: error is empty exactly when
// solved, and then there is one point per frequency.
struct LoadSweepResult {
    std::vector<LoadSweepPoint> points;
    std::string error;
};

// Pure: any impedances are solved, a zero divisor giving non-finite results.
LoadSweepResult SolveLoadSweep(const ImpedanceSweep& z1, const ImpedanceSweep& z2,
                               const ImpedanceSweep& z3);

}  // namespace quil
