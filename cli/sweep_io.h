#pragma once

// What the sweep commands share around their calculation: the --port
// option, reading the Touchstone files they are given with the points of no
// finite impedance left out, the notes on how the files were read, and
// ending with the exit status, a refusal's message on standard error and
// nothing on standard output, or the results written out in full.

#include <cstddef>
#include <cstdio>
#include <span>
#include <string>
#include <vector>

#include <CLI/CLI.hpp>
#include <nlohmann/json.hpp>

#include "calc/impedance_sweep.h"
#include "cli/text_output.h"
#include "touchstone/touchstone.h"

namespace quil::cli {

// A note on one of the files read; it never changes the exit status.
struct FileNote {
    std::string file;
    std::string text;
};

// --port K, one for all the files of a command; port stays kNoPort without it.
void AddPortOption(CLI::App& command, std::size_t& port);

// Reads the files in turn, port K of each unless port is kNoPort, then
// leaves out of all of them the points where any gives no finite impedance.
// False at the first that is refused, with the reader's message (file, line
// and fault) in error; notes holds what there is to say of the files read.
bool ReadSweeps(std::span<const std::string> paths, std::size_t port,
                std::vector<OnePortSweep>& sweeps, std::vector<FileNote>& notes,
                std::string& error);

// value as dump(2) writes it, its lines after the first indented by two
// more, as a member of the top-level object is.
std::string NestedJson(const nlohmann::ordered_json& value);

// Writes each note to err as "quil-calc: note: FILE: what".
void WriteNotes(std::FILE* err, const std::vector<FileNote>& notes);

// The notes as --json gives them, on one line: [{"file": ..., "note": ...}].
std::string NotesJson(const std::vector<FileNote>& notes);

// Writes message, escaped for a terminal, and a line end to err; gives the
// status of a refusal.
int Refuse(std::FILE* err, const std::string& message);

// Finishes out; when it could not be written, says so on err and gives
// false.
bool FinishOutput(TextOutput& out, std::FILE* err);

}  // namespace quil::cli
