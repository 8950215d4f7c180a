#include "calc/bridge_solver.h"

namespace quil {
namespace {

// The quotient form, evaluated as written: results must match bit for bit.
Impedance Branch(const Impedance& own, const Impedance& next, const Impedance& other) {
    return (2.0 * own) / ((1.0 + own / next) - own / other);
}

}  // namespace

LoadSolution SolveThreeTerminalLoad(const BridgeReadings& readings) {
    LoadSolution s;
    s.correctedReactance1 =
        (readings.dialReactance1 - readings.dialOffset1) / readings.frequencyMhz;
    s.correctedReactance2 =
        (readings.dialReactance2 - readings.dialOffset2) / readings.frequencyMhz;
    s.correctedReactance3 =
        (readings.dialReactance3 - readings.dialOffset3) / readings.frequencyMhz;

    const Impedance z1(readings.resistance1, s.correctedReactance1);
    const Impedance z2(readings.resistance2, s.correctedReactance2);
    const Impedance z3(readings.resistance3, s.correctedReactance3);

    s.zab = Branch(z1, z2, z3);
    s.zbc = Branch(z2, z3, z1);
    s.zac = Branch(z3, z1, z2);
    s.znet = (s.zab * (s.zbc + s.zac)) / ((s.zab + s.zbc) + s.zac);

    s.correctedText1 = FormatResult(s.correctedReactance1);
    s.correctedText2 = FormatResult(s.correctedReactance2);
    s.correctedText3 = FormatResult(s.correctedReactance3);
    s.zabText = FormatPolar(s.zab);
    s.zbcText = FormatPolar(s.zbc);
    s.zacText = FormatPolar(s.zac);
    s.znetText = FormatPolar(s.znet);
    return s;
}

}  // namespace quil
