// The three-terminal load solver on any ten readings (infinities, NaNs,
// subnormals, zeros that open a branch): no crash and no undefined behaviour,
// each of the nineteen texts is the result text of the number it shows, and
// no impedance with a zero imaginary part has a negative angle (not even -0).

#include <cmath>
#include <complex>
#include <cstddef>
#include <cstdint>
#include <string>

#include "calc/bridge_solver.h"
#include "fuzz/fuzz_input.h"

namespace {

using quil::FormatResult;

void CheckText(const std::string& text, double value) {
    if (text != FormatResult(value)) __builtin_trap();
}

void CheckPolar(const quil::PolarTexts& texts, const quil::Impedance& z) {
    CheckText(texts.real, z.real());
    CheckText(texts.imaginary, z.imag());
    CheckText(texts.magnitude, std::abs(z));
    const double angle = quil::AngleDegrees(z);
    if (z.imag() == 0 && std::signbit(angle)) __builtin_trap();
    CheckText(texts.angle, angle);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzInput input(data, size);
    quil::BridgeReadings readings;
    for (double* reading : {&readings.resistance1, &readings.dialReactance1, &readings.resistance2,
                            &readings.dialReactance2, &readings.resistance3,
                            &readings.dialReactance3, &readings.dialOffset1, &readings.dialOffset2,
                            &readings.dialOffset3, &readings.frequencyMhz}) {
        *reading = input.TakeDouble();
    }

    const quil::LoadSolution s = quil::SolveThreeTerminalLoad(readings);
    CheckText(s.correctedText1, s.correctedReactance1);
    CheckText(s.correctedText2, s.correctedReactance2);
    CheckText(s.correctedText3, s.correctedReactance3);
    CheckPolar(s.zabText, s.zab);
    CheckPolar(s.zbcText, s.zbc);
    CheckPolar(s.zacText, s.zac);
    CheckPolar(s.znetText, s.znet);
    return 0;
}
