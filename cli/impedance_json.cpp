#include "cli/impedance_json.h"

namespace quil::cli {

nlohmann::ordered_json ImpedanceJson(const Impedance& z) {
    return {{"real", z.real()},
            {"imaginary", z.imag()},
            {"magnitude", std::abs(z)},
            {"angle", AngleDegrees(z)}};
}

nlohmann::ordered_json PolarTextsJson(const PolarTexts& texts) {
    return {{"real", texts.real},
            {"imaginary", texts.imaginary},
            {"magnitude", texts.magnitude},
            {"angle", texts.angle}};
}

}  // namespace quil::cli
