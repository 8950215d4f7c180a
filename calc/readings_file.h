#pragma once

// The text of a readings file, the document of the measurement form: UTF-8,
// a first line that names the format and its version ("Quil readings 1"),
// then one "name = value" line per reading, under the field names of
// BridgeReadings, each value the shortest C-locale text that reads back as
// the same double. Reading skips blank lines and lines that start with '#',
// takes CRLF line ends, skips names it does not know (a later version may add
// some) and gives a reading the file leaves out its start-up value. A file of
// no bytes at all, as earlier versions saved, holds no readings. Reading
// refuses a file with the line and the fault; nothing is thrown.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "calc/bridge_solver.h"

namespace quil {

// The first line of every file this version writes.
inline constexpr std::string_view kReadingsFileHeader = "Quil readings 1";

// What a refused file's fault is, for a window that words it in its user's
// language; `error` words it in English.
enum class ReadingsFault {
    None,
    NewerVersion,      // parts: the file's version
    VersionWithZeros,  // parts: the version as given, quoted; its number; its first line, quoted
    NotReadingsFile,   // parts: this version's first line, quoted
    NotNameValue,      // no parts
    GivenTwice,        // parts: the field's name, the line it was first given on
    NotANumber,        // parts: the field's name
    OutOfRange,        // parts: the field's name, its value, the range's least and most
};

struct ReadingsFileResult {
    BridgeReadings readings;  // the file's readings, start-up values for those it leaves out
    bool empty = false;       // a file of no bytes: there are no readings to take
    std::size_t line = 0;     // the refused line, counted from 1; 0 when read
    std::string error;        // the fault, one sentence; empty exactly when read
    ReadingsFault fault = ReadingsFault::None;
    std::vector<std::string> faultParts;  // the texts `error` names, in the order listed above
};

ReadingsFileResult ParseReadingsFile(std::string_view text);

// The file of these readings, which must be finite.
std::string FormatReadingsFile(const BridgeReadings& readings);

}  // namespace quil
