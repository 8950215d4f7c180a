#include "calc/readings_file.h"

#include <array>
#include <charconv>
#include <optional>
#include <utility>
#include <vector>

#include "calc/number_text.h"
#include "calc/reading_ranges.h"

namespace quil {
namespace {

struct ReadingField {
    std::string_view name;
    double BridgeReadings::*member;
    ReadingRange range;
};

// In the record's order, which is also the order they are written in.
constexpr std::array<ReadingField, 10> kFields{{
    {"resistance1", &BridgeReadings::resistance1, kResistanceRange},
    {"dialReactance1", &BridgeReadings::dialReactance1, kDialRange},
    {"resistance2", &BridgeReadings::resistance2, kResistanceRange},
    {"dialReactance2", &BridgeReadings::dialReactance2, kDialRange},
    {"resistance3", &BridgeReadings::resistance3, kResistanceRange},
    {"dialReactance3", &BridgeReadings::dialReactance3, kDialRange},
    {"dialOffset1", &BridgeReadings::dialOffset1, kDialRange},
    {"dialOffset2", &BridgeReadings::dialOffset2, kDialRange},
    {"dialOffset3", &BridgeReadings::dialOffset3, kDialRange},
    {"frequencyMhz", &BridgeReadings::frequencyMhz, kFrequencyRange},
}};

constexpr std::string_view kFormatName = "Quil readings ";

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

std::string_view Trimmed(std::string_view text) {
    while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
    return text;
}

std::string Quoted(std::string_view text) { return "\"" + std::string(text) + "\""; }

ReadingsFileResult Refused(std::size_t line, ReadingsFault fault, std::string error,
                           std::vector<std::string> parts = {}) {
    ReadingsFileResult result;
    result.line = line;
    result.error = std::move(error);
    result.fault = fault;
    result.faultParts = std::move(parts);
    return result;
}

// The refusal of a first line; nothing when it is this version's.
std::optional<ReadingsFileResult> HeaderFault(std::string_view line) {
    if (line == kReadingsFileHeader) return std::nullopt;
    if (line.starts_with(kFormatName)) {
        const std::string_view version = line.substr(kFormatName.size());
        unsigned number = 0;
        const auto result =
            std::from_chars(version.data(), version.data() + version.size(), number);
        if (result.ec == std::errc() && result.ptr == version.data() + version.size()) {
            // "01" reads as 1, but is not how any version writes its number.
            if (std::to_string(number) != version) {
                const std::string first = Quoted(std::string(kFormatName) + std::to_string(number));
                return Refused(1, ReadingsFault::VersionWithZeros,
                               "The first line gives the version as " + Quoted(version) +
                                   ", with zeros before it; a file of version " +
                                   std::to_string(number) + " opens with " + first + ".",
                               {Quoted(version), std::to_string(number), first});
            }
            return Refused(1, ReadingsFault::NewerVersion,
                           "The file is of version " + std::to_string(number) +
                               " of the Quil readings format; this Quil reads version 1.",
                           {std::to_string(number)});
        }
    }
    const std::string header = Quoted(kReadingsFileHeader);
    return Refused(1, ReadingsFault::NotReadingsFile,
                   "This is not a Quil readings file: its first line is not " + header + ".",
                   {header});
}

}  // namespace

ReadingsFileResult ParseReadingsFile(std::string_view text) {
    ReadingsFileResult result;
    if (text.empty()) {
        result.empty = true;
        return result;
    }
    std::array<std::size_t, kFields.size()> givenOn{};
    std::size_t number = 0;
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
        ++number;
        if (line.ends_with('\r')) line.remove_suffix(1);
        if (number == 1) {
            // From the first byte on, as a MIME type's magic matches it.
            while (!line.empty() && IsBlank(line.back())) line.remove_suffix(1);
            if (std::optional<ReadingsFileResult> refused = HeaderFault(line)) return *refused;
            continue;
        }
        line = Trimmed(line);
        if (line.empty() || line.front() == '#') continue;

        const std::size_t equals = line.find('=');
        const std::string_view name =
            Trimmed(line.substr(0, equals == std::string_view::npos ? 0 : equals));
        if (name.empty())
            return Refused(number, ReadingsFault::NotNameValue,
                           "This is not a \"name = value\" line.");
        std::size_t index = 0;
        while (index < kFields.size() && kFields[index].name != name) ++index;
        if (index == kFields.size()) continue;

        const ReadingField& field = kFields[index];
        if (givenOn[index] != 0) {
            const std::string first = std::to_string(givenOn[index]);
            return Refused(
                number, ReadingsFault::GivenTwice,
                std::string(field.name) + " is given a second time (first on line " + first + ").",
                {std::string(field.name), first});
        }
        givenOn[index] = number;
        double value = 0;
        if (!ParseNumber(std::string(line.substr(equals + 1)), value)) {
            return Refused(number, ReadingsFault::NotANumber,
                           "The value of " + std::string(field.name) + " is not a number.",
                           {std::string(field.name)});
        }
        if (!(value >= field.range.min && value <= field.range.max)) {
            std::vector<std::string> parts = {std::string(field.name), FormatShortestNumber(value),
                                              FormatShortestNumber(field.range.min),
                                              FormatShortestNumber(field.range.max)};
            std::string error = parts[0] + " is " + parts[1] + ", outside its range of " +
                                parts[2] + " to " + parts[3] + ".";
            return Refused(number, ReadingsFault::OutOfRange, std::move(error), std::move(parts));
        }
        result.readings.*field.member = value;
    }
    return result;
}

std::string FormatReadingsFile(const BridgeReadings& readings) {
    std::string text(kReadingsFileHeader);
    text += '\n';
    for (const ReadingField& field : kFields) {
        text += field.name;
        text += " = ";
        text += FormatShortestNumber(readings.*field.member);
        text += '\n';
    }
    return text;
}

}  // namespace quil
