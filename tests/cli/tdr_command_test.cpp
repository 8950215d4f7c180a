// quil-calc tdr run as a user runs it, on Touchstone files of cables written
// here: what it prints is the time domain's own, and it refuses and fails as
// the other sweep commands do.

#include <sys/wait.h>
#include <unistd.h>

#include <charconv>
#include <cmath>
#include <complex>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "calc/time_domain.h"
#include "tests/cli/quil_calc_runner.h"
#include "tests/support/rlgc_line.h"
#include "touchstone/touchstone.h"

namespace {

using quil::test::Outcome;
using quil::test::QuilCalc;
using Complex = std::complex<double>;

// Metres in one foot, exactly. It builds the 100 ft and 40 ft lines below and turns metres back
// into feet when the JSON values are checked.
constexpr double kFoot = 0.3048;

// Without a format or precision, std::to_chars writes the fewest digits that read back as the same
// double, whatever the locale. The text is not null-terminated, so the string is built from the
// start and the end pointer. The longest such text of a double fits well within 32 characters.
std::string Shortest(double value) {
    char text[32];
    const auto written = std::to_chars(text, text + sizeof text, value);
    return std::string(text, written.ptr);
}

// A Touchstone file of S against 50 ohms in the temporary folder, named for
// this process and test; removed at the end of the test.
class SweepFile {
public:
    // The path holds the process id and the test's name, so two files made in one test need
    // different names. Each impedance becomes the reflection (z - 50) / (z + 50), so 75 ohms is
    // written as 0.2. The stream closes when the constructor ends, so the whole file is on disk
    // before quil-calc is started on it.
    SweepFile(const std::string& name, double firstHz, double stepHz, int points,
              Complex (*impedance)(double hz))
        : m_path(testing::TempDir() + "quil_tdr_" + std::to_string(getpid()) + "_" +
                 testing::UnitTest::GetInstance()->current_test_info()->name() + "_" + name +
                 ".s1p") {
        std::ofstream file(m_path, std::ios::binary);
        file << "# Hz S RI R 50\n";
        for (int i = 0; i < points; ++i) {
            const double hz = firstHz + stepHz * i;
            const Complex z = impedance(hz);
            const Complex rho = (z - 50.0) / (z + 50.0);
            file << Shortest(hz) << ' ' << Shortest(rho.real()) << ' ' << Shortest(rho.imag())
                 << '\n';
        }
    }
    ~SweepFile() { std::remove(m_path.c_str()); }
    // A copy would hold the same path, and the first of the two to be destroyed would delete the
    // file under the other.
    SweepFile(const SweepFile&) = delete;
    SweepFile& operator=(const SweepFile&) = delete;
    const std::string& Path() const { return m_path; }

private:
    std::string m_path;
};

// The length is in metres, and its 100 ft and the factor 0.66 are what the JSON test passes as
// --lengthFeet and expects back as velocityFactor. Change them together.
const quil::test::RlgcLine kCable = quil::test::Cable(50, 0.66, 100 * kFoot, 0, 0);
const quil::test::RlgcLine kSeventyFive = quil::test::Cable(75, 0.66, 40 * kFoot, 0, 0);

// Plain functions, because SweepFile takes a function pointer and the sweeps are methods of a
// particular line.
Complex Open(double hz) { return kCable.OpenCircuit(hz); }
Complex Short(double hz) { return kCable.ShortCircuit(hz); }
// 40 ft of 75-ohm line into 50 ohms.
Complex SeventyFiveIntoFifty(double hz) {
    // Input impedance of a line ended in 50 ohms. Where the line is very short against the
    // wavelength, t is near 0 and the result is near 50; where t grows without bound, as at a
    // quarter wave, it tends to 75 * 75 / 50 = 112.5 ohms.
    const Complex zo = kSeventyFive.Zo(hz);
    const Complex t = std::tanh(kSeventyFive.Gamma(hz) * kSeventyFive.lengthMetres);
    return zo * (50.0 + zo * t) / (zo + 50.0 * t);
}

std::vector<std::string> Split(const std::string& line, char separator) {
    std::vector<std::string> fields;
    std::stringstream stream(line);
    for (std::string field; std::getline(stream, field, separator);) {
        fields.push_back(field);
    }
    // std::getline reports no field after a final separator, so the last empty one is added here.
    // A band-pass row "t,f,m,i,," yields five fields from the loop and the sixth here, which
    // matches the six columns. An empty line gives no fields at all.
    if (!line.empty() && line.back() == separator) {
        fields.emplace_back();
    }
    return fields;
}

// Only the one final newline is dropped, as Split would otherwise add an empty line after it.
// Blank lines inside the text stay, and the table test counts on that when it looks for the one
// before the summary.
std::vector<std::string> Lines(const std::string& text) {
    return Split(text.ends_with('\n') ? text.substr(0, text.size() - 1) : text, '\n');
}

// Runs of spaces count as one separator, so the padding of the table's columns makes no empty
// words.
std::vector<std::string> Words(const std::string& line) {
    std::vector<std::string> words;
    std::istringstream stream(line);
    for (std::string word; stream >> word;) {
        words.push_back(word);
    }
    return words;
}

// The transform of the file as calc/ makes it.
quil::TimeDomainResult Expected(const std::string& path, quil::TimeDomainOptions options) {
    // The sweep is read back from the file rather than computed again, so this transform starts
    // from the same numbers as the command. That is what lets the tests compare results exactly
    // instead of within a tolerance.
    const quil::TouchstoneResult read = quil::ReadTouchstoneFile(path);
    // The function returns a value, so it can't use ASSERT, which returns from a void function. A
    // read error is recorded as a failure and the transform still runs.
    EXPECT_EQ(read.error.English(), "");
    const std::vector<Complex> rho = quil::ReflectionsOf(quil::ViewOf(read.sweep));
    return quil::TransformToTimeDomain({read.sweep.frequencyHz, rho, read.sweep.referenceOhms},
                                       options);
}

// Each row is the time domain's point in the shortest texts, step and
// impedance left empty in band-pass.
TEST(TdrCommand, CsvHasTheHeaderAndOneRowPerPointInBothModes) {
    // Starts at its own step, 0.5 MHz, so point k lies at k * 0.5 MHz, the grid low-pass needs.
    // The other sweep starts at 100 MHz, which is off that grid.
    const SweepFile harmonic("harmonic", 0.5e6, 0.5e6, 1000, SeventyFiveIntoFifty);
    const SweepFile offset("offset", 100e6, 0.5e6, 1001, Open);
    struct Case {
        const SweepFile* file;
        const char* options;
        quil::TimeDomainOptions expected;
    };
    const Case cases[] = {
        {&harmonic, "", {.velocityFactor = 0.66}},
        {&harmonic,
         " --window hann",
         {.window = quil::TimeDomainWindow::Hann, .velocityFactor = 0.66}},
        {&harmonic,
         " --mode bandpass",
         {.mode = quil::TimeDomainMode::BandPass, .velocityFactor = 0.66}},
        {&offset,
         " --window rectangular",
         {.window = quil::TimeDomainWindow::Rectangular, .velocityFactor = 0.66}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.options);
        const Outcome run = QuilCalc("tdr --file " + c.file->Path() + " --velocity-factor 0.66" +
                                     c.options + " --csv");
        ASSERT_EQ(run.status, 0) << run.err;
        EXPECT_EQ(run.err, "");
        const quil::TimeDomainResult r = Expected(c.file->Path(), c.expected);
        // Taken from the result, not the options: cases without --mode leave the choice to the
        // transform.
        const bool lowPass = r.mode == quil::TimeDomainMode::LowPass;
        const std::vector<std::string> lines = Lines(run.out);
        // An ASSERT, because the loop indexes lines by point number and would run past the end if
        // rows were lacking.
        ASSERT_EQ(lines.size(), r.points.size() + 1);
        EXPECT_EQ(lines[0], "time_ns,distance_feet,distance_metres,impulse,step,impedance_ohms");
        // Every 97th point is compared, rows 0, 97, 194 and so on, which samples the whole range
        // without checking each row.
        for (std::size_t i = 0; i < r.points.size(); i += 97) {
            const quil::TimeDomainPoint& p = r.points[i];
            const std::vector<std::string> want = {
                Shortest(p.timeSeconds * 1e9),   Shortest(p.distanceFeet),
                Shortest(p.distanceMetres),      Shortest(p.impulse),
                lowPass ? Shortest(p.step) : "", lowPass ? Shortest(p.impedanceOhms) : ""};
            ASSERT_EQ(Split(lines[i + 1], ','), want) << "row " << i;
        }
    }
}

// The pair's velocity factor, the settings, resolution and range, a note when
// the cable is longer than the range, and the points.
TEST(TdrCommand, JsonHoldsTheSettingsTheNotesAndThePoints) {
    const SweepFile shorted("short", 1e6, 1e6, 100, Short);
    const SweepFile open("open", 1e6, 1e6, 100, Open);
    const SweepFile coarse("coarse", 2e6, 2e6, 50, Open);
    // The short and open sweeps and the length from which the command works out the velocity
    // factor. The same pair serves both runs below; only the file given to --file changes.
    const std::string pair =
        " --short " + shorted.Path() + " --open " + open.Path() + " --lengthFeet 100 --json";

    const Outcome fine = QuilCalc("tdr --file " + open.Path() + pair);
    ASSERT_EQ(fine.status, 0) << fine.err;
    EXPECT_EQ(fine.err, "");
    const nlohmann::json j = nlohmann::json::parse(fine.out);
    EXPECT_EQ(j["mode"], "lowpass");
    EXPECT_EQ(j["window"], "kaiser");
    // The factor worked out from the pair may differ from 0.66 in its last digits. The expected
    // transform therefore takes the printed value, or the exact comparisons below could fail.
    const double factor = j["velocityFactor"];
    EXPECT_NEAR(factor, 0.66, 1e-9);
    const quil::TimeDomainResult r =
        Expected(open.Path(), {.velocityFactor = factor, .cableLengthMetres = 100 * kFoot});
    EXPECT_EQ(j["resolutionMetres"], r.resolutionMetres);
    EXPECT_EQ(j["resolutionFeet"], r.resolutionMetres / kFoot);
    EXPECT_EQ(j["rangeMetres"], r.rangeMetres);
    EXPECT_EQ(j["rangeFeet"], r.rangeMetres / kFoot);
    EXPECT_EQ(j["referenceOhms"], 50);
    // The sweep begins at 1 MHz and has no point at 0 Hz, so the value there has to be estimated.
    EXPECT_EQ(j["dcEstimated"], true);
    EXPECT_EQ(j["dcReflection"], r.dcReflection);
    // With 1 MHz steps the range is twice the 81 ft of 2 MHz steps, about 162 ft, so the 100 ft
    // cable fits and no note is due.
    EXPECT_TRUE(j["notes"].empty());
    ASSERT_EQ(j["points"].size(), r.points.size());
    const nlohmann::json& p = j["points"][300];
    EXPECT_EQ(p["time_ns"], r.points[300].timeSeconds * 1e9);
    EXPECT_EQ(p["distance_feet"], r.points[300].distanceFeet);
    EXPECT_EQ(p["distance_metres"], r.points[300].distanceMetres);
    EXPECT_EQ(p["impulse"], r.points[300].impulse);
    EXPECT_EQ(p["step"], r.points[300].step);
    EXPECT_EQ(p["impedance_ohms"], r.points[300].impedanceOhms);

    // 2 MHz steps reach 81 ft at 0.66: the open at 100 ft folds back.
    const Outcome folded = QuilCalc("tdr --file " + coarse.Path() + pair);
    ASSERT_EQ(folded.status, 0) << folded.err;
    // The range is c * 0.66 / (4 * 2 MHz) = 24.733 m, or 81.145 ft. Standard error carries this
    // text after "note: ", while the JSON array holds the text alone.
    const std::string note =
        "the cable, 100.000 ft (30.480 m), is longer than the range, 81.145 ft (24.733 m); "
        "reflections from beyond the range fold back into it";
    EXPECT_EQ(folded.err, "note: " + note + "\n");
    const nlohmann::json k = nlohmann::json::parse(folded.out);
    EXPECT_EQ(k["notes"], nlohmann::json::array({note}));

    const Outcome band =
        QuilCalc("tdr --file " + open.Path() + " --velocity-factor 0.66 --mode bandpass --json");
    ASSERT_EQ(band.status, 0) << band.err;
    const nlohmann::json b = nlohmann::json::parse(band.out);
    EXPECT_EQ(b["mode"], "bandpass");
    // What band-pass does not give is null in the JSON, where the CSV leaves the field empty.
    EXPECT_TRUE(b["dcReflection"].is_null());
    EXPECT_TRUE(b["points"][10]["step"].is_null());
    EXPECT_TRUE(b["points"][10]["impedance_ohms"].is_null());
}

// A two-port file of the same cable on port 2, port 1 a 50-ohm match: --port
// 2 reads it as the one-port file, to the byte; without --port, or with a
// port it has not, it is refused; a one-port file reads as always with --port 1.
TEST(TdrCommand, PortReadsOnePortOfATwoPortFile) {
    const SweepFile open("open", 0.5e6, 0.5e6, 400, SeventyFiveIntoFifty);
    const std::string twoPort =
        testing::TempDir() + "quil_tdr_" + std::to_string(getpid()) + "_two_port.s2p";
    {
        // The inner block closes the stream, so the file is complete before the first run reads
        // it.
        std::ofstream file(twoPort, std::ios::binary);
        file << "# Hz S RI R 50\n";
        for (int i = 0; i < 400; ++i) {
            // The same expression as in SweepFile, so both files hold identical digits and the
            // outputs can be compared byte for byte.
            const double hz = 0.5e6 + 0.5e6 * i;
            const Complex z = SeventyFiveIntoFifty(hz);
            const Complex rho = (z - 50.0) / (z + 50.0);
            // A two-port row holds S11, S21, S12, S22 as real and imaginary pairs. S11 is 0 and
            // the transfers are 0.5, so reading any entry but S22 would change the output.
            file << Shortest(hz) << " 0 0 0.5 0 0.5 0 " << Shortest(rho.real()) << ' '
                 << Shortest(rho.imag()) << '\n';
        }
    }
    const std::string tail = " --velocity-factor 0.66 --csv";
    const Outcome one = QuilCalc("tdr --file " + open.Path() + tail);
    ASSERT_EQ(one.status, 0) << one.err;
    const Outcome second = QuilCalc("tdr --file " + twoPort + " --port 2" + tail);
    ASSERT_EQ(second.status, 0) << second.err;
    EXPECT_EQ(second.out, one.out);
    EXPECT_EQ(second.err, "");
    const Outcome first = QuilCalc("tdr --file " + open.Path() + " --port 1" + tail);
    ASSERT_EQ(first.status, 0) << first.err;
    EXPECT_EQ(first.out, one.out);

    const Outcome none = QuilCalc("tdr --file " + twoPort + tail);
    EXPECT_EQ(none.status, 2);
    EXPECT_EQ(none.out, "");
    EXPECT_NE(none.err.find("--port K reads port K's reflection"), std::string::npos) << none.err;
    const Outcome beyond = QuilCalc("tdr --file " + twoPort + " --port 3" + tail);
    EXPECT_EQ(beyond.status, 2);
    EXPECT_NE(beyond.err.find("has no port 3"), std::string::npos) << beyond.err;
    const Outcome zero = QuilCalc("tdr --file " + twoPort + " --port 0" + tail);
    EXPECT_EQ(zero.status, 2);
    EXPECT_NE(zero.err.find("--port"), std::string::npos) << zero.err;
    std::remove(twoPort.c_str());
}

// The reader's notes on the file go to standard error as the other sweep
// commands write them and into --json, and change no exit status.
TEST(TdrCommand, WritesTheReadersNotes) {
    const std::string path =
        testing::TempDir() + "quil_tdr_" + std::to_string(getpid()) + "_commas.s1p";
    {
        std::ofstream file(path, std::ios::binary);
        file << "# Hz S RI R 50\n";
        for (int i = 1; i <= 50; ++i) {
            // Whole megahertz with decimal commas: i = 3 writes "3000000 0,25 -0,5", a reflection
            // of 0.25 - 0.5j.
            file << i << "000000 0,25 -0,5\n";
        }
    }
    const Outcome run = QuilCalc("tdr --file " + path + " --velocity-factor 0.66 --json");
    ASSERT_EQ(run.status, 0) << run.err;
    const std::string prefix = "quil-calc: note: " + path + ": ";
    EXPECT_EQ(run.err.substr(0, prefix.size()), prefix) << run.err;
    EXPECT_NE(run.err.find("decimal comma"), std::string::npos) << run.err;
    const nlohmann::json j = nlohmann::json::parse(run.out);
    ASSERT_EQ(j["notes"].size(), 1u);
    // Equality over all of standard error also shows that nothing but this one note was written.
    // The JSON text keeps the file's path but not the program's prefix.
    EXPECT_EQ("quil-calc: note: " + j["notes"][0].get<std::string>() + "\n", run.err);
    std::remove(path.c_str());
}

TEST(TdrCommand, PrintsATableForATerminal) {
    const SweepFile file("line", 0.5e6, 0.5e6, 1000, SeventyFiveIntoFifty);
    const Outcome run = QuilCalc("tdr --file " + file.Path() + " --velocity-factor 0.66");
    ASSERT_EQ(run.status, 0) << run.err;
    const std::vector<std::string> lines = Lines(run.out);
    EXPECT_EQ(lines[0], "Time ns  Distance ft  Distance m   Impulse      Step  Impedance ohms");
    // The middle of the 75-ohm line, 20 ft: each row is 0.0401 ft on.
    const std::vector<std::string> middle = Words(lines[1 + 499]);
    ASSERT_EQ(middle.size(), 6u);
    EXPECT_EQ(middle[1], "19.996");
    // Within 3 percent, 72.75 to 77.25 ohms, since the windowed transform of a limited sweep only
    // approximates the line's impedance.
    EXPECT_NEAR(std::stod(middle[5]), 75, 0.03 * 75);
    // The table ends with a blank line and three summary lines, so they are counted from the end,
    // whatever the number of points.
    EXPECT_EQ(lines[lines.size() - 4], "");
    EXPECT_EQ(lines[lines.size() - 3],
              "Low-pass, Kaiser-Bessel window (beta 6), velocity factor 0.6600, reference 50 ohms");
    EXPECT_EQ(lines[lines.size() - 2],
              "Resolution 0.649 ft (0.198 m), range 324.578 ft (98.932 m)");
    EXPECT_EQ(lines.back().substr(0, 25), "DC reflection estimated: ");
}

// Unlike a refusal, which exits with 2 and prints nothing, this exits with 1 and still writes the
// header and every row.
TEST(TdrCommand, PrintsButFailsWhenTheVelocityFactorIsAboveOne) {
    const SweepFile file("line", 0.5e6, 0.5e6, 100, Open);
    const Outcome run = QuilCalc("tdr --file " + file.Path() + " --velocity-factor 1.2 --csv");
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(Lines(run.out).size(),
              Expected(file.Path(), {.velocityFactor = 1.2}).points.size() + 1);
    EXPECT_EQ(run.err, "Error -  A value of VF > 1.0 is impossible!\n");
}

// Each message is compared with the start of standard error, so a case may give only the part that
// matters; those ending in a newline fix the whole first line.
TEST(TdrCommand, RefusesWithAMessageAndNothingOnStandardOutput) {
    const SweepFile offset("offset", 100e6, 0.5e6, 101, Open);
    const SweepFile shorted("short", 1e6, 1e6, 10, Short);
    const std::string file = " --file " + offset.Path();
    struct Case {
        std::string arguments;
        std::string message;
    };
    const Case cases[] = {
        {file + " --velocity-factor 0.66 --mode lowpass",
         "low-pass needs the frequencies k df, k = 1, 2, ... (a point at 0 Hz may come first), df "
         "being 0.5 MHz: point 1 (100 MHz) is off that grid\n"},
        {file + " --velocity-factor 0", "the velocity factor is 0; it must be a positive number\n"},
        {file + " --velocity-factor x", "--velocity-factor: \"x\" is not a number"},
        {file,
         "tdr: give --velocity-factor, or --short and --open with --lengthFeet or "
         "--lengthMetres"},
        {file + " --short " + shorted.Path() + " --open " + shorted.Path(),
         "tdr: --short and --open need --lengthFeet or --lengthMetres"},
        {file + " --short " + shorted.Path(), "--short requires --open"},
        {file + " --velocity-factor 0.66 --short " + shorted.Path(),
         "--velocity-factor excludes --short"},
        {file + " --velocity-factor 0.66 --lengthFeet 3",
         "--velocity-factor excludes --lengthFeet"},
        {file + " --velocity-factor 0.66 --mode timedomain", "--mode: timedomain not in"},
        {file + " --velocity-factor 0.66 --csv --json", "--csv excludes --json"},
        {" --file /nonexistent/cable.s1p --velocity-factor 0.66", "/nonexistent/cable.s1p: "},
        // The pair's own refusal: the same file twice is no cable.
        {file + " --short " + shorted.Path() + " --open " + offset.Path() + " --lengthFeet 100",
         "the short-circuit and open-circuit sweeps"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.arguments);
        const Outcome run = QuilCalc("tdr" + c.arguments);
        EXPECT_EQ(run.status, 2);
        EXPECT_EQ(run.out, "");
        EXPECT_EQ(run.err.substr(0, c.message.size()), c.message) << run.err;
    }
}

TEST(TdrCommand, SaysSoWhenTheResultsCannotBeWritten) {
    const SweepFile file("line", 0.5e6, 0.5e6, 100, Open);
    const std::string base = testing::TempDir() + "quil_tdr_full_" + std::to_string(getpid());
    for (const char* form : {"--csv", "--json", ""}) {
        SCOPED_TRACE(form);
        // Run through the shell because standard output must go to /dev/full, where every write
        // fails for lack of space. Each run truncates the .err file, so it holds that run's
        // message alone.
        const std::string command = std::string(QUIL_CALC_PATH) + " tdr --file " + file.Path() +
                                    " --velocity-factor 0.66 " + form + " >/dev/full 2>" + base +
                                    ".err";
        const int raw = std::system(command.c_str());
        // std::system returns a wait status, not the exit code. A run ended by a signal stops the
        // test here, before WEXITSTATUS is read.
        ASSERT_TRUE(WIFEXITED(raw));
        EXPECT_EQ(WEXITSTATUS(raw), 2);
        EXPECT_EQ(quil::test::ReadFile(base + ".err"),
                  "quil-calc: cannot write the results: No space left on device\n");
    }
    std::remove((base + ".err").c_str());
}

// Only the options' names and value words are looked for, so the descriptions and layout of the
// help can change freely.
TEST(TdrCommand, HelpNamesTheOptions) {
    const Outcome run = QuilCalc("tdr --help");
    EXPECT_EQ(run.status, 0);
    for (const char* text :
         {"--file FILE", "--velocity-factor V", "--short FILE", "--open FILE", "--lengthFeet FEET",
          "--lengthMetres METRES", "--mode", "--window", "--csv", "--json", "--port K"}) {
        EXPECT_NE(run.out.find(text), std::string::npos) << text;
    }
}

}  // namespace
