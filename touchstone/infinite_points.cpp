#include "touchstone/infinite_points.h"

#include <cmath>
#include <string>

#include "calc/impedance_sweep.h"

namespace quil {
namespace {

bool IsFinite(const Impedance& z) { return std::isfinite(z.real()) && std::isfinite(z.imag()); }

bool ShareFrequencies(std::span<OnePortSweep* const> sweeps) {
    for (const OnePortSweep* sweep : sweeps) {
        if (sweep->frequencyHz != sweeps.front()->frequencyHz ||
            sweep->impedance.size() != sweep->frequencyHz.size()) {
            return false;
        }
    }
    return true;
}

}  // namespace

std::vector<InfinitePoints> LeaveOutInfinitePoints(std::span<OnePortSweep* const> sweeps) {
    std::vector<InfinitePoints> found(sweeps.size());
    if (sweeps.empty() || !ShareFrequencies(sweeps)) return found;
    const std::size_t points = sweeps.front()->frequencyHz.size();
    std::vector<bool> leftOut(points, false);
    bool any = false;
    for (std::size_t s = 0; s < sweeps.size(); ++s) {
        for (std::size_t i = 0; i < points; ++i) {
            if (IsFinite(sweeps[s]->impedance[i])) continue;
            if (found[s].count++ == 0) found[s].firstHz = sweeps[s]->frequencyHz[i];
            leftOut[i] = true;
            any = true;
        }
    }
    if (!any) return found;
    for (OnePortSweep* sweep : sweeps) {
        std::size_t kept = 0;
        for (std::size_t i = 0; i < points; ++i) {
            if (leftOut[i]) continue;
            sweep->frequencyHz[kept] = sweep->frequencyHz[i];
            sweep->impedance[kept] = sweep->impedance[i];
            ++kept;
        }
        sweep->frequencyHz.resize(kept);
        sweep->impedance.resize(kept);
    }
    return found;
}

Message InfinitePointsNote(const InfinitePoints& points) {
    return Message(points.count == 1
                       ? QUIL_TEXT("Touchstone",
                                   "%1 point gives no finite impedance (the first at %2); that "
                                   "frequency is left out")
                       : QUIL_TEXT("Touchstone",
                                   "%1 points give no finite impedance (the first at %2); those "
                                   "frequencies are left out"),
                   std::to_string(points.count), MegahertzText(points.firstHz));
}

}  // namespace quil
