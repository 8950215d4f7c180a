#include "cli/load_sweep_command.h"

#include <array>
#include <charconv>
#include <cmath>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "calc/branch_models.h"
#include "calc/load_sweep.h"
#include "calc/load_sweep_rows.h"
#include "cli/aligned_table.h"
#include "cli/exit_status.h"
#include "cli/impedance_json.h"
#include "cli/sweep_io.h"

namespace quil::cli {
namespace {

std::array<const Impedance*, 4> Branches(const LoadSweepPoint& p) {
    return {&p.network.zab, &p.network.zbc, &p.network.zac, &p.network.znet};
}

void WriteCsv(const LoadSweepResult& r, TextOutput& out) {
    out.Put(kLoadSweepCsvHeader);
    for (const LoadSweepPoint& p : r.points) {
        out.Put(LoadSweepRow(p, ',').Text());
    }
}

struct NamedModel {
    std::string_view jsonName;
    std::string_view title;
    const BranchModel* model;
};

std::array<NamedModel, 4> Named(const LoadModels& m) {
    return {{{"zab", "Zab", &m.zab},
             {"zbc", "Zbc", &m.zbc},
             {"zac", "Zac", &m.zac},
             {"net", "Net", &m.net}}};
}

nlohmann::ordered_json ModelJson(const BranchModel& m) {
    if (!m.found) {
        return {{"circuit", nullptr}, {"note", m.note.English()}, {"pointsFitted", m.pointsFitted}};
    }
    const CircuitFit& fit = m.chosen;
    const CircuitElements e = ElementsOf(fit.circuit);
    nlohmann::ordered_json json = {{"circuit", std::string(CircuitName(fit.circuit))}};
    json["resistanceOhms"] = fit.resistanceOhms;
    if (e.inductance) {
        json["inductanceHenries"] = fit.inductanceHenries;
    }
    if (e.capacitance) {
        json["capacitanceFarads"] = fit.capacitanceFarads;
    }
    json["rmsResidualOhms"] = fit.rmsResidualOhms;
    if (std::isfinite(m.resonanceHz)) {
        json["resonanceHz"] = m.resonanceHz;
    }
    json["pointsFitted"] = m.pointsFitted;
    return json;
}

// One point a line, so that a long sweep is never held as one JSON value.
void WriteJson(const LoadSweepResult& r, const LoadModels& models,
               const std::vector<FileNote>& notes, TextOutput& out) {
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
    nlohmann::ordered_json modelsJson = nlohmann::ordered_json::object();
    for (const NamedModel& named : Named(models)) {
        modelsJson[std::string(named.jsonName)] = ModelJson(*named.model);
    }
    out.Put("  ],\n  \"unsolvedPoints\": ");
    out.PutInteger(static_cast<std::int64_t>(r.unsolvedPoints));
    out.Put(",\n  \"models\": ");
    out.Put(NestedJson(modelsJson));
    out.Put(",\n  \"notes\": ");
    out.Put(NotesJson(notes));
    out.Put("\n}\n");
}

// value in engineering notation with four digits and an ASCII prefix:
// "1.000 uH", "20.00 pF", "1.000 kohm".
std::string WithUnit(double value, std::string_view unit) {
    static constexpr std::string_view kPrefixes[] = {"f", "p", "n", "u", "m",
                                                     "",  "k", "M", "G", "T"};
    const EngineeringText text = ToEngineering(value, 4);
    const int index = text.thousands + 5;
    if (index < 0 || index >= static_cast<int>(std::size(kPrefixes))) {
        char buffer[32];
        const auto end =
            std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, 4);
        return std::string(buffer, end.ptr) + " " + std::string(unit);
    }
    return text.mantissa + " " + std::string(kPrefixes[index]) + std::string(unit);
}

// The elements as the circuit joins them: "10.00 ohm + 1.000 uH",
// "1.000 kohm || 20.00 pF", "(20.00 ohm + 1.000 uH) || 100.0 pF".
std::string ElementsText(const CircuitFit& fit) {
    const std::string r = WithUnit(fit.resistanceOhms, "ohm");
    const std::string l = WithUnit(fit.inductanceHenries, "H");
    const std::string c = WithUnit(fit.capacitanceFarads, "F");
    switch (fit.circuit) {
        case Circuit::kResistor:
            return r;
        case Circuit::kSeriesRL:
            return r + " + " + l;
        case Circuit::kSeriesRC:
            return r + " + " + c;
        case Circuit::kParallelRC:
            return r + " || " + c;
        case Circuit::kParallelRL:
            return r + " || " + l;
        case Circuit::kSeriesRLC:
            return r + " + " + l + " + " + c;
        case Circuit::kRLParallelC:
            return "(" + r + " + " + l + ") || " + c;
    }
    return r;
}

// An exact fit's residual, rounding alone, reads 0.
std::string ResidualText(const BranchModel& m) {
    const double ohms = m.chosen.rmsResidualOhms;
    if (ohms < kEqualResidual * m.rmsImpedanceOhms) {
        return "0 ohm";
    }
    char buffer[32];
    const auto end =
        std::to_chars(buffer, buffer + sizeof buffer, ohms, std::chars_format::general, 3);
    return std::string(buffer, end.ptr) + " ohm";
}

// One line a branch, its parts in columns: the name, the circuit, its
// elements, the residual and any resonance.
void WriteModels(const LoadModels& models, std::size_t points, TextOutput& out) {
    std::vector<std::array<std::string, 4>> lines;
    for (const NamedModel& named : Named(models)) {
        const BranchModel& m = *named.model;
        if (m.found) {
            std::string last = "RMS residual " + ResidualText(m);
            if (std::isfinite(m.resonanceHz)) {
                last += ", resonance " + WithUnit(m.resonanceHz, "Hz");
            }
            lines.push_back({std::string(named.title), std::string(CircuitName(m.chosen.circuit)),
                             ElementsText(m.chosen), last});
        } else {
            lines.push_back({std::string(named.title), "none", m.note.English(), ""});
        }
    }
    std::array<std::size_t, 3> widths = {};
    for (const auto& line : lines) {
        for (std::size_t k = 0; k < widths.size(); ++k) {
            widths[k] = std::max(widths[k], line[k].size());
        }
    }
    out.Put("\nCircuit models fitted to ");
    out.PutInteger(static_cast<std::int64_t>(points));
    out.Put(points == 1 ? " point:\n" : " points:\n");
    for (const auto& line : lines) {
        std::string text;
        for (std::size_t k = 0; k < widths.size(); ++k) {
            text += line[k];
            if (k + 1 < widths.size() || !line[3].empty()) {
                text.append(widths[k] - line[k].size() + 2, ' ');
            }
        }
        text += line[3];
        while (!text.empty() && text.back() == ' ') {
            text.pop_back();
        }
        out.Put(text);
        out.Put('\n');
    }
}

void WriteTable(const LoadSweepResult& r, const LoadModels& models, TextOutput& out) {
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
    WriteModels(models, models.net.pointsFitted, out);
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
        return Refuse(err, r.error.English());
    }
    TextOutput text(out);
    if (options.csv) {
        WriteCsv(r, text);
    } else {
        const LoadModels models = FitLoadModels(r.points);
        if (options.json) {
            WriteJson(r, models, notes, text);
        } else {
            WriteTable(r, models, text);
        }
    }
    if (!FinishOutput(text, err)) {
        return kRefused;
    }
    if (r.unsolvedPoints > 0) {
        std::size_t first = 0;
        while (r.points[first].solved) {
            ++first;
        }
        std::fprintf(err, "%s (%zu of %zu points, the first at %s)\n", kUnsolvedPointsMessage,
                     r.unsolvedPoints, r.points.size(),
                     MegahertzText(r.points[first].frequencyHz).c_str());
        return kImpossibleResult;
    }
    return kPrinted;
}

}  // namespace quil::cli
