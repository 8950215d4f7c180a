#pragma once

// Impedances and their texts as JSON objects for quil-calc's --json output.
// Non-finite numbers come out as null (JSON has no infinity or NaN); their
// texts say which they were.

#include <nlohmann/json.hpp>

#include "calc/impedance.h"

namespace quil::cli {

// real, imaginary and magnitude in ohms, angle in degrees.
nlohmann::ordered_json ImpedanceJson(const Impedance& z);

nlohmann::ordered_json PolarTextsJson(const PolarTexts& texts);

}  // namespace quil::cli
