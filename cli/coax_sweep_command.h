#pragma once

// The "coax-sweep" command of quil-calc: Touchstone files of one cable
// measured with its far end short-circuited and open, and its length, give
// the swept characterisation point by point, as a table for a terminal, as
// CSV or as one JSON object with a summary.

#include <cstddef>
#include <cstdio>
#include <limits>
#include <string>

#include <CLI/CLI.hpp>

#include "calc/cable_model.h"

namespace quil::cli {

struct CoaxSweepOptions {
    std::string shortPath;
    std::string openPath;
    // Exactly one is given; the other stays not a number.
    double lengthFeet = std::numeric_limits<double>::quiet_NaN();
    double lengthMetres = std::numeric_limits<double>::quiet_NaN();
    double reflectionUncertainty = kDefaultReflectionUncertainty;
    bool csv = false;
    bool json = false;
    std::size_t port = 0;  // --port K of every file; 0 without it
};

void AddCoaxSweepOptions(CLI::App& command, CoaxSweepOptions& options);

// Reads, characterises and prints to out, refusals and the velocity-factor
// error to err; gives the exit status.
int RunCoaxSweep(const CoaxSweepOptions& options, std::FILE* out, std::FILE* err);

}  // namespace quil::cli
