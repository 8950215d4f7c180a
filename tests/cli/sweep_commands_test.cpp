// The sweep commands of quil-calc, run as a user runs them, on Touchstone
// files written here in every layout the format allows and on the example
// pair in docs/examples/.

#include <unistd.h>

#include <charconv>
#include <cmath>
#include <complex>
#include <cstdio>
#include <fstream>
#include <numbers>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "calc/coax_sweep.h"
#include "calc/load_sweep.h"
#include "tests/cli/quil_calc_runner.h"
#include "tests/support/rlgc_line.h"
#include "touchstone/touchstone.h"

namespace {

using quil::Impedance;
using quil::test::Outcome;
using quil::test::QuilCalc;
using quil::test::TempFile;

const std::string kExamples = QUIL_EXAMPLES_DIR;
const std::string kExampleShort = kExamples + "/coax-100ft-short.s1p";
const std::string kExampleOpen = kExamples + "/coax-100ft-open.s1p";
const std::string kExampleArguments =
    "coax-sweep --short " + kExampleShort + " --open " + kExampleOpen + " --lengthFeet 100";

std::string Shortest(double value) {
    char text[32];
    const auto written = std::to_chars(text, text + sizeof text, value);
    return std::string(text, written.ptr);
}

// The ways a one-port sweep can be saved.
struct Layout {
    const char* name;
    bool version2;
    char parameter;      // 'S', 'Y' or 'Z'
    const char* format;  // "RI", "MA" or "DB"
    const char* unit;
    double hzPerUnit;
    double reference;  // ohms
};

const Layout kLayouts[] = {
    {"1.x S RI", false, 'S', "RI", "Hz", 1, 50},    {"1.x S MA", false, 'S', "MA", "kHz", 1e3, 50},
    {"1.x S DB", false, 'S', "DB", "MHz", 1e6, 75}, {"1.x Y RI", false, 'Y', "RI", "GHz", 1e9, 50},
    {"1.x Y MA", false, 'Y', "MA", "MHz", 1e6, 50}, {"1.x Y DB", false, 'Y', "DB", "Hz", 1, 25},
    {"1.x Z RI", false, 'Z', "RI", "MHz", 1e6, 50}, {"1.x Z MA", false, 'Z', "MA", "GHz", 1e9, 100},
    {"1.x Z DB", false, 'Z', "DB", "kHz", 1e3, 50}, {"2.0 S RI", true, 'S', "RI", "MHz", 1e6, 50},
    {"2.0 S MA", true, 'S', "MA", "Hz", 1, 60},     {"2.0 S DB", true, 'S', "DB", "GHz", 1e9, 50},
    {"2.0 Y RI", true, 'Y', "RI", "kHz", 1e3, 50},  {"2.0 Y MA", true, 'Y', "MA", "MHz", 1e6, 50},
    {"2.0 Y DB", true, 'Y', "DB", "Hz", 1, 50},     {"2.0 Z RI", true, 'Z', "RI", "GHz", 1e9, 50},
    {"2.0 Z MA", true, 'Z', "MA", "kHz", 1e3, 75},  {"2.0 Z DB", true, 'Z', "DB", "MHz", 1e6, 50},
};

// Version 1 files give Y and Z normalised to R, version 2.0 files in siemens
// and ohms; angles are in degrees.
std::string TouchstoneText(const Layout& layout, const std::vector<double>& hz,
                           const std::vector<Impedance>& z) {
    std::string text = "! written by the test: " + std::string(layout.name) + "\n";
    if (layout.version2) {
        text += "[Version] 2.0\n";
    }
    text += "# " + std::string(layout.unit) + " " + layout.parameter + " " + layout.format + " R " +
            Shortest(layout.reference) + "\n";
    if (layout.version2) {
        text += "[Number of Ports] 1\n[Number of Frequencies] " + std::to_string(hz.size()) +
                "\n[Network Data]\n";
    }
    const double r = layout.reference;
    for (std::size_t i = 0; i < hz.size(); ++i) {
        Impedance value;
        switch (layout.parameter) {
            case 'S':
                value = (z[i] - r) / (z[i] + r);
                break;
            case 'Y':
                value = (layout.version2 ? 1.0 : r) / z[i];
                break;
            default:
                value = layout.version2 ? z[i] : z[i] / r;
                break;
        }
        const std::string format = layout.format;
        const double angle = std::arg(value) * 180 / std::numbers::pi;
        const double first = format == "RI"   ? value.real()
                             : format == "MA" ? std::abs(value)
                                              : 20 * std::log10(std::abs(value));
        const double second = format == "RI" ? value.imag() : angle;
        text += Shortest(hz[i] / layout.hzPerUnit) + " " + Shortest(first) + " " +
                Shortest(second) + "\n";
    }
    if (layout.version2) {
        text += "[End]\n";
    }
    return text;
}

struct Sweep {
    std::vector<double> hz;
    std::vector<Impedance> shorted;
    std::vector<Impedance> open;
};

Sweep Measure(const quil::test::RlgcLine& line, double startHz, double stepHz, int points) {
    Sweep s;
    for (int i = 0; i < points; ++i) {
        const double hz = startHz + stepHz * i;
        s.hz.push_back(hz);
        s.shorted.push_back(line.ShortCircuit(hz));
        s.open.push_back(line.OpenCircuit(hz));
    }
    return s;
}

bool RelativelyNear(double actual, double expected, double tolerance) {
    return std::abs(actual - expected) <= tolerance * std::abs(expected);
}

// Lines whose Zo, velocity factor and loss vary with frequency, saved in every
// layout: the characterisation read back from the files is the line's to
// about 1e-9, also from 144 MHz on, some forty half turns in.
TEST(CoaxSweepCommand, RecoversLinesFromEveryLayout) {
    const quil::test::RlgcLine line = quil::test::Cable(50, 0.66, 30.48, 0.155, 2e-4);
    const Sweep sweeps[] = {Measure(line, 1e6, 0.5e6, 60), Measure(line, 144e6, 0.5e6, 9)};
    for (const Layout& layout : kLayouts) {
        for (const Sweep& sweep : sweeps) {
            SCOPED_TRACE(std::string(layout.name) + " from " + Shortest(sweep.hz[0]) + " Hz");
            const TempFile shorted("short.s1p", TouchstoneText(layout, sweep.hz, sweep.shorted));
            const TempFile open("open.s1p", TouchstoneText(layout, sweep.hz, sweep.open));
            const Outcome run = QuilCalc("coax-sweep --short " + shorted.Path() + " --open " +
                                         open.Path() + " --lengthMetres 30.48 --json");
            ASSERT_EQ(run.status, 0) << run.err;
            const auto json = nlohmann::json::parse(run.out);
            ASSERT_EQ(json["points"].size(), sweep.hz.size());
            for (const auto& point : json["points"]) {
                const double hz = point["frequencyHz"].get<double>();
                const Impedance zo(point["zo"]["real"].get<double>(),
                                   point["zo"]["imaginary"].get<double>());
                EXPECT_LE(std::abs(zo - line.Zo(hz)), 1e-9 * std::abs(line.Zo(hz))) << hz;
                EXPECT_PRED3(RelativelyNear, point["velocityFactor"].get<double>(),
                             line.VelocityFactor(hz), 1e-9);
                EXPECT_PRED3(RelativelyNear, point["lossDb"].get<double>(), line.LossDb(hz), 1e-9);
                EXPECT_EQ(point["halfTurns"].get<int>(),
                          static_cast<int>(std::floor(line.ElectricalLengthDegrees(hz) / 180)));
            }
        }
    }
}

quil::CoaxSweepResult ExampleResult(double lengthMetres) {
    const quil::TouchstoneResult shorted = quil::ReadTouchstoneFile(kExampleShort);
    const quil::TouchstoneResult open = quil::ReadTouchstoneFile(kExampleOpen);
    EXPECT_EQ(shorted.error.English() + open.error.English(), "");
    return quil::CharacteriseCoaxSweep(quil::ViewOf(shorted.sweep), quil::ViewOf(open.sweep),
                                       lengthMetres);
}

std::vector<std::string> Split(const std::string& text, char separator) {
    std::vector<std::string> parts;
    std::stringstream stream(text);
    for (std::string part; std::getline(stream, part, separator);) {
        parts.push_back(part);
    }
    return parts;
}

// Each number is the shortest text that reads back as the library's double.
TEST(CoaxSweepCommand, CsvHasTheHeaderAndOneRowOfShortestNumbersPerPoint) {
    const Outcome run = QuilCalc(kExampleArguments + " --csv");
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.err, "");
    const std::vector<std::string> lines = Split(run.out, '\n');
    ASSERT_EQ(lines.size(), 10u);
    EXPECT_EQ(lines[0],
              "frequency_mhz,zo_real,zo_imag,zo_magnitude,zo_angle_deg,velocity_factor,loss_db,"
              "half_turns,loss_db_per_100ft,loss_db_per_100m,zo_uncertainty_ohms");
    const quil::CoaxSweepResult r = ExampleResult(30.48);
    ASSERT_EQ(r.points.size(), 9u);
    for (std::size_t i = 0; i < r.points.size(); ++i) {
        const quil::CoaxSweepPoint& p = r.points[i];
        const std::vector<std::string> expected = {
            Shortest(p.frequencyHz / 1e6),
            Shortest(p.zo.real()),
            Shortest(p.zo.imag()),
            Shortest(std::abs(p.zo)),
            Shortest(std::arg(p.zo) * quil::kDegreesPerRadian),
            Shortest(p.velocityFactor),
            Shortest(p.lossDb),
            std::to_string(p.halfTurns),
            Shortest(p.lossDbPer100Feet),
            Shortest(p.lossDbPer100Metres),
            Shortest(p.zoUncertaintyOhms)};
        EXPECT_EQ(Split(lines[i + 1], ','), expected) << lines[i + 1];
    }
    EXPECT_EQ(lines[1].substr(0, 4), "144,");
}

TEST(CoaxSweepCommand, JsonHoldsTheLengthThePointsAndASummary) {
    const Outcome run = QuilCalc(kExampleArguments + " --json");
    ASSERT_EQ(run.status, 0) << run.err;
    const auto json = nlohmann::json::parse(run.out);
    const quil::CoaxSweepResult r = ExampleResult(30.48);
    EXPECT_EQ(json["lengthMetres"].get<double>(), 30.48);
    ASSERT_EQ(json["points"].size(), r.points.size());
    for (std::size_t i = 0; i < r.points.size(); ++i) {
        const auto& point = json["points"][i];
        const quil::CoaxSweepPoint& p = r.points[i];
        EXPECT_EQ(point["frequencyHz"].get<double>(), p.frequencyHz);
        EXPECT_EQ(point["zo"]["real"].get<double>(), p.zo.real());
        EXPECT_EQ(point["zo"]["imaginary"].get<double>(), p.zo.imag());
        EXPECT_EQ(point["zo"]["magnitude"].get<double>(), std::abs(p.zo));
        EXPECT_EQ(point["zo"]["angle"].get<double>(), std::arg(p.zo) * quil::kDegreesPerRadian);
        EXPECT_EQ(point["lossDb"].get<double>(), p.lossDb);
        EXPECT_EQ(point["thetaDegrees"].get<double>(), p.thetaDegrees);
        EXPECT_EQ(point["halfTurns"].get<std::int64_t>(), p.halfTurns);
        EXPECT_EQ(point["electricalLengthDegrees"].get<double>(), p.electricalLengthDegrees);
        EXPECT_EQ(point["velocityFactor"].get<double>(), p.velocityFactor);
        EXPECT_EQ(point["velocityFactorInvalid"].get<bool>(), false);
        EXPECT_EQ(point["lossDbPer100Feet"].get<double>(), p.lossDbPer100Feet);
        EXPECT_EQ(point["lossDbPer100Metres"].get<double>(), p.lossDbPer100Metres);
        EXPECT_EQ(point["zoUncertaintyOhms"].get<double>(), p.zoUncertaintyOhms);
    }
    const auto& summary = json["summary"];
    EXPECT_EQ(summary["points"].get<std::size_t>(), 9u);
    EXPECT_EQ(summary["firstFrequencyHz"].get<double>(), 144e6);
    EXPECT_EQ(summary["lastFrequencyHz"].get<double>(), 148e6);
    EXPECT_EQ(summary["velocityFactor"].get<double>(), r.summary.velocityFactor);
    EXPECT_NEAR(summary["velocityFactor"].get<double>(), 0.66, 1e-4);
    EXPECT_EQ(summary["interceptDegrees"].get<double>(), r.summary.interceptDegrees);
    EXPECT_EQ(summary["invalidPoints"].get<std::size_t>(), 0u);

    const quil::CableModel& m = r.model;
    ASSERT_TRUE(m.Fitted()) << m.note.English();
    const auto& model = summary["model"];
    EXPECT_EQ(model["lossSqrtDb"].get<double>(), m.lossSqrtDb);
    EXPECT_EQ(model["lossLinearDb"].get<double>(), m.lossLinearDb);
    EXPECT_EQ(model["lossRmsResidualDb"].get<double>(), m.lossRmsResidualDb);
    EXPECT_EQ(model["zoHighFrequency"]["real"].get<double>(), m.zoHighFrequency.real());
    EXPECT_EQ(model["zoHighFrequency"]["imaginary"].get<double>(), m.zoHighFrequency.imag());
    EXPECT_EQ(model["zoSkin"]["real"].get<double>(), m.zoSkin.real());
    EXPECT_EQ(model["zoSkin"]["imaginary"].get<double>(), m.zoSkin.imag());
    EXPECT_EQ(model["zoRmsResidualOhms"].get<double>(), m.zoRmsResidualOhms);
    EXPECT_EQ(model["middleFrequencyHz"].get<double>(), 146e6);
    EXPECT_EQ(model["zoMiddle"]["real"].get<double>(), m.zoMiddle.real());
    EXPECT_EQ(model["reflectionUncertainty"].get<double>(), 0.01);
    for (const auto& [name, table] : {std::pair{"lossPer100Feet", &m.lossPer100Feet},
                                      std::pair{"lossPer100Metres", &m.lossPer100Metres}}) {
        SCOPED_TRACE(name);
        ASSERT_EQ(model[name].size(), 2u);
        for (std::size_t i = 0; i < 2; ++i) {
            EXPECT_EQ(model[name][i]["frequencyHz"].get<double>(), (*table)[i].frequencyHz);
            EXPECT_EQ(model[name][i]["lossDb"].get<double>(), (*table)[i].lossDb);
        }
    }
    EXPECT_FALSE(summary.contains("modelNote"));
}

// The reflection uncertainty given is the one each point's Zo uncertainty
// and the model's weights are taken for.
TEST(CoaxSweepCommand, TakesTheReflectionUncertaintyGiven) {
    const Outcome run = QuilCalc(kExampleArguments + " --reflection-uncertainty 0.002 --json");
    ASSERT_EQ(run.status, 0) << run.err;
    const auto json = nlohmann::json::parse(run.out);
    const quil::TouchstoneResult shorted = quil::ReadTouchstoneFile(kExampleShort);
    const quil::TouchstoneResult open = quil::ReadTouchstoneFile(kExampleOpen);
    const quil::CoaxSweepResult r = quil::CharacteriseCoaxSweep(
        quil::ViewOf(shorted.sweep), quil::ViewOf(open.sweep), 30.48, 0.002);
    const quil::CoaxSweepResult byDefault = ExampleResult(30.48);
    ASSERT_EQ(json["points"].size(), r.points.size());
    for (std::size_t i = 0; i < r.points.size(); ++i) {
        const double u = json["points"][i]["zoUncertaintyOhms"].get<double>();
        EXPECT_EQ(u, r.points[i].zoUncertaintyOhms);
        EXPECT_NEAR(u, byDefault.points[i].zoUncertaintyOhms / 5, 1e-12);
    }
    EXPECT_EQ(json["summary"]["model"]["reflectionUncertainty"].get<double>(), 0.002);
}

// Two points are too few for the cable model: a note, in each output, and
// the points all the same.
TEST(CoaxSweepCommand, SaysWhyThereIsNoCableModel) {
    const TempFile shorted("short.s1p", "# MHz Z RI R 50\n144 1 2\n145 1 3\n");
    const TempFile open("open.s1p", "# MHz Z RI R 50\n144 900 -2500\n145 800 -2400\n");
    const std::string files =
        "coax-sweep --short " + shorted.Path() + " --open " + open.Path() + " --lengthMetres 1";
    const std::string note =
        "no cable model: fewer than 3 points have a finite loss, Zo and uncertainty";
    const Outcome table = QuilCalc(files);
    EXPECT_NE(table.out.find("\n\nNo cable model: fewer than 3 points"), std::string::npos)
        << table.out;
    const Outcome json = QuilCalc(files + " --json");
    const auto summary = nlohmann::json::parse(json.out)["summary"];
    EXPECT_TRUE(summary["model"].is_null());
    EXPECT_EQ(summary["modelNote"].get<std::string>(), note);
    const Outcome csv = QuilCalc(files + " --csv");
    EXPECT_EQ(Split(csv.out, '\n').size(), 3u);
    for (const Outcome* run : {&table, &json, &csv}) {
        EXPECT_NE(run->status, 2) << run->err;
    }
    EXPECT_EQ(csv.err.substr(0, note.size() + 1), note + "\n");
}

// The table of the README's example.
TEST(CoaxSweepCommand, PrintsATableForATerminal) {
    const Outcome run = QuilCalc(kExampleArguments);
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.err, "");
    EXPECT_EQ(
        run.out,
        "Frequency MHz  Zo re  Zo im  Zo |Z|  Zo angle  Velocity factor  Loss dB  Half turns  "
        "dB/100 ft  dB/100 m  Zo +/- ohms\n"
        "   144.000000  50.00  -0.20   50.00     -0.23           0.6600    5.045          44  "
        "    5.045    16.553        0.984\n"
        "   144.500000  50.00  -0.20   50.00     -0.23           0.6600    5.054          44  "
        "    5.054    16.582        1.104\n"
        "   145.000000  50.00  -0.20   50.00     -0.23           0.6600    5.063          44  "
        "    5.063    16.612        0.945\n"
        "   145.500000  50.00  -0.20   50.00     -0.23           0.6600    5.072          44  "
        "    5.072    16.641        0.946\n"
        "   146.000000  50.00  -0.20   50.00     -0.23           0.6600    5.081          44  "
        "    5.081    16.670        1.103\n"
        "   146.500000  50.00  -0.20   50.00     -0.23           0.6600    5.090          45  "
        "    5.090    16.699        0.983\n"
        "   147.000000  50.00  -0.20   50.00     -0.22           0.6600    5.099          45  "
        "    5.099    16.729        0.922\n"
        "   147.500000  50.00  -0.20   50.00     -0.22           0.6600    5.108          45  "
        "    5.108    16.758        1.076\n"
        "   148.000000  50.00  -0.20   50.00     -0.22           0.6600    5.117          45  "
        "    5.117    16.787        1.028\n"
        "\n"
        "9 points from 144 MHz to 148 MHz\n"
        "Velocity factor from the slope of the electrical length: 0.6600\n"
        "\n"
        "Cable model, each point weighted by 1 / (its Zo uncertainty)^2 for a reflection "
        "uncertainty of 0.01:\n"
        "  Loss of the 30.48 m measured: 0.410346 dB x sqrt(f / 1 MHz) + 0.000841254 dB x "
        "(f / 1 MHz); weighted RMS residual 0.0000 dB\n"
        "  Zo: (50.000 + j0.005) + (0.010 - j2.440) / sqrt(f / 1 MHz) ohms; weighted RMS "
        "residual 0.000 ohms\n"
        "  Zo at high frequency: 50.00 ohms at 0.01 degrees\n"
        "  Zo at 146 MHz: 50.00 ohms at -0.23 degrees\n"
        "\n"
        "Frequency MHz  Loss dB/100 ft  Loss dB/100 m\n"
        "   144.000000           5.045         16.553\n"
        "   148.000000           5.117         16.787\n");
}

// Said to be 160 ft, the cable would be faster than light at every point.
TEST(CoaxSweepCommand, PrintsButFailsWhenAVelocityFactorIsAboveOne) {
    const Outcome table = QuilCalc("coax-sweep --short " + kExampleShort + " --open " +
                                   kExampleOpen + " --lengthFeet 160");
    EXPECT_EQ(table.status, 1);
    EXPECT_EQ(
        table.err,
        "Error -  A value of VF > 1.0 is impossible! (9 of 9 points, the first at 144 MHz)\n");
    EXPECT_NE(table.out.find("Invalid"), std::string::npos) << table.out;
    const Outcome csv = QuilCalc("coax-sweep --short " + kExampleShort + " --open " + kExampleOpen +
                                 " --lengthMetres 48.768 --csv");
    EXPECT_EQ(csv.status, 1);
    EXPECT_EQ(Split(csv.out, '\n').size(), 10u);
}

// Readings conjugated run the electrical length backwards, to velocity
// factors below 0, which are flagged as those above 1 are, with a message of
// their own.
TEST(CoaxSweepCommand, PrintsButFailsWhenAVelocityFactorIsNotAboveZero) {
    const quil::test::RlgcLine line = quil::test::Cable(50, 0.66, 30.48, 0.155, 2e-4);
    Sweep sweep = Measure(line, 1e6, 0.5e6, 20);
    for (Impedance& z : sweep.shorted) z = std::conj(z);
    for (Impedance& z : sweep.open) z = std::conj(z);
    const TempFile shorted("short.s1p", TouchstoneText(kLayouts[6], sweep.hz, sweep.shorted));
    const TempFile open("open.s1p", TouchstoneText(kLayouts[6], sweep.hz, sweep.open));
    const Outcome run = QuilCalc("coax-sweep --short " + shorted.Path() + " --open " + open.Path() +
                                 " --lengthMetres 30.48");
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err,
              "Error -  A velocity factor of 0 or below is impossible! (20 of 20 points, the first "
              "at 1 MHz)\n");
    EXPECT_NE(run.out.find("Invalid"), std::string::npos) << run.out;
}

struct Refusal {
    const char* name;
    std::string arguments;
    std::string message;  // the start of standard error
};

TEST(CoaxSweepCommand, RefusesWithAMessageAndNothingOnStandardOutput) {
    const TempFile malformed("malformed.s1p", "# MHz S RI R 50\n144 0.1 0.2\n144.5 0.1 O.2\n");
    const TempFile elsewhere("elsewhere.s1p", "# MHz Z RI R 50\n144 1 2\n145 1 2\n");
    const TempFile single("single.s1p", "# MHz S RI R 50\n144 0.1 0.2\n");
    const std::string both = " --short " + kExampleShort + " --open " + kExampleOpen;
    const Refusal refusals[] = {
        {"malformed file",
         "coax-sweep --short " + kExampleShort + " --open " + malformed.Path() +
             " --lengthFeet 100",
         malformed.Path() + ":3: \"O.2\" is not a number\n"},
        {"missing file",
         "coax-sweep --short /nonexistent/short.s1p --open " + kExampleOpen + " --lengthFeet 100",
         "/nonexistent/short.s1p: cannot open: No such file or directory\n"},
        {"frequencies differ",
         "coax-sweep --short " + kExampleShort + " --open " + elsewhere.Path() +
             " --lengthFeet 100",
         "the short-circuit and open-circuit sweeps differ at point 2: 144.5 MHz and 145 MHz\n"},
        {"one point",
         "coax-sweep --short " + single.Path() + " --open " + single.Path() + " --lengthFeet 100",
         "the short-circuit sweep has only 1 point; at least 2 are needed\n"},
        {"zero length", "coax-sweep" + both + " --lengthFeet 0",
         "the cable length must be positive and finite\n"},
        {"negative length", "coax-sweep" + both + " --lengthMetres=-30",
         "the cable length must be positive and finite\n"},
        {"step too wide for the length", "coax-sweep" + both + " --lengthFeet 500",
         "the step of 0.5 MHz from point 1 (144 MHz) to point 2 (144.5 MHz) is too wide to "
         "follow the electrical length; on this length the widest step that can be followed is "
         "0.4917 MHz\n"},
        {"length not a number", "coax-sweep" + both + " --lengthFeet 100ft",
         "--lengthFeet: \"100ft\" is not a number"},
        {"no length", "coax-sweep" + both, "Exactly 1 option from [--lengthFeet,--lengthMetres]"},
        {"two lengths", "coax-sweep" + both + " --lengthFeet 100 --lengthMetres 30.48",
         "Exactly 1 option from [--lengthFeet,--lengthMetres]"},
        {"CSV and JSON", "coax-sweep" + both + " --lengthFeet 100 --csv --json",
         "--csv excludes --json"},
        {"no open file", "coax-sweep --short " + kExampleShort + " --lengthFeet 100",
         "--open is required"},
        {"the same file twice",
         "coax-sweep --short " + kExampleShort + " --open " + kExampleShort + " --lengthFeet 100",
         "the short- and open-circuit files hold the same readings\n"},
        {"reflection uncertainty of 1",
         "coax-sweep" + both + " --lengthFeet 100 --reflection-uncertainty 1",
         "the reflection uncertainty must be above 0 and below 1\n"},
        {"reflection uncertainty of 0",
         "coax-sweep" + both + " --lengthFeet 100 --reflection-uncertainty 0",
         "the reflection uncertainty must be above 0 and below 1\n"},
    };
    for (const auto& refusal : refusals) {
        SCOPED_TRACE(refusal.name);
        const Outcome run = QuilCalc(refusal.arguments);
        EXPECT_EQ(run.status, 2);
        EXPECT_EQ(run.out, "");
        EXPECT_EQ(run.err.substr(0, refusal.message.size()), refusal.message) << run.err;
    }
}

TEST(CoaxSweepCommand, SaysSoWhenTheResultsCannotBeWritten) {
    const std::string base = testing::TempDir() + "quil_sweep_full_" + std::to_string(getpid());
    const std::string command = std::string(QUIL_CALC_PATH) + " " + kExampleArguments +
                                " --csv >/dev/full 2>" + base + ".err";
    const int raw = std::system(command.c_str());
    ASSERT_TRUE(WIFEXITED(raw));
    EXPECT_EQ(WEXITSTATUS(raw), 2);
    EXPECT_EQ(quil::test::ReadFile(base + ".err"),
              "quil-calc: cannot write the results: No space left on device\n");
    std::remove((base + ".err").c_str());
}

TEST(CoaxSweepCommand, HelpNamesTheOptions) {
    const Outcome run = QuilCalc("coax-sweep --help");
    EXPECT_EQ(run.status, 0);
    for (const char* text :
         {"--short FILE", "--open FILE", "--lengthFeet FEET", "--lengthMetres METRES", "--csv",
          "--json", "--reflection-uncertainty U"}) {
        EXPECT_NE(run.out.find(text), std::string::npos) << text;
    }
}

// Branches that vary with frequency: a resistor in series with an inductor,
// one with a capacitor, and a resistor alone.
struct Branches {
    Impedance zab, zbc, zac;
};

Branches BranchesAt(double hz) {
    const double omega = 2 * std::numbers::pi * hz;
    return {{100, omega * 2e-6}, {20, -1 / (omega * 100e-12)}, {330, 0}};
}

Impedance Parallel(Impedance p, Impedance q) { return p * q / (p + q); }

// Z1 = Zab || Zac, Z2 = Zab || Zbc, Z3 = Zac || Zbc, saved as S-parameters,
// give the branches back.
TEST(LoadSweepCommand, RecoversTheBranchesAtEachPoint) {
    std::vector<double> hz;
    std::vector<Impedance> z[3];
    for (int i = 0; i < 50; ++i) {
        hz.push_back(1e6 + 0.5e6 * i);
        const Branches b = BranchesAt(hz.back());
        z[0].push_back(Parallel(b.zab, b.zac));
        z[1].push_back(Parallel(b.zab, b.zbc));
        z[2].push_back(Parallel(b.zac, b.zbc));
    }
    const TempFile z1("z1.s1p", TouchstoneText(kLayouts[0], hz, z[0]));
    const TempFile z2("z2.s1p", TouchstoneText(kLayouts[9], hz, z[1]));
    const TempFile z3("z3.s1p", TouchstoneText(kLayouts[16], hz, z[2]));
    const std::string files =
        "load-sweep --z1 " + z1.Path() + " --z2 " + z2.Path() + " --z3 " + z3.Path();

    const Outcome csv = QuilCalc(files + " --csv");
    ASSERT_EQ(csv.status, 0) << csv.err;
    const std::vector<std::string> lines = Split(csv.out, '\n');
    ASSERT_EQ(lines.size(), hz.size() + 1);
    EXPECT_EQ(lines[0],
              "frequency_mhz,zab_real,zab_imag,zbc_real,zbc_imag,zac_real,zac_imag,znet_real,"
              "znet_imag");
    const Outcome json = QuilCalc(files + " --json");
    ASSERT_EQ(json.status, 0) << json.err;
    const auto points = nlohmann::json::parse(json.out)["points"];
    ASSERT_EQ(points.size(), hz.size());
    for (std::size_t i = 0; i < hz.size(); ++i) {
        SCOPED_TRACE(lines[i + 1]);
        std::vector<double> row;
        for (const std::string& field : Split(lines[i + 1], ',')) {
            row.push_back(std::stod(field));
        }
        ASSERT_EQ(row.size(), 9u);
        EXPECT_NEAR(row[0], hz[i] / 1e6, 1e-12);
        const Branches b = BranchesAt(hz[i]);
        const Impedance expected[] = {b.zab, b.zbc, b.zac, Parallel(b.zab, b.zbc + b.zac)};
        const char* names[] = {"zab", "zbc", "zac", "znet"};
        for (std::size_t k = 0; k < 4; ++k) {
            const Impedance fromCsv(row[1 + 2 * k], row[2 + 2 * k]);
            EXPECT_LE(std::abs(fromCsv - expected[k]), 1e-9 * std::abs(expected[k])) << names[k];
            const Impedance fromJson(points[i][names[k]]["real"].get<double>(),
                                     points[i][names[k]]["imaginary"].get<double>());
            EXPECT_EQ(fromJson, fromCsv) << names[k];
        }
    }

    const Outcome table = QuilCalc(files);
    ASSERT_EQ(table.status, 0) << table.err;
    const std::vector<std::string> tableLines = Split(table.out, '\n');
    // The rows, a blank line, a title and a line for each branch and the net.
    ASSERT_EQ(tableLines.size(), hz.size() + 1 + 6);
    EXPECT_EQ(tableLines[0],
              "Frequency MHz  Zab re  Zab im  Zbc re    Zbc im  Zac re  Zac im  Net re  Net im");
    for (std::size_t i = 0; i <= hz.size(); ++i) {
        EXPECT_EQ(tableLines[i].size(), tableLines[0].size()) << tableLines[i];
    }
    EXPECT_EQ(tableLines[hz.size() + 1], "");
    EXPECT_EQ(tableLines[hz.size() + 2], "Circuit models fitted to 50 points:");
    EXPECT_EQ(tableLines[hz.size() + 3].substr(0, 30), "Zab  series R-L  100.0 ohm + 2");
    EXPECT_EQ(tableLines[hz.size() + 5].substr(0, 7), "Zac  R ");
    EXPECT_NE(tableLines[hz.size() + 5].find(" 330.0 ohm "), std::string::npos)
        << tableLines[hz.size() + 5];
    EXPECT_NE(tableLines[hz.size() + 5].find("  RMS residual 0 ohm"), std::string::npos)
        << tableLines[hz.size() + 5];
}

const std::string kLoadFiles = " --z1 " + kExamples + "/load-z1.s1p --z2 " + kExamples +
                               "/load-z2.s1p --z3 " + kExamples + "/load-z3.s1p";

// The README's example: Zab = 10 ohms + 1 uH, Zbc = 2 ohms + 100 pF and
// Zac = 1 kohm || 20 pF, from 3 to 30 MHz.
TEST(LoadSweepCommand, PrintsTheExampleWithItsCircuitModels) {
    const Outcome run = QuilCalc("load-sweep" + kLoadFiles);
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.err, "");
    EXPECT_EQ(run.out,
              "Frequency MHz  Zab re  Zab im  Zbc re   Zbc im  Zac re   Zac im  Net re  Net im\n"
              "     3.000000   10.00   18.85    2.00  -530.52  875.56  -330.08   10.36   18.77\n"
              "     6.000000   10.00   37.70    2.00  -265.26  637.56  -480.71   11.51   38.18\n"
              "     9.000000   10.00   56.55    2.00  -176.84  438.77  -496.24   13.59   58.95\n"
              "    12.000000   10.00   75.40    2.00  -132.63  305.44  -460.59   16.92   81.94\n"
              "    15.000000   10.00   94.25    2.00  -106.10  219.63  -414.00   22.07  108.30\n"
              "    18.000000   10.00  113.10    2.00   -88.42  163.49  -369.82   30.06  139.67\n"
              "    21.000000   10.00  131.95    2.00   -75.79  125.57  -331.36   42.83  178.44\n"
              "    24.000000   10.00  150.80    2.00   -66.31   99.05  -298.73   64.27  228.34\n"
              "    27.000000   10.00  169.65    2.00   -58.95   79.92  -271.18  103.00  295.09\n"
              "    30.000000   10.00  188.50    2.00   -53.05   65.74  -247.82  180.20  386.04\n"
              "\n"
              "Circuit models fitted to 10 points:\n"
              "Zab  series R-L      10.00 ohm + 1.000 uH                RMS residual 0 ohm\n"
              "Zbc  series R-C      2.000 ohm + 100.0 pF                RMS residual 0 ohm\n"
              "Zac  parallel R-C    1.000 kohm || 20.00 pF              RMS residual 0 ohm\n"
              "Net  R-L parallel C  (25.58 ohm + 905.5 nH) || 19.20 pF  RMS residual 16.1 ohm, "
              "resonance 37.91 MHz\n");
}

TEST(LoadSweepCommand, JsonHoldsTheModelsOfEachBranchAndTheNet) {
    const Outcome run = QuilCalc("load-sweep" + kLoadFiles + " --json");
    ASSERT_EQ(run.status, 0) << run.err;
    const auto json = nlohmann::json::parse(run.out);
    EXPECT_EQ(json["points"].size(), 10u);
    EXPECT_EQ(json["unsolvedPoints"].get<int>(), 0);
    const auto& models = json["models"];
    struct Expected {
        const char* name;
        const char* circuit;
        double r, l, c;  // 0: the circuit has none
    };
    const Expected expected[] = {
        {"zab", "series R-L", 10, 1e-6, 0},
        {"zbc", "series R-C", 2, 0, 100e-12},
        {"zac", "parallel R-C", 1e3, 0, 20e-12},
    };
    for (const Expected& e : expected) {
        SCOPED_TRACE(e.name);
        const auto& m = models[e.name];
        EXPECT_EQ(m["circuit"], e.circuit);
        EXPECT_PRED3(RelativelyNear, m["resistanceOhms"].get<double>(), e.r, 1e-9);
        EXPECT_EQ(m.contains("inductanceHenries"), e.l != 0);
        EXPECT_EQ(m.contains("capacitanceFarads"), e.c != 0);
        if (e.l != 0) {
            EXPECT_PRED3(RelativelyNear, m["inductanceHenries"].get<double>(), e.l, 1e-9);
        }
        if (e.c != 0) {
            EXPECT_PRED3(RelativelyNear, m["capacitanceFarads"].get<double>(), e.c, 1e-9);
        }
        EXPECT_LT(m["rmsResidualOhms"].get<double>(), 1e-9);
        EXPECT_FALSE(m.contains("resonanceHz"));
        EXPECT_EQ(m["pointsFitted"].get<int>(), 10);
    }
    const auto& net = models["net"];
    EXPECT_EQ(net["circuit"], "R-L parallel C");
    EXPECT_GT(net["rmsResidualOhms"].get<double>(), 1);
    EXPECT_NEAR(net["resonanceHz"].get<double>(), 37.91e6, 0.01e6);
}

// All three impedances zero at 2 MHz: the point is printed as it comes out,
// counted, left out of the models and flagged with status 1.
TEST(LoadSweepCommand, FlagsPointsThatCannotBeSolved) {
    const std::string points = "1 10 5\n2 0 0\n3 12 5\n4 13 5\n";
    const TempFile z1("z1.s1p", "# MHz Z RI R 1\n" + points);
    const TempFile z2("z2.s1p", "# MHz Z RI R 1\n" + points);
    const TempFile z3("z3.s1p", "# MHz Z RI R 1\n" + points);
    const std::string files =
        "load-sweep --z1 " + z1.Path() + " --z2 " + z2.Path() + " --z3 " + z3.Path();
    const std::string message =
        "The load cannot be solved where the impedances give a zero divisor (1 of 4 points, the "
        "first at 2 MHz)\n";
    for (const char* format : {"", " --csv", " --json"}) {
        SCOPED_TRACE(format);
        const Outcome run = QuilCalc(files + format);
        EXPECT_EQ(run.status, 1);
        EXPECT_EQ(run.err, message);
        if (std::string(format) != " --json") {
            EXPECT_NE(run.out.find("nan"), std::string::npos) << run.out;
        } else {
            const auto json = nlohmann::json::parse(run.out);
            EXPECT_EQ(json["unsolvedPoints"].get<int>(), 1);
            EXPECT_TRUE(json["points"][1]["zab"]["real"].is_null());
            EXPECT_EQ(json["models"]["zab"]["pointsFitted"].get<int>(), 3);
        }
    }
}

TEST(LoadSweepCommand, RefusesSweepsThatDoNotShareTheirFrequencies) {
    const TempFile elsewhere("elsewhere.s1p", "# MHz Z RI R 50\n144 1 2\n145 1 2\n");
    const TempFile fewer("fewer.s1p", "# MHz Z RI R 50\n144 1 2\n");
    const std::string examples = " --z1 " + kExampleShort + " --z2 " + kExampleOpen;
    const Refusal refusals[] = {
        {"Z3 elsewhere", "load-sweep" + examples + " --z3 " + elsewhere.Path(),
         "the Z1 and Z3 sweeps differ at point 2: 144.5 MHz and 145 MHz\n"},
        {"Z3 shorter", "load-sweep" + examples + " --z3 " + fewer.Path(),
         "the Z1 sweep has 9 points and the Z3 sweep 1; they must share their frequencies\n"},
        {"Z2 missing",
         "load-sweep --z1 " + kExampleShort + " --z2 /nonexistent.s1p --z3 " + kExampleOpen,
         "/nonexistent.s1p: cannot open: No such file or directory\n"},
        {"no Z3", "load-sweep" + examples, "--z3 is required"},
    };
    for (const auto& refusal : refusals) {
        SCOPED_TRACE(refusal.name);
        const Outcome run = QuilCalc(refusal.arguments);
        EXPECT_EQ(run.status, 2);
        EXPECT_EQ(run.out, "");
        EXPECT_EQ(run.err.substr(0, refusal.message.size()), refusal.message) << run.err;
    }
}

}  // namespace
