#pragma once

// What the sweep commands share around their calculation: reading the
// Touchstone files they are given, and ending with the exit status, a
// refusal's message on standard error and nothing on standard output, or the
// results written out in full.

#include <cstdio>
#include <span>
#include <string>
#include <vector>

#include "calc/impedance_sweep.h"
#include "cli/text_output.h"
#include "touchstone/touchstone.h"

namespace quil::cli {

// Reads the files in turn. False at the first that is refused, with the
// reader's message (file, line and fault) in error.
bool ReadSweeps(std::span<const std::string> paths, std::vector<OnePortSweep>& sweeps,
                std::string& error);

// Writes message, escaped for a terminal, and a line end to err; gives the
// status of a refusal.
int Refuse(std::FILE* err, const std::string& message);

// Finishes out; when it could not be written, says so on err and gives
// false.
bool FinishOutput(TextOutput& out, std::FILE* err);

}  // namespace quil::cli
