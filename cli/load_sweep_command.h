#pragma once

// The "load-sweep" command of quil-calc: three Touchstone files of a
// three-terminal load, each measured from one terminal to the other two tied
// together, give the branches Zab, Zbc, Zac and the net impedance point by
// point, as a table for a terminal, as CSV or as one JSON object.

#include <cstddef>
#include <cstdio>
#include <string>

#include <CLI/CLI.hpp>

namespace quil::cli {

struct LoadSweepOptions {
    std::string z1Path;
    std::string z2Path;
    std::string z3Path;
    bool csv = false;
    bool json = false;
    std::size_t port = 0;  // --port K of every file; 0 without it
};

void AddLoadSweepOptions(CLI::App& command, LoadSweepOptions& options);

// Reads, solves and prints to out, refusals to err; gives the exit status.
int RunLoadSweep(const LoadSweepOptions& options, std::FILE* out, std::FILE* err);

}  // namespace quil::cli
