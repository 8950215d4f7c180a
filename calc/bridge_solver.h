#pragma once

// The three-terminal load solver behind the measurement form: three bridge
// readings of a load with terminals a, b and c give the branches of the
// equivalent delta network and the net impedance of the parallel load, each
// with the texts the form shows.
//
//   corrected_i = (dialReactance_i - dialOffset_i) / frequencyMhz
//   Z_i         = resistance_i + j corrected_i
//   Zab = (2 Z1) / ((1 + Z1/Z2) - Z1/Z3)
//   Zbc = (2 Z2) / ((1 + Z2/Z3) - Z2/Z1)
//   Zac = (2 Z3) / ((1 + Z3/Z1) - Z3/Z2)
//   Znet = (Zab (Zbc + Zac)) / ((Zab + Zbc) + Zac)
//
// The branches invert Z1 = Zab || Zac, Z2 = Zab || Zbc, Z3 = Zac || Zbc; the
// net impedance is Zab || (Zbc + Zac). Both come from calc/delta_network.h,
// which the swept solve shares. Readings that make a divisor zero give
// non-finite results and texts; nothing is checked or reported.

#include <string>

#include "calc/impedance.h"

namespace quil {

// The readings; the initial values are those the measurement form starts with.
struct BridgeReadings {
    double resistance1 = 300;     // resistance reading of Z1, ohms
    double dialReactance1 = 400;  // reactance-dial reading of Z1, ohms at 1 MHz
    double resistance2 = 300;     // resistance reading of Z2, ohms
    double dialReactance2 = 400;  // reactance-dial reading of Z2, ohms at 1 MHz
    double resistance3 = 30;      // resistance reading of Z3, ohms
    double dialReactance3 = 40;   // reactance-dial reading of Z3, ohms at 1 MHz
    double dialOffset1 = 0;       // dial offset that belongs to Z1, ohms at 1 MHz
    double dialOffset2 = 0;       // dial offset that belongs to Z2, ohms at 1 MHz
    double dialOffset3 = 0;       // dial offset that belongs to Z3, ohms at 1 MHz
    double frequencyMhz = 1;      // measurement frequency, MHz
};

// The results and their nineteen texts.
struct LoadSolution {
    double correctedReactance1 = 0;  // ohms
    double correctedReactance2 = 0;  // ohms
    double correctedReactance3 = 0;  // ohms
    Impedance zab;                   // branch between a and b, ohms
    Impedance zbc;                   // branch between b and c, ohms
    Impedance zac;                   // branch between a and c, ohms
    Impedance znet;                  // net impedance of the parallel load, ohms
    std::string correctedText1;
    std::string correctedText2;
    std::string correctedText3;
    PolarTexts zabText;
    PolarTexts zbcText;
    PolarTexts zacText;
    PolarTexts znetText;
};

// Pure: any doubles are accepted, nothing fails.
LoadSolution SolveThreeTerminalLoad(const BridgeReadings& readings);

}  // namespace quil
