#include "calc/impedance_sweep.h"

#include <cmath>

#include "calc/number_text.h"

namespace quil {
namespace {

Message CheckShape(const NamedSweep& s, std::size_t minimumPoints) {
    const std::size_t frequencies = s.sweep.frequencyHz.size();
    const std::size_t impedances = s.sweep.impedance.size();
    if (frequencies != impedances) {
        return Message(QUIL_TEXT("Sweep", "%1 holds %2 frequencies but %3 impedances"), s.name,
                       std::to_string(frequencies), std::to_string(impedances));
    }
    if (frequencies == 0) {
        return Message(QUIL_TEXT("Sweep", "%1 has no points"), s.name);
    }
    if (frequencies < minimumPoints) {
        return Message(frequencies == 1
                           ? QUIL_TEXT("Sweep", "%1 has only %2 point; at least %3 are needed")
                           : QUIL_TEXT("Sweep", "%1 has only %2 points; at least %3 are needed"),
                       s.name, std::to_string(frequencies), std::to_string(minimumPoints));
    }
    return {};
}

Message CompareFrequencies(const NamedSweep& first, const NamedSweep& other) {
    const auto a = first.sweep.frequencyHz;
    const auto b = other.sweep.frequencyHz;
    const std::size_t common = a.size() < b.size() ? a.size() : b.size();
    for (std::size_t i = 0; i < common; ++i) {
        // Not-a-number frequencies are refused later, with a message of their own.
        if (!(a[i] == b[i]) && !(std::isnan(a[i]) && std::isnan(b[i]))) {
            return Message(QUIL_TEXT("Sweep", "%1 differ at point %2: %3 and %4"), other.withFirst,
                           std::to_string(i + 1), MegahertzText(a[i]), MegahertzText(b[i]));
        }
    }
    if (a.size() != b.size()) {
        return Message(a.size() == 1 ? QUIL_TEXT("Sweep",
                                                 "%1 has %2 point and %3 %4; they must share "
                                                 "their frequencies")
                                     : QUIL_TEXT("Sweep",
                                                 "%1 has %2 points and %3 %4; they must share "
                                                 "their frequencies"),
                       first.name, std::to_string(a.size()), other.name, std::to_string(b.size()));
    }
    return {};
}

}  // namespace

Message CheckSharedFrequencies(std::span<const NamedSweep> sweeps, std::size_t minimumPoints) {
    for (const NamedSweep& s : sweeps) {
        Message refusal = CheckShape(s, minimumPoints);
        if (!refusal.empty()) {
            return refusal;
        }
    }
    for (std::size_t i = 1; i < sweeps.size(); ++i) {
        Message refusal = CompareFrequencies(sweeps[0], sweeps[i]);
        if (!refusal.empty()) {
            return refusal;
        }
    }
    return {};
}

std::string MegahertzText(double hz) { return FormatShortestNumber(hz / 1e6) + " MHz"; }

}  // namespace quil
