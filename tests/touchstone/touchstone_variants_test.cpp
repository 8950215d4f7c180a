// ParseTouchstone on the files analysers, simulators and analyser programs
// write beside the plain one-port: a byte-order mark, decimal commas, one
// port of a multi-port file in each layout, points with no finite impedance,
// and the notes that say how a file was read.

#include <bit>
#include <cctype>
#include <cmath>
#include <complex>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "touchstone/touchstone.h"

namespace {

using quil::Impedance;
using quil::kNoPort;
using quil::ParseTouchstone;
using quil::TouchstoneResult;

std::vector<std::string> English(const std::vector<quil::Message>& notes) {
    std::vector<std::string> texts;
    for (const quil::Message& note : notes) texts.push_back(note.English());
    return texts;
}

// Reflections of one sweep, and rows of other elements that must not be read.
const std::vector<std::string> kFrequencies = {"1.5", "2.25", "7.125"};
const std::vector<std::string> kReflections = {"0.25 -0.5", "-0.125 0.75", "0.5 0.0625"};
const std::string kOther = "0.375 0.1";

std::string OnePort() {
    std::string text = "! one port\n# MHz S RI R 50\n";
    for (std::size_t i = 0; i < kFrequencies.size(); ++i) {
        text += kFrequencies[i] + " " + kReflections[i] + "\n";
    }
    return text;
}

// A version 1 row of n ports: the reflection at port k, the other elements
// kOther; rows of more than two ports start each matrix row on a line.
std::string Version1Row(std::size_t i, std::size_t n, std::size_t k) {
    std::string row = kFrequencies[i];
    for (std::size_t r = 1; r <= n; ++r) {
        for (std::size_t c = 1; c <= n; ++c) {
            row += " " + (r == k && c == k ? kReflections[i] : kOther);
        }
        if (n > 2) row += "\n";
    }
    return n > 2 ? row : row + "\n";
}

std::string Version1(std::size_t n, std::size_t k) {
    std::string text = "# MHz S RI R 50\n";
    for (std::size_t i = 0; i < kFrequencies.size(); ++i) text += Version1Row(i, n, k);
    return text;
}

// A 2.0 file of n ports in the given matrix format, its data a stream.
std::string Version2(std::size_t n, std::size_t k, const std::string& matrix,
                     const std::string& order) {
    std::string text =
        "[Version] 2.0\n# MHz S RI R 75\n[Number of Ports] " + std::to_string(n) + "\n";
    if (!order.empty()) text += "[Two-Port Data Order] " + order + "\n";
    // The references one a line, as the format allows.
    text += "[Number of Frequencies] 3\n[Reference]";
    for (std::size_t p = 1; p <= n; ++p) text += p == k ? " 50\n" : " 60\n";
    if (!matrix.empty()) text += "[Matrix Format] " + matrix + "\n";
    text += "[Network Data]\n";
    std::string format = matrix;
    for (char& c : format) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    const bool upper = format == "upper";
    const bool lower = format == "lower";
    for (std::size_t i = 0; i < kFrequencies.size(); ++i) {
        text += kFrequencies[i];
        for (std::size_t r = 1; r <= n; ++r) {
            const std::size_t first = upper ? r : 1;
            const std::size_t last = lower ? r : n;
            for (std::size_t c = first; c <= last; ++c) {
                text += " " + (r == k && c == k ? kReflections[i] : kOther);
            }
        }
        text += i == 1 ? "\n\n" : " ";  // points run on over lines
    }
    return text + "\n[End]\n";
}

std::string Replaced(std::string text, const std::string& from, const std::string& to) {
    for (std::size_t at = text.find(from); at != std::string::npos;
         at = text.find(from, at + to.size())) {
        text.replace(at, from.size(), to);
    }
    return text;
}

bool SameBits(const quil::OnePortSweep& a, const quil::OnePortSweep& b) {
    if (a.frequencyHz.size() != b.frequencyHz.size()) return false;
    for (std::size_t i = 0; i < a.frequencyHz.size(); ++i) {
        if (std::bit_cast<std::uint64_t>(a.frequencyHz[i]) !=
                std::bit_cast<std::uint64_t>(b.frequencyHz[i]) ||
            std::bit_cast<std::uint64_t>(a.impedance[i].real()) !=
                std::bit_cast<std::uint64_t>(b.impedance[i].real()) ||
            std::bit_cast<std::uint64_t>(a.impedance[i].imag()) !=
                std::bit_cast<std::uint64_t>(b.impedance[i].imag())) {
            return false;
        }
    }
    return a.referenceOhms == b.referenceOhms;
}

struct Variant {
    const char* what;
    std::string name;
    std::string text;
    std::size_t port;
    std::size_t ports;
    std::vector<std::string> notes;
};

const std::string kCommaNote =
    "the numbers are written with a decimal comma, which is read as a decimal point";

// Every way of saving the one sweep gives its points to the bit.
TEST(TouchstoneVariants, EverySavingOfOneSweepGivesTheSamePoints) {
    const TouchstoneResult base = ParseTouchstone(OnePort(), "base.s1p");
    ASSERT_EQ(base.error.English(), "");
    ASSERT_EQ(base.sweep.frequencyHz.size(), 3u);
    EXPECT_EQ(base.sweep.frequencyHz[1], 2.25e6);
    const Impedance s(0.25, -0.5);
    EXPECT_LE(std::abs(base.sweep.impedance[0] - 50.0 * (1.0 + s) / (1.0 - s)), 1e-12);
    EXPECT_EQ(base.ports, 1u);
    EXPECT_TRUE(base.notes.empty());

    const std::string bom = "\xef\xbb\xbf";
    const Variant variants[] = {
        {"byte-order mark", "f.s1p", bom + OnePort(), kNoPort, 1, {}},
        {"CRLF", "f.s1p", Replaced(OnePort(), "\n", "\r\n"), kNoPort, 1, {}},
        {"byte-order mark and CRLF",
         "f.s1p",
         bom + Replaced(OnePort(), "\n", "\r\n"),
         kNoPort,
         1,
         {}},
        {"decimal commas", "f.s1p", Replaced(OnePort(), ".", ","), kNoPort, 1, {kCommaNote}},
        {"port 1 of a one-port file", "f.s1p", OnePort(), 1, 1, {}},
        {"port 1 of .s2p", "f.s2p", Version1(2, 1), 1, 2, {}},
        {"port 2 of .s2p", "f.s2p", Version1(2, 2), 2, 2, {}},
        {"port 2 of .s2p, CRLF and commas",
         "f.s2p",
         bom + Replaced(Replaced(Version1(2, 2), ".", ","), "\n", "\r\n"),
         2,
         2,
         {kCommaNote}},
        {"port 2 of two-port rows called .s1p",
         "f.s1p",
         Version1(2, 2),
         2,
         2,
         {"the rows are those of a file of 2 ports, though the name says one port; read as 2 "
          "ports"}},
        {"port 1 of two-port rows with no .sNp name", "f.txt", Version1(2, 1), 1, 2, {}},
        {"port 3 of .s3p", "f.s3p", Version1(3, 3), 3, 3, {}},
        {"port 2 of 3-port rows with no .sNp name", "f", Version1(3, 2), 2, 3, {}},
        {"port 4 of .s4p", "f.S4P", Version1(4, 4), 4, 4, {}},
        {"port 5 of 5-port rows", "f.dat", Version1(5, 5), 5, 5, {}},
        {"2.0, port 2 of 2, 12_21", "f.ts", Version2(2, 2, "", "12_21"), 2, 2, {}},
        {"2.0, port 2 of 2, 21_12", "f.ts", Version2(2, 2, "Full", "21_12"), 2, 2, {}},
        {"2.0, port 1 of 2, lower", "f.ts", Version2(2, 1, "Lower", "12_21"), 1, 2, {}},
        {"2.0, port 2 of 3, lower", "f.ts", Version2(3, 2, "lower", ""), 2, 3, {}},
        {"2.0, port 3 of 3, upper", "f.ts", Version2(3, 3, "Upper", ""), 3, 3, {}},
        {"2.0, port 2 of 4, upper", "f.ts", Version2(4, 2, "UPPER", ""), 2, 4, {}},
        {"2.0, port 4 of 4, full", "f.ts", Version2(4, 4, "", ""), 4, 4, {}},
        {"2.0, port 1 of 1", "f.ts", Version2(1, 1, "", ""), 1, 1, {}},
        {"2.0, one port, no port", "f.ts", Version2(1, 1, "", ""), kNoPort, 1, {}},
    };
    for (const Variant& v : variants) {
        SCOPED_TRACE(v.what);
        const TouchstoneResult read = ParseTouchstone(v.text, v.name, {}, v.port);
        ASSERT_EQ(read.error.English(), "") << v.text;
        EXPECT_TRUE(SameBits(read.sweep, base.sweep)) << v.text;
        EXPECT_EQ(read.ports, v.ports);
        EXPECT_EQ(English(read.notes), v.notes);
    }
}

struct Refusal {
    std::string name;
    std::string text;
    std::size_t port;
    std::string message;
    std::size_t ports;  // what the refused result still tells
};

TEST(TouchstoneVariants, RefusesWhatCannotBeReadWithItsMessage) {
    const std::string v2 = "[Version] 2.0\n# MHz S RI\n[Number of Ports] 2\n";
    const std::string point2 = "1 1 0 0 0 0 0 1 0\n";
    const Refusal refusals[] = {
        // Ports
        {"f.s1p", OnePort(), 2, "f.s1p:3: a file of 1 port has no port 2", 1},
        {"f.s2p", Version1(2, 1), 3, "f.s2p: a file of 2 ports (by its name) has no port 3", 2},
        {"f", Version1(3, 1), 4, "f:2: a file of 3 ports (by its rows) has no port 4", 3},
        {"f.ts", v2, 3, "f.ts:3: a file of 2 ports has no port 3", 2},
        {"f.ts", "[Version] 2.0\n# MHz Z RI\n[Number of Ports] 1\n", 2,
         "f.ts:3: a file of 1 port has no port 2", 1},
        {"f.s2p", "# MHz Z RI\n" + point2, 1,
         "f.s2p:1: Z parameters of 2 ports are not read: their diagonal is not the impedance "
         "seen at a port with the others matched",
         2},
        {"f.txt", "# MHz Y RI\n" + point2, 2,
         "f.txt:2: Y parameters of 2 ports are not read: their diagonal is not the impedance "
         "seen at a port with the others matched",
         2},
        {"f.ts", "[Version] 2.0\n# MHz Y RI\n[Number of Ports] 2\n", 1,
         "f.ts:3: Y parameters of 2 ports are not read: their diagonal is not the impedance "
         "seen at a port with the others matched",
         2},
        {"f.s99999999999p", "", 1,
         "f.s99999999999p: a file of 99999999999 ports (by its name) is more than is read", 0},
        // Rows and points of more than one port
        {"f.s2p", "# RI\n1 1 0 0 0 0 0 1\n2 1 0 0 0 0 0 1 0\n", 1,
         "f.s2p:2: a 2-port row is a frequency and 8 numbers; this one has 7", 2},
        {"f.s2p", "# RI\n" + point2 + "2 1 0 0 0 0 0 1 0 9\n", 2,
         "f.s2p:3: a 2-port row is a frequency and 8 numbers; this one has 9", 2},
        {"f.s2p", "# RI\n" + point2 + "2 1 0 0 0\n", 2,
         "f.s2p:3: missing value: the point at frequency \"2\" has 4 of its 8 numbers", 2},
        {"f.ts", v2 + "[Number of Frequencies] 1\n[Network Data]\n1 1 0 0 0 0\n", 1,
         "f.ts:6: missing value: the point at frequency \"1\" has 5 of its 8 numbers", 2},
        // Keywords of more than one port
        {"f.ts", v2 + "[Reference] 50\n[Number of Frequencies] 1\n", 1,
         "f.ts:4: [Reference] needs 2 values", 2},
        {"f.ts", v2 + "[Reference] 50\n", 1, "f.ts:4: [Reference] needs 2 values", 2},
        {"f.ts", v2 + "[Reference] 50\n60 70\n", 1,
         "f.ts:5: [Reference] gives more than 2 values, and the file has 2 ports", 2},
        {"f.ts", v2 + "[Matrix Format] Diagonal\n", 1,
         "f.ts:4: [Matrix Format] must be Full, Lower or Upper, not \"Diagonal\"", 2},
        {"f.ts", v2 + "[Mixed-Mode Order] D2,1 C2,1\n", 1,
         "f.ts:4: mixed-mode parameters are not read", 2},
        // Decimal marks
        {"f.s1p", "# RI\n1.5 0,25 0\n", kNoPort,
         "f.s1p:2: \"0,25\" has a decimal comma, where the numbers before it have a decimal "
         "point",
         1},
        {"f.s1p", "# RI\n1 0,25 0\n2 0.5 0\n", kNoPort,
         "f.s1p:3: \"0.5\" has a decimal point, where the numbers before it have a decimal "
         "comma",
         1},
        {"f.s1p", "# RI R 50.5\n1 0,25 0\n", kNoPort,
         "f.s1p:2: \"0,25\" has a decimal comma, where the numbers before it have a decimal "
         "point",
         1},
        {"f.s1p", "# RI R 50,5\n1 0.25 0\n", kNoPort,
         "f.s1p:2: \"0.25\" has a decimal point, where the numbers before it have a decimal "
         "comma",
         1},
        {"f.s1p", "# RI\n1 0,2,5 0\n", kNoPort, "f.s1p:2: \"0,2,5\" is not a number", 1},
        {"f.s1p", "# RI\n1 1,5e999 0\n", kNoPort, "f.s1p:2: \"1,5e999\" is out of range", 1},
        // The byte-order mark: at the start only, and counted in no line
        {"f.s1p",
         "\xef\xbb\xbf"
         "1 0.5 0\n",
         kNoPort, "f.s1p:1: data before the option line", 0},
        {"f.s1p",
         "# RI\n\xef\xbb\xbf"
         "1 0.5 0\n",
         kNoPort, "f.s1p:2: \"\\xef\\xbb\\xbf1\" is not a number", 1},
        {"f.s1p", "\xef\xbb\xbf\xef\xbb\xbf# RI\n", kNoPort, "f.s1p:1: data before the option line",
         0},
    };
    for (const Refusal& r : refusals) {
        SCOPED_TRACE(r.text);
        const TouchstoneResult result = ParseTouchstone(r.text, r.name, {}, r.port);
        EXPECT_EQ(result.error.English(), r.message);
        EXPECT_EQ(result.ports, r.ports);
        EXPECT_TRUE(result.sweep.frequencyHz.empty());
        EXPECT_TRUE(result.notes.empty());
    }
}

// S = 1, Y = 0 and values beyond a double are read, as an infinite impedance.
TEST(TouchstoneVariants, ReadsAPointWithNoFiniteImpedanceAsAnInfiniteOne) {
    const double inf = std::numeric_limits<double>::infinity();
    const struct {
        const char* text;
        std::size_t port;
    } cases[] = {
        {"# RI\n1 0.5 0\n2 1 0\n3 0.5 0\n", kNoPort},
        {"# MA\n1 0.5 0\n2 1 0\n3 0.5 0\n", kNoPort},
        {"# DB\n1 -6.020599913279624 0\n2 0 0\n3 -6.020599913279624 0\n", kNoPort},
        {"# Y RI\n1 0.3333333333333333 0\n2 0 0\n3 0.3333333333333333 0\n", kNoPort},
        {"# Z DB\n1 9.542425094393248 0\n2 7000 45\n3 9.542425094393248 0\n", kNoPort},
        {"# Z RI\n1 3 0\n2 1e308 -1e308\n3 3 0\n", kNoPort},
        {"[Version] 2.0\n# Y RI\n[Number of Ports] 1\n[Number of Frequencies] 3\n"
         "[Network Data]\n1 0.006666666666666667 0\n2 0 0\n3 0.006666666666666667 0\n",
         kNoPort},
        {"# RI\n1 0 0 0 0 0 0 0.5 0\n2 0 0 0 0 0 0 1 0\n3 0 0 0 0 0 0 0.5 0\n", 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const TouchstoneResult read = ParseTouchstone(c.text, "open.ts", {}, c.port);
        ASSERT_EQ(read.error.English(), "");
        ASSERT_EQ(read.sweep.impedance.size(), 3u);
        EXPECT_NEAR(read.sweep.impedance[0].real(), 150, 1e-9);
        EXPECT_EQ(read.sweep.impedance[1], Impedance(inf, 0));
        EXPECT_NEAR(read.sweep.impedance[2].real(), 150, 1e-9);
    }
}

struct CommentCase {
    const char* what;
    std::string text;
    std::size_t port;
    std::string note;  // empty: none
};

// A comment that names port impedances other than those the data refer to
// is noted; one that agrees, or names none, is not.
TEST(TouchstoneVariants, NotesPortImpedancesInCommentsThatDifferFromTheReference) {
    const std::string data = "1 0.5 0\n2 0.5 0\n";
    const std::string v2 =
        "[Version] 2.0\n# Hz S RI R 50\n[Number of Ports] 1\n[Reference] 75\n"
        "[Number of Frequencies] 2\n[Network Data]\n";
    const CommentCase cases[] = {
        {"in the header", "! Port Impedance 75 0\n# Hz S RI R 50\n" + data, kNoPort,
         "the comments name port impedances other than the data's reference (line 1: \"Port "
         "Impedance 75 0\"); the data are read against R of the option line, 50 ohms, and the "
         "comments are not applied"},
        {"after each row, as a simulator writes them",
         "# Hz S RI R 50\n1 0.5 0\n! Port Impedance 50 -5\n2 0.5 0\n! Port Impedance 50 -6\n",
         kNoPort,
         "the comments name port impedances other than the data's reference (line 3: \"Port "
         "Impedance 50 -5\"); the data are read against R of the option line, 50 ohms, and the "
         "comments are not applied"},
        {"on a data line", "# Hz S RI R 50\n1 0.5 0 !port impedance: 60\n2 0.5 0\n", kNoPort,
         "the comments name port impedances other than the data's reference (line 2: \"port "
         "impedance: 60\"); the data are read against R of the option line, 50 ohms, and the "
         "comments are not applied"},
        {"against [Reference]", "! Port Impedance = 50\n" + v2 + data, kNoPort,
         "the comments name port impedances other than the data's reference (line 1: \"Port "
         "Impedance = 50\"); the data are read against [Reference], 75 ohms, and the comments "
         "are not applied"},
        {"port 2 of two", "! Port Impedance 50 0 75 0\n# Hz S RI R 50\n" + Version1(2, 2), 2,
         "the comments name port impedances other than the data's reference (line 1: \"Port "
         "Impedance 50 0 75 0\"); the data are read against R of the option line, 50 ohms, and "
         "the comments are not applied"},
        {"port 1 of two, which agrees", "! Port Impedance 50 0 75 0\n" + Version1(2, 1), 1, ""},
        {"agreeing", "! Port Impedance 50 0\n# Hz S RI R 50\n" + data, kNoPort, ""},
        {"agreeing with a decimal comma", "! Port Impedance 50,0\n# Hz S RI R 50\n" + data, kNoPort,
         ""},
        {"agreeing with [Reference]", "! Port Impedance 75\n" + v2 + data, kNoPort, ""},
        {"naming no number", "! Port Impedance unknown\n# Hz S RI R 50\n" + data, kNoPort, ""},
        {"another comment", "! Impedance 75\n# Hz S RI R 50\n" + data, kNoPort, ""},
    };
    for (const CommentCase& c : cases) {
        SCOPED_TRACE(c.what);
        const TouchstoneResult read = ParseTouchstone(c.text, "sim.ts", {}, c.port);
        ASSERT_EQ(read.error.English(), "");
        EXPECT_EQ(English(read.notes),
                  c.note.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.note});
    }
}

}  // namespace
