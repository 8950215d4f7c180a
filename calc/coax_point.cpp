#include "calc/coax_point.h"

#include <cmath>

namespace quil {

// Evaluated as written, in this order: both characterisations must give the
// same bits.
CoaxPoint AnalyseCoaxPoint(const Impedance& zsc, const Impedance& zoc) {
    CoaxPoint p;
    p.zo = std::sqrt(zsc * zoc);
    p.rho = (zsc - p.zo) / (zsc + p.zo);
    p.lossDb = 10.0 * std::log10(1.0 / std::abs(p.rho));
    p.theta = (180.0 - AngleDegrees(p.rho)) * 0.5;
    return p;
}

}  // namespace quil
