#include "cli/load_sweep_command.h"

#include <array>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "calc/load_sweep.h"
#include "cli/aligned_table.h"
#include "cli/exit_status.h"
#include "cli/impedance_json.h"
#include "cli/sweep_io.h"

namespace quil::cli {
namespace {

constexpr std::string_view kCsvHeader =
    "frequency_mhz,zab_real,zab_imag,zbc_real,zbc_imag,zac_real,zac_imag,znet_real,znet_imag\n";

std::array<const Impedance*, 4> Branches(const LoadSweepPoint& p) {
    return {&p.network.zab, &p.network.zbc, &p.network.zac, &p.network.znet};
}

void WriteCsv(const LoadSweepResult& r, TextOutput& out) {
    out.Put(kCsvHeader);
    for (const LoadSweepPoint& p : r.points) {
        out.PutShortest(p.frequencyHz / 1e6);
        for (const Impedance* z : Branches(p)) {
            out.Put(',');
            out.PutShortest(z->real());
            out.Put(',');
            out.PutShortest(z->imag());
        }
        out.Put('\n');
    }
}

// One point a line, so that a long sweep is never held as one JSON value.
void WriteJson(const LoadSweepResult& r, const std::vector<FileNote>& notes, TextOutput& out) {
    out.Put("{\n  \"points\": [\n");
    for (std::size_t i = 0; i < r.points.size(); ++i) {
        const LoadSweepPoint& p = r.points[i];
        const nlohmann::ordered_json point = {
            {"frequencyHz", p.frequencyHz},          {"zab", ImpedanceJson(p.network.zab)},
            {"zbc", ImpedanceJson(p.network.zbc)},   {"zac", ImpedanceJson(p.network.zac)},
            {"znet", ImpedanceJson(p.network.znet)},
        };
        out.Put("    ");
        out.Put(point.dump());
        out.Put(i + 1 < r.points.size() ? ",\n" : "\n");
    }
    out.Put("  ],\n  \"notes\": ");
    out.Put(NotesJson(notes));
    out.Put("\n}\n");
}

void WriteTable(const LoadSweepResult& r, TextOutput& out) {
    constexpr std::array<std::string_view, 9> titles = {"Frequency MHz", "Zab re", "Zab im",
                                                        "Zbc re",        "Zbc im", "Zac re",
                                                        "Zac im",        "Net re", "Net im"};
    WriteAlignedTable(out, titles, r.points, [](const LoadSweepPoint& p, auto& cells) {
        cells[0].SetFixed(p.frequencyHz / 1e6, 6);
        std::size_t i = 1;
        for (const Impedance* z : Branches(p)) {
            cells[i++].SetFixed(z->real(), 2);
            cells[i++].SetFixed(z->imag(), 2);
        }
    });
}

}  // namespace

void AddLoadSweepOptions(CLI::App& command, LoadSweepOptions& options) {
    const std::pair<const char*, std::string*> files[] = {
        {"--z1", &options.z1Path}, {"--z2", &options.z2Path}, {"--z3", &options.z3Path}};
    const char* descriptions[] = {
        "Touchstone one-port file of Z1, from terminal a to b and c tied together",
        "Touchstone one-port file of Z2, from terminal b to a and c tied together",
        "Touchstone one-port file of Z3, from terminal c to a and b tied together"};
    for (std::size_t i = 0; i < 3; ++i) {
        command.add_option(files[i].first, *files[i].second, descriptions[i])
            ->required()
            ->type_name("FILE");
    }
    CLI::Option* csv = command.add_flag("--csv", options.csv, "print the points as CSV");
    CLI::Option* json =
        command.add_flag("--json", options.json, "print the points as one JSON object");
    csv->excludes(json);
    AddPortOption(command, options.port);
}

int RunLoadSweep(const LoadSweepOptions& options, std::FILE* out, std::FILE* err) {
    const std::string paths[] = {options.z1Path, options.z2Path, options.z3Path};
    std::vector<OnePortSweep> sweeps;
    std::vector<FileNote> notes;
    std::string error;
    const bool read = ReadSweeps(paths, options.port, sweeps, notes, error);
    WriteNotes(err, notes);
    if (!read) {
        return Refuse(err, error);
    }
    const LoadSweepResult r =
        SolveLoadSweep(ViewOf(sweeps[0]), ViewOf(sweeps[1]), ViewOf(sweeps[2]));
    if (!r.error.empty()) {
        return Refuse(err, r.error);
    }
    TextOutput text(out);
    if (options.csv) {
        WriteCsv(r, text);
    } else if (options.json) {
        WriteJson(r, notes, text);
    } else {
        WriteTable(r, text);
    }
    return FinishOutput(text, err) ? kPrinted : kRefused;
}

}  // namespace quil::cli
