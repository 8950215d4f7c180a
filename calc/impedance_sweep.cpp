#include "calc/impedance_sweep.h"

#include <cmath>

#include "calc/number_text.h"

namespace quil {
namespace {

std::string PointsText(std::size_t count) {
    return std::to_string(count) + (count == 1 ? " point" : " points");
}

std::string CheckShape(const NamedSweep& s, std::size_t minimumPoints) {
    const std::size_t frequencies = s.sweep.frequencyHz.size();
    const std::size_t impedances = s.sweep.impedance.size();
    const std::string sweep = "the " + std::string(s.name) + " sweep";
    if (frequencies != impedances) {
        return sweep + " holds " + std::to_string(frequencies) + " frequencies but " +
               std::to_string(impedances) + " impedances";
    }
    if (frequencies == 0) {
        return sweep + " has no points";
    }
    if (frequencies < minimumPoints) {
        return sweep + " has only " + PointsText(frequencies) + "; at least " +
               std::to_string(minimumPoints) + " are needed";
    }
    return {};
}

std::string CompareFrequencies(const NamedSweep& first, const NamedSweep& other) {
    const auto a = first.sweep.frequencyHz;
    const auto b = other.sweep.frequencyHz;
    const std::string both =
        "the " + std::string(first.name) + " and " + std::string(other.name) + " sweeps";
    const std::size_t common = a.size() < b.size() ? a.size() : b.size();
    for (std::size_t i = 0; i < common; ++i) {
        // Not-a-number frequencies are refused later, with a message of their own.
        if (!(a[i] == b[i]) && !(std::isnan(a[i]) && std::isnan(b[i]))) {
            return both + " differ at point " + std::to_string(i + 1) + ": " + MegahertzText(a[i]) +
                   " and " + MegahertzText(b[i]);
        }
    }
    if (a.size() != b.size()) {
        return "the " + std::string(first.name) + " sweep has " + PointsText(a.size()) +
               " and the " + std::string(other.name) + " sweep " + std::to_string(b.size()) +
               "; they must share their frequencies";
    }
    return {};
}

}  // namespace

std::string CheckSharedFrequencies(std::span<const NamedSweep> sweeps, std::size_t minimumPoints) {
    for (const NamedSweep& s : sweeps) {
        std::string refusal = CheckShape(s, minimumPoints);
        if (!refusal.empty()) {
            return refusal;
        }
    }
    for (std::size_t i = 1; i < sweeps.size(); ++i) {
        std::string refusal = CompareFrequencies(sweeps[0], sweeps[i]);
        if (!refusal.empty()) {
            return refusal;
        }
    }
    return {};
}

std::string MegahertzText(double hz) { return FormatShortestNumber(hz / 1e6) + " MHz"; }

}  // namespace quil
