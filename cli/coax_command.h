#pragma once

// The "coax" command of quil-calc: one option per cable reading, and the
// characteristic impedance, velocity factor and loss texts as the coax
// calculator shows them, or all results as one JSON object.

#include <ostream>

#include <CLI/CLI.hpp>

#include "calc/coax_line.h"

namespace quil::cli {

void AddCoaxOptions(CLI::App& command, CoaxReadings& readings);

void PrintCoax(const CoaxSolution& solution, bool json, std::ostream& out);

}  // namespace quil::cli
