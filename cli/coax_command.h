#pragma once

// The "coax" command of quil-calc: one option per cable reading (the length
// in feet or in metres), and the characteristic impedance, velocity factor
// and loss texts as the coax calculator shows them, or all results as one
// JSON object.

#include <cmath>
#include <ostream>

#include <CLI/CLI.hpp>

#include "calc/coax_line.h"

namespace quil::cli {

struct CoaxOptions {
    CoaxReadings readings;
    double lengthMetres = std::nan("");  // in place of readings.lengthFeet when given

    // The readings, the length in feet whichever unit it was given in.
    CoaxReadings Readings() const;
};

void AddCoaxOptions(CLI::App& command, CoaxOptions& options);

void PrintCoax(const CoaxSolution& solution, bool json, std::ostream& out);

}  // namespace quil::cli
