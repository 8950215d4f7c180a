#pragma once

// The equivalent delta network of a load with terminals a, b and c, from the
// three impedances measured from one terminal to the other two tied together:
// the branches and the net impedance of the parallel load. The bridge solver
// and the swept solve share it.
//
//   Zab  = (2 Z1) / ((1 + Z1/Z2) - Z1/Z3)
//   Zbc  = (2 Z2) / ((1 + Z2/Z3) - Z2/Z1)
//   Zac  = (2 Z3) / ((1 + Z3/Z1) - Z3/Z2)
//   Znet = (Zab (Zbc + Zac)) / ((Zab + Zbc) + Zac)
//
// The branches invert Z1 = Zab || Zac, Z2 = Zab || Zbc, Z3 = Zac || Zbc; the
// net impedance is Zab || (Zbc + Zac). A zero divisor gives non-finite results.

#include "calc/impedance.h"

namespace quil {

struct DeltaNetwork {
    Impedance zab;   // branch between a and b, ohms
    Impedance zbc;   // branch between b and c, ohms
    Impedance zac;   // branch between a and c, ohms
    Impedance znet;  // net impedance of the parallel load, ohms
};

// Pure: any impedances are accepted, nothing fails.
DeltaNetwork SolveDeltaNetwork(const Impedance& z1, const Impedance& z2, const Impedance& z3);

}  // namespace quil
