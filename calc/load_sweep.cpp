#include "calc/load_sweep.h"

#include <utility>

namespace quil {

LoadSweepResult SolveLoadSweep(const ImpedanceSweep& z1, const ImpedanceSweep& z2,
                               const ImpedanceSweep& z3) {
    LoadSweepResult result;
    const NamedSweep sweeps[] = {{"Z1", z1}, {"Z2", z2}, {"Z3", z3}};
    if (std::string refusal = CheckSharedFrequencies(sweeps, 1); !refusal.empty()) {
        result.error = std::move(refusal);
        return result;
    }
    result.points.reserve(z1.frequencyHz.size());
    for (std::size_t i = 0; i < z1.frequencyHz.size(); ++i) {
        result.points.push_back(
            {z1.frequencyHz[i],
             SolveDeltaNetwork(z1.impedance[i], z2.impedance[i], z3.impedance[i])});
    }
    return result;
}

}  // namespace quil
