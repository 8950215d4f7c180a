// The readings file's text: every reading written and read back to the same
// bits, the exact text of the start-up readings, what reading passes over,
// the file of no bytes, and a table of refused files with their line and fault.

#include <cmath>
#include <cstring>
#include <limits>
#include <span>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "calc/readings_file.h"

using quil::BridgeReadings;
using quil::FormatReadingsFile;
using quil::ParseReadingsFile;
using quil::ReadingsFileResult;
using ::testing::HasSubstr;

namespace {

struct Field {
    const char* name;
    double BridgeReadings::*member;
};

constexpr Field kFields[] = {
    {"resistance1", &BridgeReadings::resistance1},
    {"dialReactance1", &BridgeReadings::dialReactance1},
    {"resistance2", &BridgeReadings::resistance2},
    {"dialReactance2", &BridgeReadings::dialReactance2},
    {"resistance3", &BridgeReadings::resistance3},
    {"dialReactance3", &BridgeReadings::dialReactance3},
    {"dialOffset1", &BridgeReadings::dialOffset1},
    {"dialOffset2", &BridgeReadings::dialOffset2},
    {"dialOffset3", &BridgeReadings::dialOffset3},
    {"frequencyMhz", &BridgeReadings::frequencyMhz},
};

bool SameBits(double a, double b) { return std::memcmp(&a, &b, sizeof a) == 0; }

void ExpectSameReadings(const BridgeReadings& actual, const BridgeReadings& expected) {
    for (const Field& field : kFields) {
        EXPECT_TRUE(SameBits(actual.*field.member, expected.*field.member))
            << field.name << ": " << actual.*field.member << " for " << expected.*field.member;
    }
}

ReadingsFileResult ExpectRead(const std::string& text) {
    const ReadingsFileResult result = ParseReadingsFile(text);
    EXPECT_EQ(result.error, "") << text;
    EXPECT_EQ(result.line, 0u);
    EXPECT_FALSE(result.empty);
    return result;
}

TEST(ReadingsFile, EveryReadingReadsBackToTheSameDouble) {
    // Values whose shortest text is long, tiny, signed or rounded, within
    // each field's range.
    const double inResistanceAndDialRanges[] = {
        0.1,  0.1 + 0.2,         1e-300, -0.0, std::numeric_limits<double>::denorm_min(), 1.0 / 3,
        1000, 999.9999999999999, 0};
    const double inFrequencyRange[] = {0.4, 60, 0.1 + 0.3, 7.1, 59.99999999999999, 1.0 / 3 + 1};
    for (const Field& field : kFields) {
        const bool frequency = field.member == &BridgeReadings::frequencyMhz;
        for (const double value : frequency ? std::span<const double>(inFrequencyRange)
                                            : std::span<const double>(inResistanceAndDialRanges)) {
            SCOPED_TRACE(std::string(field.name) + " = " + std::to_string(value));
            BridgeReadings readings;
            readings.*field.member = value;
            const std::string text = FormatReadingsFile(readings);
            ExpectSameReadings(ExpectRead(text).readings, readings);
            EXPECT_EQ(FormatReadingsFile(ParseReadingsFile(text).readings), text);
        }
    }
}

TEST(ReadingsFile, WritesTheFormatLineThenOneLinePerReadingInTheRecordsOrder) {
    BridgeReadings readings;
    readings.resistance2 = 0.1;
    readings.dialOffset3 = -0.0;
    readings.dialReactance3 = 1e-300;
    readings.frequencyMhz = 14.25;
    EXPECT_EQ(FormatReadingsFile(readings),
              "Quil readings 1\n"
              "resistance1 = 300\n"
              "dialReactance1 = 400\n"
              "resistance2 = 0.1\n"
              "dialReactance2 = 400\n"
              "resistance3 = 30\n"
              "dialReactance3 = 1e-300\n"
              "dialOffset1 = 0\n"
              "dialOffset2 = 0\n"
              "dialOffset3 = -0\n"
              "frequencyMhz = 14.25\n");
}

TEST(ReadingsFile, PassesOverBlanksCommentsCrlfAndNamesItDoesNotKnow) {
    BridgeReadings expected;
    expected.resistance1 = 250;
    expected.dialOffset2 = 12.5;
    expected.frequencyMhz = 7.1;
    // A later version's names, a comment, blank lines, blanks around the
    // parts and a last line with no end; what is left out keeps its start-up value.
    const ReadingsFileResult crlf = ExpectRead(
        "Quil readings 1  \r\n"
        "# measured on the 40 m dipole\r\n"
        "\r\n"
        "   resistance1\t=  250 \r\n"
        "cableLengthFeet = 1e999\r\n"
        "Resistance1 = 1\r\n"
        "  \t\r\n"
        "calibration = not a number = at all\r\n"
        "dialOffset2=12.5\r\n"
        "frequencyMhz = +7.1");
    ExpectSameReadings(crlf.readings, expected);

    ExpectSameReadings(ExpectRead("Quil readings 1\n").readings, BridgeReadings{});
}

TEST(ReadingsFile, AFileOfNoBytesHoldsNoReadings) {
    const ReadingsFileResult result = ParseReadingsFile("");
    EXPECT_TRUE(result.empty);
    EXPECT_EQ(result.error, "");
    EXPECT_EQ(result.line, 0u);
}

struct RefusedCase {
    const char* what;
    std::string text;
    std::size_t line;
    const char* fault;  // a part of the message
};

TEST(ReadingsFile, RefusesAFileWithTheLineAndTheFault) {
    const std::string header = "Quil readings 1\n";
    const RefusedCase cases[] = {
        {"another format's first line", "R1 = 300\n", 1,
         "not a Quil readings file: its first line is not \"Quil readings 1\""},
        {"a comment before the first line", "# notes\nQuil readings 1\n", 1,
         "not a Quil readings file"},
        {"blanks before the first line", " Quil readings 1\n", 1, "not a Quil readings file"},
        {"a line of white space only", "\n", 1, "not a Quil readings file"},
        {"binary bytes", std::string("\x00\xff\x01\n", 4), 1, "not a Quil readings file"},
        {"a later version", "Quil readings 2\nresistance1 = 300\n", 1,
         "version 2 of the Quil readings format; this Quil reads version 1"},
        {"a version that is not a number", "Quil readings one\n", 1, "not a Quil readings file"},
        {"a version with a zero before it", "Quil readings 01\n", 1,
         "The first line gives the version as \"01\", with zeros before it; a file of version 1 "
         "opens with \"Quil readings 1\"."},
        {"a value that is not a number", header + "resistance1 = 300\ndialReactance1 = 4OO\n", 3,
         "The value of dialReactance1 is not a number"},
        {"a value with a comment after it", header + "resistance2 = 300 # ohms\n", 2,
         "The value of resistance2 is not a number"},
        {"an empty value", header + "resistance3 =\n", 2,
         "The value of resistance3 is not a number"},
        {"an infinite value", header + "dialOffset1 = inf\n", 2,
         "The value of dialOffset1 is not a number"},
        {"a value beyond every double", header + "dialOffset2 = 1e999\n", 2,
         "The value of dialOffset2 is not a number"},
        {"a comma for the decimal point", header + "frequencyMhz = 7,1\n", 2,
         "The value of frequencyMhz is not a number"},
        {"a resistance above its range", header + "resistance1 = 1000.0000000000001\n", 2,
         "resistance1 is 1000.0000000000001, outside its range of 0 to 1000"},
        {"a dial reading below its range", header + "dialReactance2 = -1e-300\n", 2,
         "dialReactance2 is -1e-300, outside its range of 0 to 5000"},
        {"an offset above its range", header + "\n\ndialOffset3 = 5001\n", 4,
         "dialOffset3 is 5001, outside its range of 0 to 5000"},
        {"a frequency below its range", header + "frequencyMhz = 0.3\n", 2,
         "frequencyMhz is 0.3, outside its range of 0.4 to 60"},
        {"a frequency of zero", header + "frequencyMhz = 0\n", 2,
         "frequencyMhz is 0, outside its range of 0.4 to 60"},
        {"a reading given twice", header + "resistance1 = 300\n# again\nresistance1 = 300\n", 4,
         "resistance1 is given a second time (first on line 2)"},
        {"a line without an equals sign", header + "resistance1 300\n", 2,
         "not a \"name = value\" line"},
        {"a line without a name", header + " = 300\n", 2, "not a \"name = value\" line"},
    };
    for (const RefusedCase& c : cases) {
        SCOPED_TRACE(c.what);
        const ReadingsFileResult result = ParseReadingsFile(c.text);
        EXPECT_EQ(result.line, c.line);
        EXPECT_FALSE(result.empty);
        EXPECT_THAT(result.error, HasSubstr(c.fault));
        EXPECT_EQ(result.error.find('\n'), std::string::npos) << result.error;
        // The same file with CRLF line ends is refused on the same line.
        std::string crlf;
        for (const char ch : c.text) crlf += ch == '\n' ? std::string("\r\n") : std::string(1, ch);
        EXPECT_EQ(ParseReadingsFile(crlf).line, c.line);
    }
}

// The kind of each fault and the texts its sentence names, for a window that
// words the sentence in another language; nothing for a file that is read.
TEST(ReadingsFile, NamesEachFaultsKindAndTheTextsItsSentenceNames) {
    using quil::ReadingsFault;
    const std::string header = "Quil readings 1\n";
    struct Case {
        std::string text;
        ReadingsFault fault;
        std::vector<std::string> parts;
    };
    const Case cases[] = {
        {header + "resistance1 = 300\n", ReadingsFault::None, {}},
        {"Quil readings 12\n", ReadingsFault::NewerVersion, {"12"}},
        {"R1 = 300\n", ReadingsFault::NotReadingsFile, {"\"Quil readings 1\""}},
        {header + "= 300\n", ReadingsFault::NotNameValue, {}},
        {header + "dialOffset2 = 1\ndialOffset2 = 1\n", ReadingsFault::GivenTwice,
         {"dialOffset2", "2"}},
        {header + "resistance3 = x\n", ReadingsFault::NotANumber, {"resistance3"}},
        {header + "frequencyMhz = 61.5\n", ReadingsFault::OutOfRange,
         {"frequencyMhz", "61.5", "0.4", "60"}},
    };
    for (const Case& c : cases) {
        const ReadingsFileResult result = ParseReadingsFile(c.text);
        EXPECT_EQ(result.fault, c.fault) << c.text;
        EXPECT_EQ(result.faultParts, c.parts) << c.text;
        EXPECT_EQ(result.error.empty(), c.fault == ReadingsFault::None) << c.text;
    }
}

}  // namespace
