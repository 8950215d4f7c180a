#include "cli/tdr_command.h"

#include <array>
#include <cmath>
#include <complex>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "calc/coax_line.h"
#include "calc/coax_sweep.h"
#include "calc/number_text.h"
#include "calc/time_domain.h"
#include "cli/aligned_table.h"
#include "cli/exit_status.h"
#include "cli/number_option.h"
#include "cli/sweep_io.h"

namespace quil::cli {
namespace {

constexpr std::string_view kCsvHeader =
    "time_ns,distance_feet,distance_metres,impulse,step,impedance_ohms\n";

bool LowPass(const TimeDomainResult& r) { return r.mode == TimeDomainMode::LowPass; }

std::string Fixed(double value, int decimals) {
    Cell cell;
    cell.SetFixed(value, decimals);
    return std::string(cell.Text());
}

std::string FeetAndMetres(double metres) {
    return Fixed(metres / kMetresPerFootExact, 3) + " ft (" + Fixed(metres, 3) + " m)";
}

std::string WindowTitle(const TimeDomainResult& r) {
    switch (r.window) {
        case TimeDomainWindow::Kaiser:
            return "Kaiser-Bessel window (beta " + FormatShortestNumber(r.kaiserBeta) + ")";
        case TimeDomainWindow::Hann:
            return "Hann window";
        case TimeDomainWindow::Rectangular:
            break;
    }
    return "rectangular window";
}

void WriteCsv(const TimeDomainResult& r, TextOutput& out) {
    out.Put(kCsvHeader);
    for (const TimeDomainPoint& p : r.points) {
        out.PutShortest(p.timeSeconds * 1e9);
        out.Put(',');
        out.PutShortest(p.distanceFeet);
        out.Put(',');
        out.PutShortest(p.distanceMetres);
        out.Put(',');
        out.PutShortest(p.impulse);
        out.Put(',');
        if (LowPass(r)) {
            out.PutShortest(p.step);
            out.Put(',');
            out.PutShortest(p.impedanceOhms);
        } else {
            out.Put(',');
        }
        out.Put('\n');
    }
}

// One point a line, so that a long response is never held as one JSON value.
void WriteJson(const TimeDomainResult& r, const std::vector<std::string>& notes, TextOutput& out) {
    const nlohmann::ordered_json head = {
        {"mode", ModeName(r.mode)},
        {"window", WindowName(r.window)},
        {"velocityFactor", r.velocityFactor},
        {"referenceOhms", r.referenceOhms},
        {"frequencyStepHz", r.frequencyStepHz},
        {"resolutionFeet", r.resolutionMetres / kMetresPerFootExact},
        {"resolutionMetres", r.resolutionMetres},
        {"rangeFeet", r.rangeMetres / kMetresPerFootExact},
        {"rangeMetres", r.rangeMetres},
        {"dcReflection", LowPass(r) ? nlohmann::ordered_json(r.dcReflection) : nullptr},
        {"dcEstimated", r.dcEstimated},
        {"notes", notes},
    };
    std::string text = head.dump(2);
    text.erase(text.size() - 2);  // the closing "\n}"
    out.Put(text);
    out.Put(",\n  \"points\": [\n");
    for (std::size_t i = 0; i < r.points.size(); ++i) {
        const TimeDomainPoint& p = r.points[i];
        const nlohmann::ordered_json point = {
            {"time_ns", p.timeSeconds * 1e9},
            {"distance_feet", p.distanceFeet},
            {"distance_metres", p.distanceMetres},
            {"impulse", p.impulse},
            {"step", LowPass(r) ? nlohmann::ordered_json(p.step) : nullptr},
            {"impedance_ohms", LowPass(r) ? nlohmann::ordered_json(p.impedanceOhms) : nullptr},
        };
        out.Put("    ");
        out.Put(point.dump());
        out.Put(i + 1 < r.points.size() ? ",\n" : "\n");
    }
    out.Put("  ]\n}\n");
}

void WriteTable(const TimeDomainResult& r, TextOutput& out) {
    if (LowPass(r)) {
        constexpr std::array<std::string_view, 6> titles = {
            "Time ns", "Distance ft", "Distance m", "Impulse", "Step", "Impedance ohms"};
        WriteAlignedTable(out, titles, r.points, [](const TimeDomainPoint& p, auto& cells) {
            cells[0].SetFixed(p.timeSeconds * 1e9, 3);
            cells[1].SetFixed(p.distanceFeet, 3);
            cells[2].SetFixed(p.distanceMetres, 3);
            cells[3].SetFixed(p.impulse, 5);
            cells[4].SetFixed(p.step, 5);
            cells[5].SetFixed(p.impedanceOhms, 2);
        });
    } else {
        constexpr std::array<std::string_view, 4> titles = {"Time ns", "Distance ft", "Distance m",
                                                            "|Impulse|"};
        WriteAlignedTable(out, titles, r.points, [](const TimeDomainPoint& p, auto& cells) {
            cells[0].SetFixed(p.timeSeconds * 1e9, 3);
            cells[1].SetFixed(p.distanceFeet, 3);
            cells[2].SetFixed(p.distanceMetres, 3);
            cells[3].SetFixed(p.impulse, 5);
        });
    }
    out.Put('\n');
    out.Put(LowPass(r) ? "Low-pass" : "Band-pass");
    out.Put(", " + WindowTitle(r) + ", velocity factor " + Fixed(r.velocityFactor, 4) +
            ", reference " + FormatShortestNumber(r.referenceOhms) + " ohms\n");
    out.Put("Resolution " + FeetAndMetres(r.resolutionMetres) + ", range " +
            FeetAndMetres(r.rangeMetres) + "\n");
    if (LowPass(r)) {
        out.Put(
            std::string(r.dcEstimated ? "DC reflection estimated: " : "DC reflection measured: ") +
            Fixed(r.dcReflection, 5) + "\n");
    }
}

// The one-port sweep to transform, port K of the file with --port.
bool ReadMeasured(const TdrOptions& options, OnePortSweep& sweep, std::vector<FileNote>& notes,
                  std::string& error) {
    const std::string paths[] = {options.path};
    std::vector<OnePortSweep> sweeps;
    if (!ReadSweeps(paths, options.port, sweeps, notes, error)) {
        return false;
    }
    sweep = std::move(sweeps[0]);
    return true;
}

// The velocity factor given, or that of the slope of the pair's swept
// characterisation; lengthMetres is the pair's length, or not a number.
bool VelocityFactor(const TdrOptions& options, double& factor, double& lengthMetres,
                    std::vector<FileNote>& notes, std::string& error) {
    if (options.shortPath.empty()) {
        factor = options.velocityFactor;
        return true;
    }
    const std::string paths[] = {options.shortPath, options.openPath};
    std::vector<OnePortSweep> sweeps;
    std::vector<FileNote> pairNotes;
    const bool read = ReadSweeps(paths, options.port, sweeps, pairNotes, error);
    notes.insert(notes.end(), pairNotes.begin(), pairNotes.end());
    if (!read) {
        return false;
    }
    lengthMetres = std::isnan(options.lengthFeet) ? options.lengthMetres
                                                  : options.lengthFeet * kMetresPerFootExact;
    const CoaxSweepResult r =
        CharacteriseCoaxSweep(ViewOf(sweeps[0]), ViewOf(sweeps[1]), lengthMetres);
    if (!r.error.empty()) {
        error = r.error.English();
        return false;
    }
    factor = r.summary.velocityFactor;
    return true;
}

}  // namespace

void AddTdrOptions(CLI::App& command, TdrOptions& options) {
    command
        .add_option("--file", options.path,
                    "Touchstone one-port file of the cable, with whatever is on its far end")
        ->required()
        ->type_name("FILE");
    CLI::Option* factor = AddNumberOption(command, "velocity-factor", options.velocityFactor,
                                          "the cable's velocity factor")
                              ->type_name("V")
                              ->default_str("");
    CLI::Option* shorted =
        command
            .add_option("--short", options.shortPath,
                        "Touchstone one-port file of the same cable with its far end "
                        "short-circuited, for the velocity factor")
            ->type_name("FILE");
    CLI::Option* open =
        command
            .add_option("--open", options.openPath,
                        "Touchstone one-port file of the same cable with its far end open, at the "
                        "frequencies of --short")
            ->type_name("FILE");
    CLI::Option* feet = AddNumberOption(command, "lengthFeet", options.lengthFeet,
                                        "the pair's length in feet (0.3048 m)")
                            ->type_name("FEET")
                            ->default_str("");
    CLI::Option* metres = AddNumberOption(command, "lengthMetres", options.lengthMetres,
                                          "the pair's length in metres")
                              ->type_name("METRES")
                              ->default_str("");
    factor->excludes(shorted)->excludes(open)->excludes(feet)->excludes(metres);
    shorted->needs(open);
    open->needs(shorted);
    feet->needs(shorted)->excludes(metres);
    metres->needs(shorted);
    command
        .add_option("--mode", options.mode,
                    "lowpass (frequencies k df) or bandpass (any equal steps); by default "
                    "low-pass where the frequencies allow")
        ->check(CLI::IsMember({"lowpass", "bandpass"}));
    command.add_option("--window", options.window, "the window over the frequencies")
        ->check(CLI::IsMember({"kaiser", "hann", "rectangular"}))
        ->capture_default_str();
    CLI::Option* csv = command.add_flag("--csv", options.csv, "print the points as CSV");
    CLI::Option* json =
        command.add_flag("--json", options.json,
                         "print the settings, the resolution, the range and the points "
                         "as one JSON object");
    csv->excludes(json);
    AddPortOption(command, options.port);
    command.parse_complete_callback([&command, shorted, factor, feet, metres] {
        if (factor->count() == 0 && shorted->count() == 0) {
            throw CLI::ValidationError(command.get_name(),
                                       "give --velocity-factor, or --short and --open with "
                                       "--lengthFeet or --lengthMetres");
        }
        if (shorted->count() > 0 && feet->count() == 0 && metres->count() == 0) {
            throw CLI::ValidationError(command.get_name(),
                                       "--short and --open need --lengthFeet or --lengthMetres");
        }
    });
}

int RunTdr(const TdrOptions& options, std::FILE* out, std::FILE* err) {
    OnePortSweep sweep;
    std::vector<FileNote> fileNotes;
    std::string error;
    const bool read = ReadMeasured(options, sweep, fileNotes, error);
    TimeDomainOptions transform;
    const bool pair = read && VelocityFactor(options, transform.velocityFactor,
                                             transform.cableLengthMetres, fileNotes, error);
    WriteNotes(err, fileNotes);
    if (!read || !pair) {
        return Refuse(err, error);
    }
    transform.mode = options.mode == "lowpass"    ? TimeDomainMode::LowPass
                     : options.mode == "bandpass" ? TimeDomainMode::BandPass
                                                  : TimeDomainMode::Automatic;
    transform.window = options.window == "hann"          ? TimeDomainWindow::Hann
                       : options.window == "rectangular" ? TimeDomainWindow::Rectangular
                                                         : TimeDomainWindow::Kaiser;
    const std::vector<std::complex<double>> reflections = ReflectionsOf(ViewOf(sweep));
    const TimeDomainResult r =
        TransformToTimeDomain({sweep.frequencyHz, reflections, sweep.referenceOhms}, transform);
    if (!r.error.empty()) {
        return Refuse(err, r.error.English());
    }

    // The transform's own notes, written to err after the results; --json
    // holds the files' notes too.
    std::vector<std::string> rangeNotes;
    if (r.cableBeyondRange) {
        rangeNotes.push_back("the cable, " + FeetAndMetres(transform.cableLengthMetres) +
                             ", is longer than the range, " + FeetAndMetres(r.rangeMetres) +
                             "; reflections from beyond the range fold back into it");
    }
    std::vector<std::string> notes;
    for (const FileNote& note : fileNotes) notes.push_back(note.file + ": " + note.text);
    notes.insert(notes.end(), rangeNotes.begin(), rangeNotes.end());
    TextOutput text(out);
    if (options.csv) {
        WriteCsv(r, text);
    } else if (options.json) {
        WriteJson(r, notes, text);
    } else {
        WriteTable(r, text);
    }
    if (!FinishOutput(text, err)) {
        return kRefused;
    }
    for (const std::string& note : rangeNotes) {
        std::fprintf(err, "note: %s\n", note.c_str());
    }
    if (r.velocityFactor > 1) {
        std::fprintf(err, "%s\n", kInvalidVelocityFactorMessage);
        return kImpossibleResult;
    }
    return kPrinted;
}

}  // namespace quil::cli
