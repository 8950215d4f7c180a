#include "cli/coax_sweep_command.h"

#include <cmath>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "calc/coax_line.h"
#include "calc/coax_sweep.h"
#include "calc/coax_sweep_rows.h"
#include "cli/aligned_table.h"
#include "cli/exit_status.h"
#include "cli/impedance_json.h"
#include "cli/number_option.h"
#include "cli/sweep_io.h"

namespace quil::cli {
namespace {

void WriteCsv(const CoaxSweepResult& r, TextOutput& out) {
    out.Put(kCoaxSweepCsvHeader);
    for (const CoaxSweepPoint& p : r.points) {
        out.Put(CoaxSweepRow(p, ',').Text());
    }
}

nlohmann::ordered_json PointJson(const CoaxSweepPoint& p) {
    return {
        {"frequencyHz", p.frequencyHz},
        {"zo", ImpedanceJson(p.zo)},
        {"lossDb", p.lossDb},
        {"thetaDegrees", p.thetaDegrees},
        {"halfTurns", p.halfTurns},
        {"electricalLengthDegrees", p.electricalLengthDegrees},
        {"velocityFactor", p.velocityFactor},
        {"velocityFactorInvalid", p.velocityFactorInvalid},
    };
}

// One point a line, so that a long sweep is never held as one JSON value.
void WriteJson(const CoaxSweepResult& r, double lengthMetres, const std::vector<FileNote>& notes,
               TextOutput& out) {
    const CoaxSweepSummary& s = r.summary;
    const nlohmann::ordered_json summary = {
        {"points", r.points.size()},
        {"firstFrequencyHz", s.firstFrequencyHz},
        {"lastFrequencyHz", s.lastFrequencyHz},
        {"velocityFactor", s.velocityFactor},
        {"interceptDegrees", s.interceptDegrees},
        {"invalidPoints", s.invalidPoints},
    };
    out.Put("{\n  \"lengthMetres\": ");
    out.Put(nlohmann::json(lengthMetres).dump());
    out.Put(",\n  \"points\": [\n");
    for (std::size_t i = 0; i < r.points.size(); ++i) {
        out.Put("    ");
        out.Put(PointJson(r.points[i]).dump());
        out.Put(i + 1 < r.points.size() ? ",\n" : "\n");
    }
    out.Put("  ],\n  \"summary\": ");
    std::string text = summary.dump(2);
    for (std::size_t at = text.find('\n'); at != std::string::npos; at = text.find('\n', at + 3)) {
        text.replace(at, 1, "\n  ");
    }
    out.Put(text);
    out.Put(",\n  \"notes\": ");
    out.Put(NotesJson(notes));
    out.Put("\n}\n");
}

void WriteTable(const CoaxSweepResult& r, TextOutput& out) {
    constexpr std::array<std::string_view, 8> titles = {
        "Frequency MHz", "Zo re",           "Zo im",   "Zo |Z|",
        "Zo angle",      "Velocity factor", "Loss dB", "Half turns"};
    WriteAlignedTable(out, titles, r.points, [](const CoaxSweepPoint& p, auto& cells) {
        cells[0].SetFixed(p.frequencyHz / 1e6, 6);
        cells[1].SetFixed(p.zo.real(), 2);
        cells[2].SetFixed(p.zo.imag(), 2);
        cells[3].SetFixed(std::abs(p.zo), 2);
        cells[4].SetFixed(AngleDegrees(p.zo), 2);
        if (p.velocityFactorInvalid) {
            cells[5].SetText("Invalid");
        } else {
            cells[5].SetFixed(p.velocityFactor, 4);
        }
        cells[6].SetFixed(p.lossDb, 3);
        cells[7].SetInteger(p.halfTurns);
    });
    Cell factor;
    factor.SetFixed(r.summary.velocityFactor, 4);
    out.Put('\n');
    out.PutInteger(static_cast<std::int64_t>(r.points.size()));
    out.Put(" points from " + MegahertzText(r.summary.firstFrequencyHz) + " to " +
            MegahertzText(r.summary.lastFrequencyHz) + "\n");
    out.Put("Velocity factor from the slope of the electrical length: ");
    out.Put(factor.Text());
    out.Put('\n');
}

}  // namespace

void AddCoaxSweepOptions(CLI::App& command, CoaxSweepOptions& options) {
    command
        .add_option("--short", options.shortPath,
                    "Touchstone one-port file of the cable with its far end short-circuited")
        ->required()
        ->type_name("FILE");
    command
        .add_option("--open", options.openPath,
                    "Touchstone one-port file of the cable with its far end open, at the same "
                    "frequencies")
        ->required()
        ->type_name("FILE");
    CLI::App* length = command.add_option_group("length", "the cable's physical length");
    AddNumberOption(*length, "lengthFeet", options.lengthFeet, "length in feet (0.3048 m)")
        ->type_name("FEET")
        ->default_str("");
    AddNumberOption(*length, "lengthMetres", options.lengthMetres, "length in metres")
        ->type_name("METRES")
        ->default_str("");
    length->require_option(1);
    CLI::Option* csv = command.add_flag("--csv", options.csv, "print the points as CSV");
    CLI::Option* json = command.add_flag(
        "--json", options.json, "print the length, the points and a summary as one JSON object");
    csv->excludes(json);
    AddPortOption(command, options.port);
}

int RunCoaxSweep(const CoaxSweepOptions& options, std::FILE* out, std::FILE* err) {
    const std::string paths[] = {options.shortPath, options.openPath};
    std::vector<OnePortSweep> sweeps;
    std::vector<FileNote> notes;
    std::string error;
    const bool read = ReadSweeps(paths, options.port, sweeps, notes, error);
    WriteNotes(err, notes);
    if (!read) {
        return Refuse(err, error);
    }
    const double lengthMetres = std::isnan(options.lengthFeet)
                                    ? options.lengthMetres
                                    : options.lengthFeet * kMetresPerFootExact;
    const CoaxSweepResult r =
        CharacteriseCoaxSweep(ViewOf(sweeps[0]), ViewOf(sweeps[1]), lengthMetres);
    if (!r.error.empty()) {
        return Refuse(err, r.error);
    }

    TextOutput text(out);
    if (options.csv) {
        WriteCsv(r, text);
    } else if (options.json) {
        WriteJson(r, lengthMetres, notes, text);
    } else {
        WriteTable(r, text);
    }
    if (!FinishOutput(text, err)) {
        return kRefused;
    }
    if (r.summary.invalidPoints > 0) {
        std::size_t first = 0;
        while (!r.points[first].velocityFactorInvalid) {
            ++first;
        }
        std::fprintf(err, "%s (%zu of %zu points, the first at %s)\n",
                     kInvalidVelocityFactorMessage, r.summary.invalidPoints, r.points.size(),
                     MegahertzText(r.points[first].frequencyHz).c_str());
        return kImpossibleResult;
    }
    return kPrinted;
}

}  // namespace quil::cli
