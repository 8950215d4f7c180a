// The swept coax characterisation on any numbers: no crash, no undefined
// behaviour, time linear in the points. A sweep is refused with a message and
// no points, or characterised with one point per frequency, where each point
// has the single point's Zo and loss, a theta in (0, 180), finite electrical
// length and velocity factor, half turns that change from one point to the
// next exactly as the followed theta steps to the nearest half turn, and the
// flag set exactly when the factor is above 1 or not above 0. The cable
// model's terms are finite and not negative, or there is no model and a
// note.
//
// Input: a byte of choices, a byte for the number of points (modulo 66), the
// length in metres, then the frequencies and the impedances, each number as
// FuzzInput reads it.
//   choice bit 0: frequencies start + step i from two numbers, else one each
//   choice bit 1: impedances of a line, Zo tanh(gamma f) and Zo coth(gamma f)
//                 from Zo and gamma per hertz (four numbers), else four each

#include <bit>
#include <cmath>
#include <complex>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "calc/coax_line.h"
#include "calc/coax_sweep.h"
#include "fuzz/fuzz_input.h"

namespace {

using quil::Impedance;

bool SameBits(double a, double b) {
    return std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b);
}

bool SameBits(const Impedance& a, const Impedance& b) {
    return SameBits(a.real(), b.real()) && SameBits(a.imag(), b.imag());
}

bool Finite(const Impedance& z) { return std::isfinite(z.real()) && std::isfinite(z.imag()); }

Impedance TakeImpedance(FuzzInput& input) {
    const double real = input.TakeDouble();
    return {real, input.TakeDouble()};
}

std::int64_t StepTurns(double from, double to) {
    const double change = to - from;
    return change <= -90 ? 1 : change > 90 ? -1 : 0;
}

void Check(const quil::CoaxSweepResult& r, const std::vector<double>& hz,
           const std::vector<Impedance>& shorted, const std::vector<Impedance>& open) {
    if (!r.error.empty()) {
        if (!r.points.empty()) __builtin_trap();
        return;
    }
    if (r.points.size() != hz.size() || r.points.size() < 2) __builtin_trap();
    std::size_t invalid = 0;
    for (std::size_t i = 0; i < r.points.size(); ++i) {
        const quil::CoaxSweepPoint& p = r.points[i];
        if (!SameBits(p.frequencyHz, hz[i])) __builtin_trap();
        // Length 0 keeps the single point's search to its first step.
        const quil::CoaxSolution single = quil::CharacteriseCoax(
            {shorted[i].real(), shorted[i].imag(), open[i].real(), open[i].imag(), 0, 0});
        if (!SameBits(p.zo, single.zo) || !SameBits(p.lossDb, single.lossDb)) __builtin_trap();
        if (!(p.thetaDegrees > 0 && p.thetaDegrees < 180)) __builtin_trap();
        if (!std::isfinite(p.electricalLengthDegrees) || !std::isfinite(p.velocityFactor)) {
            __builtin_trap();
        }
        if (!SameBits(p.electricalLengthDegrees,
                      p.thetaDegrees + 180.0 * static_cast<double>(p.halfTurns))) {
            __builtin_trap();
        }
        if (i > 0 && p.halfTurns - r.points[i - 1].halfTurns !=
                         StepTurns(r.points[i - 1].thetaDegrees, p.thetaDegrees)) {
            __builtin_trap();
        }
        if (p.velocityFactorInvalid != !(p.velocityFactor > 0.0 && p.velocityFactor <= 1.0)) {
            __builtin_trap();
        }
        invalid += p.velocityFactorInvalid ? 1 : 0;
    }
    if (r.summary.invalidPoints != invalid) __builtin_trap();
    if (!SameBits(r.summary.firstFrequencyHz, hz.front()) ||
        !SameBits(r.summary.lastFrequencyHz, hz.back())) {
        __builtin_trap();
    }
    const quil::CableModel& m = r.model;
    if (!m.Fitted()) {
        if (!m.lossPer100Feet.empty() || m.lossSqrtDb != 0 || m.lossLinearDb != 0) {
            __builtin_trap();
        }
        return;
    }
    if (!(m.lossSqrtDb >= 0 && m.lossLinearDb >= 0 && std::isfinite(m.lossSqrtDb) &&
          std::isfinite(m.lossLinearDb) && std::isfinite(m.lossRmsResidualDb))) {
        __builtin_trap();
    }
    if (!Finite(m.zoHighFrequency) || !Finite(m.zoSkin) || !Finite(m.zoMiddle) ||
        !std::isfinite(m.zoRmsResidualOhms)) {
        __builtin_trap();
    }
    if (m.lossPer100Feet.size() < 2 || m.lossPer100Feet.size() != m.lossPer100Metres.size()) {
        __builtin_trap();
    }
    for (std::size_t i = 0; i < m.lossPer100Feet.size(); ++i) {
        if (!std::isfinite(m.lossPer100Feet[i].lossDb) ||
            !std::isfinite(m.lossPer100Metres[i].lossDb)) {
            __builtin_trap();
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzInput input(data, size);
    const std::uint8_t choices = input.TakeByte();
    const std::size_t points = input.TakeByte() % 66;
    const double lengthMetres = input.TakeDouble();

    std::vector<double> hz(points);
    if (choices & 1) {
        const double start = input.TakeDouble();
        const double step = input.TakeDouble();
        for (std::size_t i = 0; i < points; ++i) hz[i] = start + step * static_cast<double>(i);
    } else {
        for (double& f : hz) f = input.TakeDouble();
    }
    std::vector<Impedance> shorted(points);
    std::vector<Impedance> open(points);
    if (choices & 2) {
        const Impedance zo = TakeImpedance(input);
        const Impedance gammaPerHz = TakeImpedance(input);
        for (std::size_t i = 0; i < points; ++i) {
            const Impedance t = std::tanh(gammaPerHz * hz[i]);
            shorted[i] = zo * t;
            open[i] = zo / t;
        }
    } else {
        for (std::size_t i = 0; i < points; ++i) {
            shorted[i] = TakeImpedance(input);
            open[i] = TakeImpedance(input);
        }
    }

    Check(quil::CharacteriseCoaxSweep({hz, shorted}, {hz, open}, lengthMetres), hz, shorted, open);
    return 0;
}
