#include "calc/bridge_solver.h"

#include "calc/delta_network.h"

namespace quil {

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

    const DeltaNetwork d = SolveDeltaNetwork(z1, z2, z3);

    // Built in place, the texts in the order of the fields.
    return LoadSolution{
        .correctedReactance1 = corrected1,
        .correctedReactance2 = corrected2,
        .correctedReactance3 = corrected3,
        .zab = d.zab,
        .zbc = d.zbc,
        .zac = d.zac,
        .znet = d.znet,
        .correctedText1 = FormatResult(corrected1),
        .correctedText2 = FormatResult(corrected2),
        .correctedText3 = FormatResult(corrected3),
        .zabText = FormatPolar(d.zab),
        .zbcText = FormatPolar(d.zbc),
        .zacText = FormatPolar(d.zac),
        .znetText = FormatPolar(d.znet),
    };
}

}  // namespace quil
