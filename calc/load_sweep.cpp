#include "calc/load_sweep.h"

#include <cmath>
#include <string>
#include <utility>

namespace quil {
namespace {

bool IsFinite(const Impedance& z) { return std::isfinite(z.real()) && std::isfinite(z.imag()); }

// Z1, Z2 and Z3 are names, the same in every language.
Message SweepName(std::string name) {
    return Message(QUIL_TEXT("Sweep", "the %1 sweep"), std::move(name));
}

Message PairName(std::string first, std::string other) {
    return Message(QUIL_TEXT("Sweep", "the %1 and %2 sweeps"), std::move(first), std::move(other));
}

}  // namespace

LoadSweepResult SolveLoadSweep(const ImpedanceSweep& z1, const ImpedanceSweep& z2,
                               const ImpedanceSweep& z3) {
    LoadSweepResult result;
    const NamedSweep sweeps[] = {{SweepName("Z1"), Message(), z1},
                                 {SweepName("Z2"), PairName("Z1", "Z2"), z2},
                                 {SweepName("Z3"), PairName("Z1", "Z3"), z3}};
    if (Message refusal = CheckSharedFrequencies(sweeps, 1); !refusal.empty()) {
        result.error = std::move(refusal);
        return result;
    }
    result.points.reserve(z1.frequencyHz.size());
    for (std::size_t i = 0; i < z1.frequencyHz.size(); ++i) {
        LoadSweepPoint& p = result.points.emplace_back();
        p.frequencyHz = z1.frequencyHz[i];
        p.network = SolveDeltaNetwork(z1.impedance[i], z2.impedance[i], z3.impedance[i]);
        p.solved = IsFinite(p.network.zab) && IsFinite(p.network.zbc) && IsFinite(p.network.zac) &&
                   IsFinite(p.network.znet);
        result.unsolvedPoints += p.solved ? 0 : 1;
    }
    return result;
}

}  // namespace quil
