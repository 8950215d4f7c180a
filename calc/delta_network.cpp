#include "calc/delta_network.h"

namespace quil {
namespace {

// The quotient form, evaluated as written: results must match bit for bit.
Impedance Branch(const Impedance& own, const Impedance& next, const Impedance& other) {
    return (2.0 * own) / ((1.0 + own / next) - own / other);
}

}  // namespace

DeltaNetwork SolveDeltaNetwork(const Impedance& z1, const Impedance& z2, const Impedance& z3) {
    DeltaNetwork d;
    d.zab = Branch(z1, z2, z3);
    d.zbc = Branch(z2, z3, z1);
    d.zac = Branch(z3, z1, z2);
    d.znet = (d.zab * (d.zbc + d.zac)) / ((d.zab + d.zbc) + d.zac);
    return d;
}

}  // namespace quil
