// The sweep commands of quil-calc on the Touchstone files users have beside
// the plain one-port: every saving of the example pair gives the same CSV
// bytes, one port of multi-port files is read with --port, the points with
// no finite impedance are left out with a note, and the notes go to standard
// error and under "notes" in --json without changing the exit status.

#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "tests/cli/quil_calc_runner.h"

namespace {

using quil::test::Outcome;
using quil::test::QuilCalc;
using quil::test::ReadFile;
using quil::test::TempFile;

// The tests write variants of the two example sweeps to temporary files, run quil-calc on them and
// compare its exit status, standard output and standard error. The helpers edit the text of kShort
// and kOpen without parsing a number, so each reflection keeps the digits of the example and whole
// outputs can be compared byte for byte. A plain run sets the expected CSV; the notes and refusals
// are spelled out in full, so a change of wording in the program has to be made here too.
const std::string kExamples = QUIL_EXAMPLES_DIR;
// Constants of one file are initialised from top to bottom, so kExamples has to stay above the two
// reads that use it.
const std::string kShort = ReadFile(kExamples + "/coax-100ft-short.s1p");
const std::string kOpen = ReadFile(kExamples + "/coax-100ft-open.s1p");

std::string Replaced(std::string text, const std::string& from, const std::string& to) {
    // The search goes on after the inserted text. For "\n" to "\r\n" at position 5 the newline
    // moves to 6 and the search resumes at 7; resuming at 5 would find the same newline for ever.
    // from must not be empty, as an empty string is found everywhere.
    for (std::size_t at = text.find(from); at != std::string::npos;
         at = text.find(from, at + to.size())) {
        text.replace(at, from.size(), to);
    }
    return text;
}

// The one-port rows of text made two-port rows with the reflection at port,
// the other elements something else.
std::string TwoPort(const std::string& text, int port) {
    std::istringstream lines(text);
    std::string result;
    for (std::string line; std::getline(lines, line);) {
        // Comments and the option line pass unchanged, so the unit and format still hold for the
        // widened rows.
        if (line.empty() || line[0] == '!' || line[0] == '#') {
            result += line + "\n";
            continue;
        }
        // The row is cut at its first space only, which keeps both numbers of the reflection
        // together: "144000000 0.5 -0.25" gives "144000000" and "0.5 -0.25".
        const auto first = line.find(' ');
        const std::string frequency = line.substr(0, first);
        const std::string reflection = line.substr(first + 1);
        // A two-port row holds S11, S21, S12 and S22, two numbers each. With the reflection "0.5
        // -0.25", port 1 puts it right after the frequency and port 2 puts it last, with 0.3 0.1
        // as the other port's reflection. Reading the wrong port therefore changes the results.
        result += frequency + (port == 1 ? " " + reflection + " 0.01 0.02 0.01 0.02 0.3 0.1\n"
                                         : " 0.3 0.1 0.01 0.02 0.01 0.02 " + reflection + "\n");
    }
    return result;
}

// text with the row of the same frequency as row replaced by it.
std::string WithRow(const std::string& text, const std::string& row) {
    // The space is kept in the key so that "2 " cannot match the start of "25 ". The match is on
    // text: the row must write its frequency just as the file does.
    const std::string frequency = row.substr(0, row.find(' ') + 1);
    // The newline in front ties the match to the start of a line. If nothing is found, npos + 1
    // wraps to 0, which the next line reports as a failure.
    const auto start = text.find("\n" + frequency) + 1;
    EXPECT_NE(start, 0u) << frequency;
    // The old row goes up to its newline, which is kept. In "# MHz S RI\n1 0.5 0\n2 0.5 0\n" the
    // row "2 1 0" replaces positions 19 to 25. The replaced row must end in a newline, or the last
    // substr throws.
    return text.substr(0, start) + row + text.substr(text.find('\n', start));
}

// The note is a whole line with its newline, so the notes of two files can be joined to give all
// of standard error.
std::string CommaNote(const std::string& path) {
    return "quil-calc: note: " + path +
           ": the numbers are written with a decimal comma, which is read as a decimal point\n";
}

struct Saving {
    const char* what;
    // Only the extension: the program takes the number of ports from the file name, so it has to
    // fit the rows.
    const char* name;  // of both files
    std::string shortText;
    std::string openText;
    // Starts with a space when set, because it is appended directly to the command.
    std::string port;  // the --port option, if any
    bool commas;
};

TEST(SweepFiles, EverySavingOfThePairGivesTheSameCsvBytes) {
    const TempFile baseShort("base-short.s1p", kShort);
    const TempFile baseOpen("base-open.s1p", kOpen);
    const Outcome base = QuilCalc("coax-sweep --short " + baseShort.Path() + " --open " +
                                  baseOpen.Path() + " --lengthFeet 100 --csv");
    // Stops the test here, since comparing the savings with the output of a failed run would tell
    // nothing.
    ASSERT_EQ(base.status, 0) << base.err;
    ASSERT_EQ(base.err, "");
    const std::string bom = "\xef\xbb\xbf";
    // In the last saving the order of the edits matters: the rows are widened first, so that the
    // commas also reach the filler numbers TwoPort adds and the carriage returns come only at the
    // ends of finished rows.
    const Saving savings[] = {
        {"byte-order mark", "s1p", bom + kShort, bom + kOpen, "", false},
        {"CRLF", "s1p", Replaced(kShort, "\n", "\r\n"), Replaced(kOpen, "\n", "\r\n"), "", false},
        {"decimal commas", "s1p", Replaced(kShort, ".", ","), Replaced(kOpen, ".", ","), "", true},
        {"--port 1 of one-port files", "s1p", kShort, kOpen, " --port 1", false},
        {"port 1 of .s2p", "s2p", TwoPort(kShort, 1), TwoPort(kOpen, 1), " --port 1", false},
        {"port 2 of .s2p", "s2p", TwoPort(kShort, 2), TwoPort(kOpen, 2), " --port 2", false},
        {"port 2 of .s2p with all of the above", "s2p",
         bom + Replaced(Replaced(TwoPort(kShort, 2), ".", ","), "\n", "\r\n"),
         bom + Replaced(Replaced(TwoPort(kOpen, 2), ".", ","), "\n", "\r\n"), " --port 2", true},
    };
    for (const Saving& s : savings) {
        SCOPED_TRACE(s.what);
        const TempFile shorted(std::string("short.") + s.name, s.shortText);
        const TempFile open(std::string("open.") + s.name, s.openText);
        const Outcome run = QuilCalc("coax-sweep --short " + shorted.Path() + " --open " +
                                     open.Path() + " --lengthFeet 100 --csv" + s.port);
        EXPECT_EQ(run.status, 0);
        EXPECT_EQ(run.out, base.out);
        // The notes are expected in the order short, open, and the other savings must leave
        // standard error empty.
        EXPECT_EQ(run.err, s.commas ? CommaNote(shorted.Path()) + CommaNote(open.Path()) : "");
    }
}

TEST(SweepFiles, RefusesAMultiPortFileWithoutAFittingPort) {
    const TempFile shorted("short.s2p", TwoPort(kShort, 1));
    const TempFile open("open.s2p", TwoPort(kOpen, 1));
    // Only the option line changes, from S to Z; the rows stay as they are.
    const TempFile z("z.s2p", Replaced(TwoPort(kOpen, 1), "# Hz S RI", "# Hz Z RI"));
    const std::string files =
        "coax-sweep --short " + shorted.Path() + " --open " + open.Path() + " --lengthFeet 100";
    // In the first two cases both files are at fault and the message names the short-circuit one.
    // In the Z case that file reads well with --port 1, so the open-circuit file is named.
    const struct {
        std::string arguments;
        std::string message;
    } refusals[] = {
        {files, shorted.Path() +
                    ": a file of 2 ports (by its name); --port K reads port K's reflection\n"},
        {files + " --port 3", shorted.Path() + ": a file of 2 ports (by its name) has no port 3\n"},
        {"coax-sweep --short " + shorted.Path() + " --open " + z.Path() +
             " --lengthFeet 100 --port 1",
         z.Path() +
             ":2: Z parameters of 2 ports are not read: their diagonal is not the impedance seen "
             "at a port with the others matched\n"},
        {files + " --port 0", "--port: Value 0 not in range 1 to 65536\n"},
        {files + " --port two", "--port: Value two not in range 1 to 65536\n"},
    };
    for (const auto& r : refusals) {
        SCOPED_TRACE(r.arguments);
        const Outcome run = QuilCalc(r.arguments);
        EXPECT_EQ(run.status, 2);
        EXPECT_EQ(run.out, "");
        // Only the start is compared, which leaves room for further text after the message; a
        // shorter output still fails.
        EXPECT_EQ(run.err.substr(0, r.message.size()), r.message);
    }
    const Outcome help = QuilCalc("load-sweep --help");
    EXPECT_NE(help.out.find("--port K"), std::string::npos) << help.out;
}

// The example pair with the open-circuit file an exact open (S = 1) at
// 145 MHz and the short-circuit file at 147 MHz: both frequencies are left
// out of both, with a note naming each file.
TEST(SweepFiles, LeavesOutThePointsWithNoFiniteImpedanceWithANote) {
    // The impedance is R (1 + S) / (1 - S), so the row "1 0" divides by zero.
    const TempFile shorted("short.s1p", WithRow(kShort, "147000000 1 0"));
    const TempFile open("open.s1p", WithRow(kOpen, "145000000 1 0"));
    const std::string files =
        "coax-sweep --short " + shorted.Path() + " --open " + open.Path() + " --lengthFeet 100";
    const std::string notes =
        "quil-calc: note: " + shorted.Path() +
        ": 1 point gives no finite impedance (the first at 147 MHz); that frequency is left "
        "out\nquil-calc: note: " +
        open.Path() +
        ": 1 point gives no finite impedance (the first at 145 MHz); that frequency is left out\n";

    const Outcome json = QuilCalc(files + " --json");
    ASSERT_EQ(json.status, 0) << json.err;
    EXPECT_EQ(json.err, notes);
    const auto parsed = nlohmann::json::parse(json.out);
    std::vector<double> frequencies;
    for (const auto& point : parsed["points"]) frequencies.push_back(point["frequencyHz"]);
    // The examples run from 144 to 148 MHz in steps of 0.5 MHz, 9 points; without 145 and 147 MHz
    // 7 are left. Comparing the vectors checks their order as well.
    EXPECT_EQ(frequencies,
              (std::vector<double>{144e6, 144.5e6, 145.5e6, 146e6, 146.5e6, 147.5e6, 148e6}));
    // In JSON the file and the text of a note are separate members, without the "quil-calc: note:"
    // of standard error. The paths are pasted into JSON text, so they must hold no quote or
    // backslash.
    EXPECT_EQ(parsed["notes"],
              nlohmann::json::parse(
                  "[{\"file\": \"" + shorted.Path() +
                  "\", \"note\": \"1 point gives no finite impedance (the first at 147 MHz); "
                  "that frequency is left out\"}, {\"file\": \"" +
                  open.Path() +
                  "\", \"note\": \"1 point gives no finite impedance (the first at 145 MHz); "
                  "that frequency is left out\"}]"));

    // Fewer than two points left is a refusal, after the notes.
    const TempFile two("two.s1p", "# MHz S RI\n1 0.5 0\n2 1 0\n");
    const TempFile fine("fine.s1p", "# MHz S RI\n1 0.5 0\n2 0.5 0\n");
    const Outcome refused =
        QuilCalc("coax-sweep --short " + fine.Path() + " --open " + two.Path() + " --lengthFeet 1");
    EXPECT_EQ(refused.status, 2);
    EXPECT_EQ(refused.out, "");
    // The bad point is in the open-circuit file, yet the message is about the short-circuit sweep:
    // 2 MHz is dropped from both, which leaves each with 1 MHz alone.
    EXPECT_EQ(refused.err, "quil-calc: note: " + two.Path() +
                               ": 1 point gives no finite impedance (the first at 2 MHz); that "
                               "frequency is left out\n"
                               "the short-circuit sweep has only 1 point; at least 2 are needed\n");
}

// load-sweep reads port K of every file, and its --json carries the notes.
TEST(SweepFiles, LoadSweepReadsThePortOfEveryFileAndNotesInJson) {
    const TempFile z1("z1.s1p", kShort);
    const TempFile z2("z2.s1p", kOpen);
    const TempFile z2Commas("z2c.s1p", Replaced(kOpen, ".", ","));
    // The sweep's reflection is on port 2 here, so a file read at port 1 would give 0.3 0.1 at
    // every frequency and a different CSV.
    const TempFile p1("p1.s2p", TwoPort(kShort, 2));
    const TempFile p2("p2.s2p", TwoPort(kOpen, 2));
    const Outcome base = QuilCalc("load-sweep --z1 " + z1.Path() + " --z2 " + z2.Path() + " --z3 " +
                                  z1.Path() + " --csv");
    ASSERT_EQ(base.status, 0) << base.err;
    const Outcome ports = QuilCalc("load-sweep --port 2 --z1 " + p1.Path() + " --z2 " + p2.Path() +
                                   " --z3 " + p1.Path() + " --csv");
    EXPECT_EQ(ports.status, 0) << ports.err;
    EXPECT_EQ(ports.out, base.out);
    EXPECT_EQ(ports.err, "");

    const Outcome json = QuilCalc("load-sweep --z1 " + z1.Path() + " --z2 " + z2Commas.Path() +
                                  " --z3 " + z1.Path() + " --json");
    ASSERT_EQ(json.status, 0) << json.err;
    EXPECT_EQ(json.err, CommaNote(z2Commas.Path()));
    const auto parsed = nlohmann::json::parse(json.out);
    EXPECT_EQ(parsed["points"].size(), 9u);
    // Only the --z2 file has commas, so there is exactly one note and it names that file.
    ASSERT_EQ(parsed["notes"].size(), 1u);
    EXPECT_EQ(parsed["notes"][0]["file"], z2Commas.Path());
    const Outcome none = QuilCalc("load-sweep --z1 " + z1.Path() + " --z2 " + z2.Path() + " --z3 " +
                                  z1.Path() + " --json");
    // Without notes the member is an empty array. A missing member would read as null here and
    // fail the comparison.
    EXPECT_EQ(nlohmann::json::parse(none.out)["notes"], nlohmann::json::array());
}

}  // namespace
