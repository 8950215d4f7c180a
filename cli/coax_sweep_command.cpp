#include "cli/coax_sweep_command.h"

#include <array>
#include <charconv>
#include <cmath>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "calc/coax_line.h"
#include "calc/coax_sweep.h"
#include "calc/coax_sweep_rows.h"
#include "cli/aligned_table.h"
#include "cli/exit_status.h"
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

// A JSON number as nlohmann::json writes a double (shortest text that reads
// back, with ".0" on a whole number), null when not finite.
void PutJsonNumber(TextOutput& out, double value) {
    if (!std::isfinite(value)) {
        out.Put("null");
        return;
    }
    char text[32];
    const char* const end = std::to_chars(text, text + sizeof text, value).ptr;
    std::string_view written(text, static_cast<std::size_t>(end - text));
    out.Put(written);
    if (written.find_first_of(".e") == std::string_view::npos) out.Put(".0");
}

void PutJsonField(TextOutput& out, std::string_view name, double value) {
    out.Put(name);
    PutJsonNumber(out, value);
}

// One point's object, written field by field: a sweep of a million points
// is printed in about the time of its CSV.
void PutPointJson(TextOutput& out, const CoaxSweepPoint& p) {
    PutJsonField(out, "{\"frequencyHz\":", p.frequencyHz);
    PutJsonField(out, ",\"zo\":{\"real\":", p.zo.real());
    PutJsonField(out, ",\"imaginary\":", p.zo.imag());
    PutJsonField(out, ",\"magnitude\":", std::abs(p.zo));
    PutJsonField(out, ",\"angle\":", AngleDegrees(p.zo));
    PutJsonField(out, "},\"lossDb\":", p.lossDb);
    PutJsonField(out, ",\"thetaDegrees\":", p.thetaDegrees);
    out.Put(",\"halfTurns\":");
    out.PutInteger(p.halfTurns);
    PutJsonField(out, ",\"electricalLengthDegrees\":", p.electricalLengthDegrees);
    PutJsonField(out, ",\"velocityFactor\":", p.velocityFactor);
    out.Put(p.velocityFactorInvalid ? ",\"velocityFactorInvalid\":true"
                                    : ",\"velocityFactorInvalid\":false");
    PutJsonField(out, ",\"lossDbPer100Feet\":", p.lossDbPer100Feet);
    PutJsonField(out, ",\"lossDbPer100Metres\":", p.lossDbPer100Metres);
    PutJsonField(out, ",\"zoUncertaintyOhms\":", p.zoUncertaintyOhms);
    out.Put('}');
}

nlohmann::ordered_json ComplexJson(const Impedance& z) {
    return {{"real", z.real()}, {"imaginary", z.imag()}};
}

nlohmann::ordered_json LossTableJson(const std::vector<LossAtFrequency>& table) {
    nlohmann::ordered_json list = nlohmann::ordered_json::array();
    for (const LossAtFrequency& row : table) {
        list.push_back({{"frequencyHz", row.frequencyHz}, {"lossDb", row.lossDb}});
    }
    return list;
}

nlohmann::ordered_json ModelJson(const CableModel& m) {
    if (!m.Fitted()) return nullptr;
    return {
        {"lossSqrtDb", m.lossSqrtDb},
        {"lossLinearDb", m.lossLinearDb},
        {"lossRmsResidualDb", m.lossRmsResidualDb},
        {"zoHighFrequency", ComplexJson(m.zoHighFrequency)},
        {"zoSkin", ComplexJson(m.zoSkin)},
        {"zoRmsResidualOhms", m.zoRmsResidualOhms},
        {"middleFrequencyHz", m.middleFrequencyHz},
        {"zoMiddle", ComplexJson(m.zoMiddle)},
        {"reflectionUncertainty", m.reflectionUncertainty},
        {"lossPer100Feet", LossTableJson(m.lossPer100Feet)},
        {"lossPer100Metres", LossTableJson(m.lossPer100Metres)},
    };
}

// One point a line, so that a long sweep is never held as one JSON value.
void WriteJson(const CoaxSweepResult& r, double lengthMetres, const std::vector<FileNote>& notes,
               TextOutput& out) {
    const CoaxSweepSummary& s = r.summary;
    nlohmann::ordered_json summary = {
        {"points", r.points.size()},
        {"firstFrequencyHz", s.firstFrequencyHz},
        {"lastFrequencyHz", s.lastFrequencyHz},
        {"velocityFactor", s.velocityFactor},
        {"interceptDegrees", s.interceptDegrees},
        {"invalidPoints", s.invalidPoints},
        {"model", ModelJson(r.model)},
    };
    if (!r.model.Fitted()) summary["modelNote"] = r.model.note.English();
    out.Put("{\n  \"lengthMetres\": ");
    out.Put(nlohmann::json(lengthMetres).dump());
    out.Put(",\n  \"points\": [\n");
    for (std::size_t i = 0; i < r.points.size(); ++i) {
        out.Put("    ");
        PutPointJson(out, r.points[i]);
        out.Put(i + 1 < r.points.size() ? ",\n" : "\n");
    }
    out.Put("  ],\n  \"summary\": ");
    out.Put(NestedJson(summary));
    out.Put(",\n  \"notes\": ");
    out.Put(NotesJson(notes));
    out.Put("\n}\n");
}

// Six significant digits, for the terms of the laws: "0.0412", "1.2e-05".
std::string Significant(double value) {
    char text[32];
    const char* const end =
        std::to_chars(text, text + sizeof text, value, std::chars_format::general, 6).ptr;
    return std::string(text, static_cast<std::size_t>(end - text));
}

std::string Fixed(double value, int decimals) {
    Cell cell;
    cell.SetFixed(value, decimals);
    return std::string(cell.Text());
}

std::string ComplexText(const Impedance& z, int decimals) {
    Cell real;
    Cell imaginary;
    real.SetFixed(z.real(), decimals);
    imaginary.SetFixed(std::fabs(z.imag()), decimals);
    return std::string(real.Text()) + (std::signbit(z.imag()) ? " - j" : " + j") +
           std::string(imaginary.Text());
}

std::string PolarText(const Impedance& z) {
    Cell magnitude;
    Cell angle;
    magnitude.SetFixed(std::abs(z), 2);
    angle.SetFixed(AngleDegrees(z), 2);
    return std::string(magnitude.Text()) + " ohms at " + std::string(angle.Text()) + " degrees";
}

void WriteModel(const CableModel& m, double lengthMetres, TextOutput& out) {
    out.Put('\n');
    if (!m.Fitted()) {
        out.Put(Sentence(m.note, FullStop::Keep).English() + "\n");
        return;
    }
    out.Put(
        "Cable model, each point weighted by 1 / (its Zo uncertainty)^2 for a reflection "
        "uncertainty of " +
        Significant(m.reflectionUncertainty) + ":\n");
    out.Put("  Loss of the " + Significant(lengthMetres) + " m measured: " +
            Significant(m.lossSqrtDb) + " dB x sqrt(f / 1 MHz) + " + Significant(m.lossLinearDb) +
            " dB x (f / 1 MHz); weighted RMS residual " + Fixed(m.lossRmsResidualDb, 4) + " dB\n");
    out.Put("  Zo: (" + ComplexText(m.zoHighFrequency, 3) + ") + (" + ComplexText(m.zoSkin, 3) +
            ") / sqrt(f / 1 MHz) ohms; weighted RMS residual " + Fixed(m.zoRmsResidualOhms, 3) +
            " ohms\n");
    out.Put("  Zo at high frequency: " + PolarText(m.zoHighFrequency) + "\n");
    out.Put("  Zo at " + MegahertzText(m.middleFrequencyHz) + ": " + PolarText(m.zoMiddle) + "\n");
    out.Put('\n');
    constexpr std::array<std::string_view, 3> titles = {"Frequency MHz", "Loss dB/100 ft",
                                                        "Loss dB/100 m"};
    std::vector<std::size_t> rows(m.lossPer100Feet.size());
    for (std::size_t i = 0; i < rows.size(); ++i) rows[i] = i;
    WriteAlignedTable(out, titles, rows, [&m](std::size_t i, auto& cells) {
        cells[0].SetFixed(m.lossPer100Feet[i].frequencyHz / 1e6, 6);
        cells[1].SetFixed(m.lossPer100Feet[i].lossDb, 3);
        cells[2].SetFixed(m.lossPer100Metres[i].lossDb, 3);
    });
}

void WriteTable(const CoaxSweepResult& r, double lengthMetres, TextOutput& out) {
    constexpr std::array<std::string_view, 11> titles = {
        "Frequency MHz", "Zo re",      "Zo im",     "Zo |Z|",   "Zo angle",   "Velocity factor",
        "Loss dB",       "Half turns", "dB/100 ft", "dB/100 m", "Zo +/- ohms"};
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
        cells[8].SetFixed(p.lossDbPer100Feet, 3);
        cells[9].SetFixed(p.lossDbPer100Metres, 3);
        cells[10].SetFixed(p.zoUncertaintyOhms, 3);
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
    WriteModel(r.model, lengthMetres, out);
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
    AddNumberOption(command, "reflection-uncertainty", options.reflectionUncertainty,
                    "uncertainty of each measured reflection coefficient, above 0 and below 1, "
                    "for the uncertainty of Zo and the weights of the cable model")
        ->type_name("U");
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
    const CoaxSweepResult r = CharacteriseCoaxSweep(ViewOf(sweeps[0]), ViewOf(sweeps[1]),
                                                    lengthMetres, options.reflectionUncertainty);
    if (!r.error.empty()) {
        return Refuse(err, r.error.English());
    }

    TextOutput text(out);
    if (options.csv) {
        WriteCsv(r, text);
    } else if (options.json) {
        WriteJson(r, lengthMetres, notes, text);
    } else {
        WriteTable(r, lengthMetres, text);
    }
    if (!FinishOutput(text, err)) {
        return kRefused;
    }
    if (options.csv && !r.model.Fitted()) {
        std::fprintf(err, "%s\n", r.model.note.English().c_str());
    }
    // The points above 1 and those at 0 or below are told apart: each is
    // wrong in its own way.
    const struct {
        const char* message;
        bool (*holds)(const CoaxSweepPoint&);
    } kinds[] = {
        {kInvalidVelocityFactorMessage,
         [](const CoaxSweepPoint& p) { return p.velocityFactorInvalid && p.velocityFactor > 1.0; }},
        {"Error -  A velocity factor of 0 or below is impossible!",
         [](const CoaxSweepPoint& p) {
             return p.velocityFactorInvalid && !(p.velocityFactor > 1.0);
         }},
    };
    for (const auto& kind : kinds) {
        std::size_t count = 0;
        const CoaxSweepPoint* first = nullptr;
        for (const CoaxSweepPoint& p : r.points) {
            if (!kind.holds(p)) continue;
            if (count++ == 0) first = &p;
        }
        if (first) {
            std::fprintf(err, "%s (%zu of %zu points, the first at %s)\n", kind.message, count,
                         r.points.size(), MegahertzText(first->frequencyHz).c_str());
        }
    }
    return r.summary.invalidPoints > 0 ? kImpossibleResult : kPrinted;
}

}  // namespace quil::cli
