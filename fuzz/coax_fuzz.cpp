// The coax characterisation on any six readings: no crash, no undefined
// behaviour, and a bounded time (fuzz/run sets libFuzzer's -timeout). The flag
// says exactly whether the factor is above 1, the factor's text is "Invalid"
// exactly when flagged, and the search gives up only where it must: when K,
// the free-space length in degrees, is beyond 2^61, the point from which
// adding a half turn of 180 no longer changes theta.

#include <cmath>
#include <complex>
#include <cstddef>
#include <cstdint>
#include <string>

#include "calc/coax_line.h"
#include "fuzz/fuzz_input.h"

namespace {

// K as the characterisation defines it, multiplied in the same order.
double FreeSpaceDegrees(const quil::CoaxReadings& r) {
    return r.lengthFeet * 0.30480061269799963 * r.frequencyMhz * 1.2008165552575754;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzInput input(data, size);
    quil::CoaxReadings readings;
    for (double* reading :
         {&readings.shortResistance, &readings.shortReactance, &readings.openResistance,
          &readings.openReactance, &readings.lengthFeet, &readings.frequencyMhz}) {
        *reading = input.TakeDouble();
    }

    const quil::CoaxSolution s = quil::CharacteriseCoax(readings);
    if (s.velocityFactorInvalid != (s.velocityFactor > 1.0)) __builtin_trap();
    const std::string factorText =
        s.velocityFactorInvalid ? "Invalid" : quil::FormatResult(s.velocityFactor);
    if (s.velocityFactorText != factorText) __builtin_trap();
    if (!std::isnan(s.velocityFactor) &&
        s.velocityFactorInvalid != (FreeSpaceDegrees(readings) > 0x1p61)) {
        __builtin_trap();
    }

    if (s.zoMagnitudeText != quil::FormatResult(std::abs(s.zo))) __builtin_trap();
    if (s.zoAngleText != quil::FormatResult(quil::AngleDegrees(s.zo))) {
        __builtin_trap();
    }
    if (s.lossText != quil::FormatResult(s.lossDb)) __builtin_trap();
    return 0;
}
