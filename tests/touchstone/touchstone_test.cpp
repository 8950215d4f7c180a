// ParseTouchstone on texts built here from known impedances: every format,
// parameter, unit and version gives the impedances back; the option line in
// any order and case; the layouts the format allows; and each malformed file
// with its one message, which a window can put in its user's language.

#include "touchstone/touchstone.h"

#include <charconv>
#include <clocale>
#include <cmath>
#include <complex>
#include <numbers>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

namespace {

using quil::Impedance;
using quil::Message;
using quil::ParseTouchstone;
using quil::TouchstoneResult;

struct Point {
    double hz;
    Impedance z;
};

// Impedances away from the reference (S = 0 has no decibels) and from zero
// (Y = 1/Z), from nearly a short to a high one, in all four quadrants' worth
// of reactance; the first frequency is zero, which a sweep may start at.
const std::vector<Point> kPoints = {
    {0, {10, -20}},     {1.5e6, {200, 300}}, {7.15e6, {0.5, 0.01}},
    {30e6, {1000, -1}}, {433.92e6, {3, 40}}, {2.4e9, {49, -0.5}},
};

struct Unit {
    const char* name;
    double hz;
};
const Unit kUnits[] = {{"Hz", 1}, {"kHz", 1e3}, {"MHz", 1e6}, {"GHz", 1e9}};

// The shortest text that reads back as exactly value, whatever the locale.
std::string Text(double value) {
    char text[32];
    const auto written = std::to_chars(text, text + sizeof text, value);
    return std::string(text, written.ptr);
}

// One point's data line as a file of these options writes it. Version 1
// normalises Y and Z to r; 2.0 gives them in siemens and ohms.
std::string DataLine(const Point& p, double hzPerUnit, char parameter, const std::string& format,
                     double r, int version) {
    Impedance x;
    if (parameter == 'S') x = (p.z - r) / (p.z + r);
    if (parameter == 'Z') x = version == 1 ? p.z / r : p.z;
    if (parameter == 'Y') x = version == 1 ? r / p.z : 1.0 / p.z;
    const double degrees = std::arg(x) * 180 / std::numbers::pi;
    std::string pair;
    if (format == "RI") pair = Text(x.real()) + " " + Text(x.imag());
    if (format == "MA") pair = Text(std::abs(x)) + " " + Text(degrees);
    if (format == "DB") pair = Text(20 * std::log10(std::abs(x))) + " " + Text(degrees);
    return Text(p.hz / hzPerUnit) + " " + pair + "\n";
}

void ExpectPoints(const TouchstoneResult& result, const std::vector<Point>& expected) {
    ASSERT_EQ(result.error.English(), "");
    ASSERT_EQ(result.sweep.frequencyHz.size(), expected.size());
    ASSERT_EQ(result.sweep.impedance.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_NEAR(result.sweep.frequencyHz[i], expected[i].hz, 1e-12 * expected[i].hz) << i;
        EXPECT_LE(std::abs(result.sweep.impedance[i] - expected[i].z),
                  1e-12 * std::abs(expected[i].z))
            << i << ": " << result.sweep.impedance[i] << " for " << expected[i].z;
    }
}

// Version 1 takes R from the option line; a 2.0 file's [Reference] replaces
// the option line's R, so the option line there says 50 while the data are
// written for r.
TEST(ParseTouchstone, GivesTheImpedancesBackInEveryFormatParameterUnitAndVersion) {
    for (const int version : {1, 2}) {
        for (const char parameter : {'S', 'Y', 'Z'}) {
            for (const std::string format : {"RI", "MA", "DB"}) {
                for (const Unit& unit : kUnits) {
                    for (const double r : {50.0, 75.0, 12.5}) {
                        std::string text = "! known impedances\n";
                        if (version == 1) {
                            text += std::string("# ") + unit.name + " " + parameter + " " + format +
                                    " R " + Text(r) + "\n";
                        } else {
                            text += std::string("[Version] 2.0\n# ") + unit.name + " " + parameter +
                                    " " + format + " R 50\n[Number of Ports] 1\n" +
                                    "[Number of Frequencies] " + std::to_string(kPoints.size()) +
                                    "\n[Reference] " + Text(r) + "\n[Network Data]\n";
                        }
                        for (const Point& p : kPoints) {
                            text += DataLine(p, unit.hz, parameter, format, r, version);
                        }
                        if (version == 2) text += "[End]\n";
                        SCOPED_TRACE(text);
                        const TouchstoneResult read = ParseTouchstone(text, "known.s1p");
                        ExpectPoints(read, kPoints);
                        EXPECT_EQ(read.sweep.referenceOhms, r);
                    }
                }
            }
        }
    }
}

struct OptionCase {
    const char* line;
    double hzPerUnit;
    char parameter;
    const char* format;
    double r;
};

TEST(ParseTouchstone, ReadsTheOptionLineInAnyOrderAndCaseWithDefaultsForWhatItLeavesOut) {
    const OptionCase cases[] = {
        {"#", 1e9, 'S', "MA", 50},
        {"# GHz S MA R 50", 1e9, 'S', "MA", 50},
        {"# mhz", 1e6, 'S', "MA", 50},
        {"# ri", 1e9, 'S', "RI", 50},
        {"#Hz Z RI R 75", 1, 'Z', "RI", 75},
        {"# R 75 ri z KHZ", 1e3, 'Z', "RI", 75},
        {"#\tdB\ty\tGhz\tr\t1e2", 1e9, 'Y', "DB", 100},
        {"  # Ma r +12.5 Y   ! a comment after it", 1e9, 'Y', "MA", 12.5},
        {"# y", 1e9, 'Y', "MA", 50},
        {"# db Mhz", 1e6, 'S', "DB", 50},
    };
    for (const OptionCase& c : cases) {
        std::string text = std::string(c.line) + "\n";
        for (const Point& p : kPoints)
            text += DataLine(p, c.hzPerUnit, c.parameter, c.format, c.r, 1);
        SCOPED_TRACE(text);
        const TouchstoneResult read = ParseTouchstone(text, "options.s1p");
        ExpectPoints(read, kPoints);
        EXPECT_EQ(read.sweep.referenceOhms, c.r);
    }
}

// Comments anywhere, blanks, tabs, signs, exponents and rows split over
// lines, with each of the three line ends. The second option line is ignored,
// as the format says of every option line after the first.
TEST(ParseTouchstone, ReadsTheLayoutsTheFormatAllowsWithAnyLineEnd) {
    const std::string lines[] = {
        "! Z normalised to 50 ohms, real and imaginary",
        "",
        "   ! an indented comment",
        "# MHz Z RI R 50 ! the option line",
        "1\t1\t0",
        "2 ! the frequency alone, its pair on the next two lines",
        "  0.5",
        "\t-0.25   ",
        "# GHz S MA R 75",
        "+3 +2e0 -1E-0!a comment right after a number",
        "",
        "4.0 0.02",
        "6e-1 ! the rest of a row",
        "5 .5 5.",
    };
    const std::vector<Point> expected = {
        {1e6, {50, 0}}, {2e6, {25, -12.5}}, {3e6, {100, -50}}, {4e6, {1, 30}}, {5e6, {25, 250}}};
    for (const std::string end : {"\n", "\r\n", "\r"}) {
        std::string text;
        for (const std::string& line : lines) text += line + end;
        text.resize(text.size() - end.size());  // the last line without its end
        SCOPED_TRACE(::testing::PrintToString(end));
        ExpectPoints(ParseTouchstone(text, "layout.s1p"), expected);
    }
}

// The keywords in any case, [Reference] on the line after it, the keywords
// that do not change a one-port's data, data as a stream of numbers, and no
// [End]: a 2.0 file still shows its length by its count of frequencies.
TEST(ParseTouchstone, ReadsAVersion2FileWithTheKeywordsAOnePortIgnores) {
    const std::string text =
        "! a 2.0 one-port\n"
        "[version] 2.0\n"
        "# mhz z ri r 50\n"
        "[Begin Information]\n"
        "[Manufacturer] anything here, # 1 2 3 [Network Data]\n"
        "[End Information]\n"
        "[NUMBER OF PORTS] 1\n"
        "[Two-Port Data Order] 12_21\n"
        "[Number of Frequencies] 3 ! three points\n"
        "[Number of Noise Frequencies] 2\n"
        "[Reference]\n"
        "  75\n"
        "[Matrix Format] Full\n"
        "[Mixed-Mode Order] S11\n"
        "[Network Data]\n"
        "1 50 0 2\n"
        "25 -12.5\n"
        "# GHz S MA R 1\n"
        "3\n"
        "100 -50\n";
    ExpectPoints(ParseTouchstone(text, "stream.ts"),
                 {{1e6, {50, 0}}, {2e6, {25, -12.5}}, {3e6, {100, -50}}});

    // Noise data belong to two-ports; after a one-port's network data they are skipped.
    const std::string withNoise =
        "[Version] 2.0\n# Hz Y RI\n[Number of Ports] 1\n"
        "[Number of Frequencies] 1\n[Network Data]\n5 0.02 0\n"
        "[Noise Data]\n1 2 3 4 5\n[End]\n! the end\n";
    ExpectPoints(ParseTouchstone(withNoise, "noise.ts"), {{5, {50, 0}}});
}

TEST(ParseTouchstone, ReadsNumbersInTheCLocaleWhateverTheProcessLocale) {
    const std::string saved = std::setlocale(LC_ALL, nullptr);
    ASSERT_NE(std::setlocale(LC_ALL, "de_DE.UTF-8"), nullptr) << "scripts/install-deps makes it";
    // 1e-400 is too small for a double and reads as zero, through another reading than from_chars.
    const TouchstoneResult result = ParseTouchstone("# Hz Z RI\n1.5 0.5 0.25\n2,5 1 1\n", "de.s1p");
    const TouchstoneResult tiny = ParseTouchstone("# Hz Z RI\n1.5 1e-400 0.25\n", "de.s1p");
    std::setlocale(LC_ALL, saved.c_str());
    EXPECT_EQ(result.error.English(),
              "de.s1p:3: \"2,5\" has a decimal comma, where the numbers before it have a decimal "
              "point");
    ExpectPoints(tiny, {{1.5, {0, 12.5}}});
}

struct Malformed {
    const char* name;
    std::string text;
    std::string message;
};

// Each refusal is one line naming the file and, where one applies, the line.
TEST(ParseTouchstone, RefusesEachMalformedFileWithItsMessage) {
    const std::string v2 = "[Version] 2.0\n# MHz Z RI\n[Number of Ports] 1\n";
    const Malformed cases[] = {
        // Numbers
        {"f.s1p", "# RI\n1 0.5 abc\n", "f.s1p:2: \"abc\" is not a number"},
        {"f.s1p", "# RI\n1 1e309 0\n", "f.s1p:2: \"1e309\" is out of range"},
        {"f.s1p", "# RI\n1 -1e999 0\n", "f.s1p:2: \"-1e999\" is out of range"},
        {"f.s1p", "# RI\n1e400 1 0\n", "f.s1p:2: \"1e400\" is out of range"},
        {"f.s1p", "# RI\n1 1e999x 0\n", "f.s1p:2: \"1e999x\" is not a number"},
        {"f.s1p", "# RI R 1e999\n", "f.s1p:1: \"1e999\" is out of range"},
        {"f.s1p", "# RI\n1 nan 0\n", "f.s1p:2: \"nan\" is not a number"},
        {"f.s1p", "# RI\ninf 0.5 0\n", "f.s1p:2: \"inf\" is not a number"},
        {"f.s1p", "# RI\n1 +-1 0\n", "f.s1p:2: \"+-1\" is not a number"},
        {"f.s1p", "# RI\n1 ++1 0\n", "f.s1p:2: \"++1\" is not a number"},
        {"f.s1p", "# RI\n1 0x1 0\n", "f.s1p:2: \"0x1\" is not a number"},
        {"f.s1p", "# RI\n1 1e 0\n", "f.s1p:2: \"1e\" is not a number"},
        {"f.s1p", "# RI\n1 0.5,0\n", "f.s1p:2: \"0.5,0\" is not a number"},
        {"f.s1p", std::string("# RI\n1 0.5\x01\xe9\"\\ 0\n"),
         "f.s1p:2: \"0.5\\x01\\xe9\\x22\\x5c\" is not a number"},
        {"f.s1p", "# RI\n1 " + std::string(100, '7') + "x 0\n",
         "f.s1p:2: \"" + std::string(40, '7') + "...\" is not a number"},
        // Points
        {"f.s1p", "# RI\n1 0.5 0\n2 0.5\n",
         "f.s1p:3: missing value: the point at frequency \"2\" has 1 of its 2 numbers"},
        {"f.s1p", "# RI\n1 0.5 0\n\n2\n! nothing more\n",
         "f.s1p:4: missing value: the point at frequency \"2\" has 0 of its 2 numbers"},
        {"f.s1p", "# RI\n1 0.5 0\n1 0.5 0\n",
         "f.s1p:3: frequencies must increase: \"1\" follows \"1\""},
        {"f.s1p", "# RI\n2 0.5 0\n1.5 0.5 0\n",
         "f.s1p:3: frequencies must increase: \"1.5\" follows \"2\""},
        {"f.s1p", "# RI\n0 0.5 0\n-0 0.5 0\n",
         "f.s1p:3: frequencies must increase: \"-0\" follows \"0\""},
        {"f.s1p", "# RI\n-1 0.5 0\n", "f.s1p:2: negative frequency \"-1\""},
        {"f.s1p", "# GHz RI\n1e300 0.5 0\n", "f.s1p:2: frequency \"1e300\" is too large"},
        {"f.s1p", "# RI\n1 0.5 0\n2 0.5\n3 0.5 0\n",
         "f.s1p:3: a one-port row is a frequency and 2 numbers; this one has 1"},
        {"f.s1p", "# RI\n1 0.5 0\n2\n! a comment\n\n3 0.5 0\n",
         "f.s1p:3: a one-port row is a frequency and 2 numbers; this one has 0"},
        {"f.s1p", "# RI\n1 0.5 0\n2 0.5 0 3\n",
         "f.s1p:3: a one-port row is a frequency and 2 numbers; this one has 3"},
        {"f.s1p", "# RI\n1 0.5 0\n2 0.5 0 0.1 0 0.1 0 0.5 0\n",
         "f.s1p:3: a one-port row is a frequency and 2 numbers; this one has 8"},
        // More than one port
        {"f.s2p", "# RI\n1 0.5 0\n",
         "f.s2p: a file of 2 ports (by its name); --port K reads port K's reflection"},
        {"dir.s1p/F.S04P", "",
         "dir.s1p/F.S04P: a file of 4 ports (by its name); --port K reads port K's reflection"},
        {"f.txt", "# RI\n1 0.5 0 0.1 0 0.1 0 0.5 0\n",
         "f.txt:2: a file of 2 ports (by its rows); --port K reads port K's reflection"},
        {"f.s1p", "# RI\n1 0.5 0 0.1 0 0.1 0 0.5 0\n",
         "f.s1p:2: a file of 2 ports (by its rows); --port K reads port K's reflection"},
        {"f", "# RI\n1 0.5 0 0.1 0 0.1 0\n",
         "f:2: a row of 7 numbers is no Touchstone row: those of 1, 2, 3 and 4 ports have 3, 9, "
         "19 and 33"},
        {"f.s1p", "# RI\n1 0.5 0 0.1\n",
         "f.s1p:2: a row of 4 numbers is no Touchstone row: those of 1, 2, 3 and 4 ports have 3, "
         "9, 19 and 33"},
        {"f.s3p", "# RI\n1 0.5 0 0.1 0 0.1 0\n 0 0 0 0 0 0\n",
         "f.s3p: a file of 3 ports (by its name); --port K reads port K's reflection"},
        {"f.ts", v2 + "[Number of Ports] 2\n", "f.ts:4: [Number of Ports] given twice"},
        {"f.ts", "[Version] 2.0\n# RI\n[Number of Ports] 2\n",
         "f.ts:3: a file of 2 ports; --port K reads port K's reflection"},
        {"f.ts", "[Version] 2.0\n# RI\n[Number of Ports] 99999999999999999999999\n",
         "f.ts:3: a file of 99999999999999999999999 ports is more than is read"},
        {"f.ts", "[Version] 2.0\n# Z RI\n[Number of Ports] 2\n",
         "f.ts:3: Z parameters of 2 ports are not read: their diagonal is not the impedance seen "
         "at a port with the others matched"},
        {"f.ts", "[Version] 2.0\n# RI\n[Number of Ports] 0\n",
         "f.ts:3: [Number of Ports] must be at least 1"},
        {"f.ts", "[Version] 2.0\n# RI\n[Number of Ports] 1.0\n",
         "f.ts:3: [Number of Ports] must be a whole number, not \"1.0\""},
        {"f.ts", "[Version] 2.0\n# RI\n[Number of Ports]\n",
         "f.ts:3: [Number of Ports] needs a value"},
        {"f.ts", "[Version] 2.0\n# RI\n[Number of Ports] 1 2\n",
         "f.ts:3: unexpected \"2\" after the value of [Number of Ports]"},
        // The option line
        {"f.s1p", "# GHz S XY\n", "f.s1p:1: unknown option \"XY\" in the option line"},
        {"f.s1p", "# GHz S MA R 50 50\n", "f.s1p:1: unknown option \"50\" in the option line"},
        {"f.s1p", "# g\n",
         "f.s1p:1: \"g\" (hybrid) parameters describe two ports; a one-port file holds S, Y or Z"},
        {"f.s1p", "# H RI\n",
         "f.s1p:1: \"H\" (hybrid) parameters describe two ports; a one-port file holds S, Y or Z"},
        {"f.s1p", "# GHz MHz\n", "f.s1p:1: option \"MHz\" repeats an earlier one"},
        {"f.s1p", "# RI S db\n", "f.s1p:1: option \"db\" repeats an earlier one"},
        {"f.s1p", "# RI R\n", "f.s1p:1: R without a value in the option line"},
        {"f.s1p", "# R ! fifty\n", "f.s1p:1: R without a value in the option line"},
        {"f.s1p", "# R 0\n", "f.s1p:1: R must be positive, not \"0\""},
        {"f.s1p", "# R -50\n", "f.s1p:1: R must be positive, not \"-50\""},
        {"f.s1p", "# R fifty\n", "f.s1p:1: \"fifty\" is not a number"},
        {"f.ts", v2 + "[Reference] 0\n", "f.ts:4: [Reference] must be positive, not \"0\""},
        {"f.ts", v2 + "[Reference] 50 75\n",
         "f.ts:4: [Reference] gives more than one value, and the file has one port"},
        {"f.ts", v2 + "[Reference]\n! its value\n[Number of Frequencies] 1\n",
         "f.ts:4: [Reference] needs a value"},
        {"f.ts", v2 + "[Reference]\n", "f.ts:4: [Reference] needs a value"},
        // Keywords
        {"f.ts", "[Version] 2.0\n# RI\n[Foo] 1\n", "f.ts:3: unknown keyword \"[Foo]\""},
        {"f.ts", "[Version] 2.0\n# RI\n[Number of Ports 1\n",
         "f.ts:3: unknown keyword \"[Number of Ports 1\""},
        {"f.ts", "[Version] 2.1\n", "f.ts:1: version \"2.1\" is not read; only 1.x and 2.0 are"},
        {"f.ts", "[Version]\n", "f.ts:1: [Version] needs a value"},
        {"f.s1p", "# RI\n[Network Data]\n1 0.5 0\n",
         "f.s1p:2: misplaced keyword [Network Data]: a file without [Version] has no keywords"},
        {"f.s1p", "# RI\n[Version] 2.0\n",
         "f.s1p:2: misplaced keyword [Version]: it must come before the option line"},
        {"f.ts", "! first\n[Number of Ports] 1\n",
         "f.ts:2: misplaced keyword [Number of Ports]: a file with keywords starts with [Version]"},
        {"f.ts", "[Version] 2.0\n[Number of Ports] 1\n# RI\n",
         "f.ts:2: misplaced keyword [Number of Ports]: the option line must come first"},
        {"f.ts", "[Version] 2.0\n# RI\n[Reference] 50\n",
         "f.ts:3: misplaced keyword [Reference]: [Number of Ports] must come first"},
        {"f.ts", v2 + "[Network Data]\n",
         "f.ts:4: misplaced keyword [Network Data]: [Number of Frequencies] must come first"},
        {"f.ts", v2 + "[End]\n", "f.ts:4: misplaced keyword [End]: it must follow [Network Data]"},
        {"f.ts", v2 + "[End Information]\n",
         "f.ts:4: misplaced keyword [End Information]: no [Begin Information] before it"},
        {"f.ts", v2 + "[Number of Frequencies] 1\n[Network Data]\n1 50 0\n[Reference] 50\n",
         "f.ts:7: misplaced keyword [Reference]: it cannot follow [Network Data]"},
        {"f.ts",
         v2 + "[Number of Frequencies] 1\n[Network Data]\n1 50 0\n[Noise Data]\n[Network Data]\n",
         "f.ts:8: misplaced keyword [Network Data]: only [End] can follow [Noise Data]"},
        {"f.ts", v2 + "[Number of Frequencies] 1\n[Network Data] 1\n",
         "f.ts:5: unexpected \"1\" after [Network Data]"},
        {"f.ts", v2 + "[Number of Frequencies] 1\n[Network Data]\n1 50 0\n[End]\n2 50 0\n",
         "f.ts:8: \"2 50 0\" after [End]"},
        {"f.ts", v2 + "[Begin Information]\n[Number of Frequencies] 1\n",
         "f.ts:4: [Begin Information] without [End Information]"},
        // Counts and missing parts
        {"f.ts", v2 + "[Number of Frequencies] 2\n[Network Data]\n1 50 0\n[End]\n",
         "f.ts:4: [Number of Frequencies] is 2, but the network data has 1 point"},
        {"f.ts", v2 + "[Number of Frequencies] 1\n[Network Data]\n1 50 0\n2 50 0\n",
         "f.ts:4: [Number of Frequencies] is 1, but the network data has 2 points"},
        {"f.ts", v2 + "[Number of Frequencies] 1\n[Network Data]\n1 50\n[End]\n",
         "f.ts:6: missing value: the point at frequency \"1\" has 1 of its 2 numbers"},
        {"f.ts", v2 + "[Number of Frequencies] 99999999999\n[Network Data]\n1 50 0\n",
         "f.ts:4: [Number of Frequencies] is 99999999999, but the network data has 1 point"},
        {"f.ts", v2 + "[Number of Frequencies] 99999999999999999999999\n",
         "f.ts:4: [Number of Frequencies] \"99999999999999999999999\" is too large"},
        {"f.ts", v2 + "[Number of Frequencies] 0\n",
         "f.ts:4: [Number of Frequencies] must be at least 1"},
        {"f.ts", v2 + "[Number of Frequencies] many\n",
         "f.ts:4: [Number of Frequencies] must be a whole number, not \"many\""},
        {"f.ts", v2 + "1 50 0\n", "f.ts:4: data before [Network Data]"},
        {"f.ts", v2 + "[Number of Frequencies] 1\n", "f.ts: no [Network Data]"},
        {"f.s1p", "1 0.5 0\n# RI\n", "f.s1p:1: data before the option line"},
        {"f.s1p", "", "f.s1p: no data"},
        {"f.s1p", "! only\n\n  ! comments\n", "f.s1p: no data"},
        {"f.s1p", "# MHz S RI R 50\n! and no data\n", "f.s1p: no data"},
    };
    for (const Malformed& c : cases) {
        SCOPED_TRACE(c.text);
        const TouchstoneResult result = ParseTouchstone(c.text, c.name);
        EXPECT_EQ(result.error.English(), c.message);
        EXPECT_TRUE(result.sweep.frequencyHz.empty());
        EXPECT_TRUE(result.sweep.impedance.empty());
    }
}

TEST(ParseTouchstone, CountsLinesTheSameWithEveryLineEnd) {
    for (const std::string end : {"\n", "\r\n", "\r"}) {
        const std::string text =
            "! a" + end + end + "# RI" + end + "1 0.5 0" + end + "2 0.5 x" + end;
        EXPECT_EQ(ParseTouchstone(text, "f.s1p").error.English(), "f.s1p:5: \"x\" is not a number")
            << ::testing::PrintToString(end);
    }
}

bool EveryPatternUnder(const Message& message, std::string_view context) {
    if (message.isVerbatim()) return true;
    if (message.pattern().context != context) return false;
    for (const Message& part : message.parts()) {
        if (!EveryPatternUnder(part, context)) return false;
    }
    return true;
}

// The name and the line go in as they are, a "%1" in the name too, and what
// is wrong is a message of its own, to be worded in the window's language.
TEST(ParseTouchstone, GivesTheNameAndTheLineOfARefusalAsPartsOfItsMessage) {
    const std::string name = "%1 at 100%.s1p";
    const struct {
        std::string text;
        std::string english;
        std::vector<std::string> where;
    } cases[] = {
        {"# RI\n1 0.5 x\n", name + ":2: \"x\" is not a number", {name, "2"}},
        {"! nothing\n", name + ": no data", {name}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.english);
        const Message error = ParseTouchstone(c.text, name).error;
        EXPECT_EQ(error.English(), c.english);
        EXPECT_TRUE(EveryPatternUnder(error, "Touchstone"));
        ASSERT_EQ(error.parts().size(), c.where.size() + 1);
        for (std::size_t i = 0; i < c.where.size(); ++i) {
            EXPECT_TRUE(error.parts()[i].isVerbatim());
            EXPECT_EQ(error.parts()[i].verbatim(), c.where[i]);
        }
        EXPECT_FALSE(error.parts().back().isVerbatim());
    }
}

}  // namespace
