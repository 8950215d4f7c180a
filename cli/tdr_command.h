#pragma once

// The "tdr" command of quil-calc: a Touchstone one-port file of a cable (with
// whatever is on its far end) and a velocity factor, given or taken from the
// swept characterisation of a short- and open-circuit pair, give the time
// domain along the cable: time, distance, impulse, step and impedance, as a
// table for a terminal, as CSV or as one JSON object.

#include <cstddef>
#include <cstdio>
#include <limits>
#include <string>

#include <CLI/CLI.hpp>

namespace quil::cli {

struct TdrOptions {
    std::string path;
    // Either the velocity factor, or the pair and one of the lengths; what is
    // not given stays empty or not a number.
    double velocityFactor = std::numeric_limits<double>::quiet_NaN();
    std::string shortPath;
    std::string openPath;
    double lengthFeet = std::numeric_limits<double>::quiet_NaN();
    double lengthMetres = std::numeric_limits<double>::quiet_NaN();
    std::string mode;  // "lowpass", "bandpass", or empty for low-pass where the grid allows
    std::string window = "kaiser";
    bool csv = false;
    bool json = false;
    std::size_t port = 0;  // --port K for every file, or 0 (kNoPort) without it
};

void AddTdrOptions(CLI::App& command, TdrOptions& options);

// Reads, transforms and prints to out, refusals, notes and the velocity-factor
// error to err; gives the exit status. The notes on the files read go to err
// as the other sweep commands write them, and under "notes" in --json as
// "FILE: what".
int RunTdr(const TdrOptions& options, std::FILE* out, std::FILE* err);

}  // namespace quil::cli
