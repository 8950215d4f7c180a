#pragma once

// The "load" command of quil-calc: one option per bridge reading, and the
// solver's nineteen result texts labelled as the measurement form labels them,
// or all results as one JSON object.

#include <ostream>

#include <CLI/CLI.hpp>

#include "calc/bridge_solver.h"

namespace quil::cli {

void AddLoadOptions(CLI::App& command, BridgeReadings& readings);

void PrintLoad(const LoadSolution& solution, bool json, std::ostream& out);

}  // namespace quil::cli
