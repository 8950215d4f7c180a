#include "calc/bridge_solver.h"

namespace quil {
namespace {

// The quotient form, evaluated as written: results must match bit for bit.
Impedance Branch(const Impedance& own, const Impedance& next, const Impedance& other) {
    return (2.0 * own) / ((1.0 + own / next) - own / other);
}

}  // namespace

LoadSolution SolveThreeTerminalLoad(const BridgeReadings& readings) {
    const double corrected1 =
        (readings.dialReactance1 - readings.dialOffset1) / readings.frequencyMhz;
    const double corrected2 =
        (readings.dialReactance2 - readings.dialOffset2) / readings.frequencyMhz;
    const double corrected3 =
        (readings.dialReactance3 - readings.dialOffset3) / readings.frequencyMhz;

    const Impedance z1(readings.resistance1, corrected1);
    const Impedance z2(readings.resistance2, corrected2);
    const Impedance z3(readings.resistance3, corrected3);

    const Impedance zab = Branch(z1, z2, z3);
    const Impedance zbc = Branch(z2, z3, z1);
    const Impedance zac = Branch(z3, z1, z2);
    const Impedance znet = (zab * (zbc + zac)) / ((zab + zbc) + zac);

    // Built in place, the texts in the order of the fields.
    return LoadSolution{
        .correctedReactance1 = corrected1,
        .correctedReactance2 = corrected2,
        .correctedReactance3 = corrected3,
        .zab = zab,
        .zbc = zbc,
        .zac = zac,
        .znet = znet,
        .correctedText1 = FormatResult(corrected1),
        .correctedText2 = FormatResult(corrected2),
        .correctedText3 = FormatResult(corrected3),
        .zabText = FormatPolar(zab),
        .zbcText = FormatPolar(zbc),
        .zacText = FormatPolar(zac),
        .znetText = FormatPolar(znet),
    };
}

}  // namespace quil
