// The time domain on any sweep and options: no crash, no undefined behaviour,
// and either a refusal with a message and no points, or the mode asked for
// (low-pass where the grid allows when none is), points from time zero in
// equal steps short of the range with finite times, distances and impulses,
// a finite resolution and range, and in low-pass a finite DC value and step
// whose impedance is infinite exactly where the step reaches 1 and never not
// a number; in band-pass a magnitude and no step or impedance.
//
// Input: a byte of choices, a byte for the number of points, the velocity
// factor, the reference resistance, the Kaiser-Bessel beta and the cable's
// length, then the frequencies and the reflections, each number as FuzzInput
// reads it.
//   choice bits 0-1: frequencies 0 own numbers, 1 start + step i, 2 k step
//                    from k = 1, 3 k step from k = 0 (a 0 Hz point first)
//   choice bit 2:    reflections a e^(-j 2 pi f tau) + b from four numbers,
//                    else two numbers each
//   choice bits 3-4: mode (automatic, low-pass, band-pass, automatic)
//   choice bits 5-6: window (Kaiser-Bessel, Hann, rectangular, Kaiser-Bessel)

#include <cmath>
#include <complex>
#include <cstddef>
#include <cstdint>
#include <numbers>
#include <vector>

#include "calc/time_domain.h"
#include "fuzz/fuzz_input.h"

namespace {

using Complex = std::complex<double>;
using quil::TimeDomainMode;

Complex TakeComplex(FuzzInput& input) {
    const double real = input.TakeDouble();
    return {real, input.TakeDouble()};
}

void Check(const quil::TimeDomainResult& r, const quil::TimeDomainOptions& options) {
    if (!r.error.empty()) {
        if (!r.points.empty()) __builtin_trap();
        return;
    }
    if (r.points.size() < 2 || r.mode == TimeDomainMode::Automatic) __builtin_trap();
    if (options.mode != TimeDomainMode::Automatic && r.mode != options.mode) __builtin_trap();
    if (!(std::isfinite(r.resolutionMetres) && r.resolutionMetres >= 0)) __builtin_trap();
    if (!(std::isfinite(r.rangeMetres) && r.rangeMetres > 0)) __builtin_trap();
    if (r.cableBeyondRange != (options.cableLengthMetres > r.rangeMetres)) __builtin_trap();
    const bool lowPass = r.mode == TimeDomainMode::LowPass;
    if (lowPass != std::isfinite(r.dcReflection)) __builtin_trap();
    if (r.points[0].timeSeconds != 0 || r.points[0].distanceMetres != 0) __builtin_trap();
    for (std::size_t i = 0; i < r.points.size(); ++i) {
        const quil::TimeDomainPoint& p = r.points[i];
        if (!std::isfinite(p.timeSeconds) || !std::isfinite(p.distanceMetres) ||
            !std::isfinite(p.distanceFeet) || !std::isfinite(p.impulse)) {
            __builtin_trap();
        }
        if (i > 0 && !(p.timeSeconds >= r.points[i - 1].timeSeconds)) __builtin_trap();
        if (!(p.distanceMetres >= 0 && p.distanceMetres <= r.rangeMetres)) __builtin_trap();
        if (lowPass) {
            if (!std::isfinite(p.step) || std::isnan(p.impedanceOhms)) __builtin_trap();
            if ((p.step >= 1) != (p.impedanceOhms == INFINITY)) {
                // Below 1 only a huge reference may overflow to infinity.
                if (p.step >= 1 || std::isfinite(r.referenceOhms * 2 / (1 - p.step))) {
                    __builtin_trap();
                }
            }
            if (p.step < 1 && std::signbit(p.impedanceOhms) != (p.step < -1)) __builtin_trap();
        } else {
            if (!(p.impulse >= 0) || !std::isnan(p.step) || !std::isnan(p.impedanceOhms)) {
                __builtin_trap();
            }
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzInput input(data, size);
    const std::uint8_t choices = input.TakeByte();
    const std::size_t points = input.TakeByte();
    quil::TimeDomainOptions options;
    options.mode = static_cast<TimeDomainMode>((choices >> 3 & 3) % 3);
    options.window = static_cast<quil::TimeDomainWindow>((choices >> 5 & 3) % 3);
    options.velocityFactor = input.TakeDouble();
    const double referenceOhms = input.TakeDouble();
    options.kaiserBeta = input.TakeDouble();
    options.cableLengthMetres = input.TakeDouble();

    std::vector<double> hz(points);
    switch (choices & 3) {
        case 0:
            for (double& f : hz) f = input.TakeDouble();
            break;
        case 1: {
            const double start = input.TakeDouble();
            const double step = input.TakeDouble();
            for (std::size_t i = 0; i < points; ++i) hz[i] = start + step * static_cast<double>(i);
            break;
        }
        default: {
            const double step = input.TakeDouble();
            const std::size_t first = (choices & 3) == 2 ? 1 : 0;
            for (std::size_t i = 0; i < points; ++i) {
                hz[i] = step * static_cast<double>(first + i);
            }
            break;
        }
    }
    std::vector<Complex> rho(points);
    if (choices & 4) {
        const Complex a = TakeComplex(input);
        const Complex b = TakeComplex(input);
        const double tau = input.TakeDouble();
        for (std::size_t i = 0; i < points; ++i) {
            rho[i] = a * std::exp(Complex(0, -2 * std::numbers::pi * hz[i] * tau)) + b;
        }
    } else {
        for (Complex& value : rho) value = TakeComplex(input);
    }

    Check(quil::TransformToTimeDomain({hz, rho, referenceOhms}, options), options);
    return 0;
}
