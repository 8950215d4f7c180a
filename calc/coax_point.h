#pragma once

// The arithmetic that the single-point and the swept coax characterisations
// share at each frequency: from the input impedance of a cable with its far
// end short-circuited (Zsc) and open (Zoc), its characteristic impedance, the
// reflection factor between the two, the matched loss and the electrical
// length modulo a half turn.
//
//   Zo    = sqrt(Zsc Zoc)                       principal root
//   rho   = (Zsc - Zo) / (Zsc + Zo)
//   loss  = 10 log10(1 / |rho|)                 dB
//   theta = (180 - AngleDegrees(rho)) * 0.5
//
// theta lies in (0, 180) whenever rho is a number: the degree factor is a
// little below 180 / pi, so even an angle of 180 (rho a negative real
// number) leaves it about 1.2e-8 above 0.

#include "calc/impedance.h"

namespace quil {

struct CoaxPoint {
    Impedance zo;       // characteristic impedance, ohms
    Impedance rho;      // reflection factor of Zsc against Zo
    double lossDb = 0;  // matched loss of the cable, dB
    double theta = 0;   // electrical length modulo a half turn, degrees
};

// Pure: any impedances are accepted; a zero Zsc + Zo or non-finite readings
// give non-finite results.
CoaxPoint AnalyseCoaxPoint(const Impedance& zsc, const Impedance& zoc);

}  // namespace quil
