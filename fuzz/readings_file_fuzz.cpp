// The readings file's reader on any bytes: no crash, no undefined behaviour,
// a bounded time. Only a text of no bytes holds no readings. An accepted file
// gives readings within the form's ranges, which written again and read back
// are the same bits. A refused one gives one printable sentence and a line no
// further than the text has lines. Line ends do not matter: a text without
// CR read with CRLF for LF gives the same readings, line and fault.

#include <bit>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "calc/reading_ranges.h"
#include "calc/readings_file.h"

namespace {

using quil::BridgeReadings;

constexpr double BridgeReadings::*kFields[] = {
    &BridgeReadings::resistance1, &BridgeReadings::dialReactance1,
    &BridgeReadings::resistance2, &BridgeReadings::dialReactance2,
    &BridgeReadings::resistance3, &BridgeReadings::dialReactance3,
    &BridgeReadings::dialOffset1, &BridgeReadings::dialOffset2,
    &BridgeReadings::dialOffset3, &BridgeReadings::frequencyMhz,
};

bool InRange(double value, quil::ReadingRange range) {
    return value >= range.min && value <= range.max;
}

bool SameReadings(const BridgeReadings& a, const BridgeReadings& b) {
    for (const auto field : kFields) {
        if (std::bit_cast<std::uint64_t>(a.*field) != std::bit_cast<std::uint64_t>(b.*field)) {
            return false;
        }
    }
    return true;
}

bool SameResult(const quil::ReadingsFileResult& a, const quil::ReadingsFileResult& b) {
    return a.empty == b.empty && a.line == b.line && a.error == b.error &&
           SameReadings(a.readings, b.readings);
}

void CheckAccepted(const quil::ReadingsFileResult& result, std::string_view text) {
    if (result.line != 0 || result.empty != text.empty()) __builtin_trap();
    const BridgeReadings& r = result.readings;
    if (!InRange(r.resistance1, quil::kResistanceRange) ||
        !InRange(r.resistance2, quil::kResistanceRange) ||
        !InRange(r.resistance3, quil::kResistanceRange) ||
        !InRange(r.dialReactance1, quil::kDialRange) ||
        !InRange(r.dialReactance2, quil::kDialRange) ||
        !InRange(r.dialReactance3, quil::kDialRange) || !InRange(r.dialOffset1, quil::kDialRange) ||
        !InRange(r.dialOffset2, quil::kDialRange) || !InRange(r.dialOffset3, quil::kDialRange) ||
        !InRange(r.frequencyMhz, quil::kFrequencyRange)) {
        __builtin_trap();
    }
    const quil::ReadingsFileResult again = quil::ParseReadingsFile(quil::FormatReadingsFile(r));
    if (!again.error.empty() || again.empty || !SameReadings(again.readings, r)) __builtin_trap();
}

void CheckRefused(const quil::ReadingsFileResult& result, std::string_view text) {
    std::size_t lines = 1;
    for (const char c : text) lines += c == '\n';
    if (result.line == 0 || result.line > lines || result.empty) __builtin_trap();
    if (result.error.empty() || result.error.back() != '.') __builtin_trap();
    for (const char c : result.error) {
        if (static_cast<unsigned char>(c) < 0x20 || static_cast<unsigned char>(c) >= 0x7f) {
            __builtin_trap();
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const quil::ReadingsFileResult result = quil::ParseReadingsFile(text);
    if (result.error.empty()) {
        CheckAccepted(result, text);
    } else {
        CheckRefused(result, text);
    }
    if (text.find('\r') == std::string_view::npos) {
        std::string crlf;
        for (const char c : text) {
            if (c == '\n') crlf += '\r';
            crlf += c;
        }
        if (!SameResult(quil::ParseReadingsFile(crlf), result)) __builtin_trap();
    }
    return 0;
}
