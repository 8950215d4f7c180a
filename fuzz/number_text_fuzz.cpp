// The exchange's number texts. Any bytes as an edit's text: ParseNumber takes
// exactly the finite numbers, blanks around, that an independent reading
// (std::from_chars) takes, with the same bits. Any double: its written text
// reads back to the double nearest its 15-digit rounding, and writing and
// reading that again changes nothing. Fifteen digits cannot carry every double
// (0.1 + 0.2 writes "0.3"), so the first trip x -> text -> y may move x; it is
// the second trip that must be exact, and a text of at most 15 significant
// digits must come back from its own number unchanged in value.

#include <bit>
#include <charconv>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>

#include "fuzz/fuzz_input.h"
#include "calc/number_text.h"

using quil::FormatGeneralNumber;
using quil::ParseNumber;

namespace {

bool SameBits(double a, double b) {
    return std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b);
}

bool IsBlank(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}

std::string_view Trimmed(std::string_view text) {
    while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
    return text;
}

// Digits of the mantissa from the first non-zero one to the last.
int SignificantDigits(std::string_view number) {
    number = number.substr(0, number.find_first_of("eE"));
    const auto first = number.find_first_of("123456789");
    if (first == std::string_view::npos) return 0;
    const auto last = number.find_last_of("123456789");
    int digits = 0;
    for (auto i = first; i <= last; ++i) digits += number[i] >= '0' && number[i] <= '9';
    return digits;
}

// The decimal exponent of value's 15-digit rounding.
int DecimalExponent(double value) {
    char text[32];
    const auto written =
        std::to_chars(text, text + sizeof text, value, std::chars_format::scientific, 14);
    const std::string_view scientific(text, static_cast<std::size_t>(written.ptr - text));
    const auto e = scientific.find('e');
    const char* first = scientific.data() + e + 1;
    if (*first == '+') ++first;
    int exponent = 0;
    std::from_chars(first, written.ptr, exponent);
    return exponent;
}

// The second trip is exact, and the first moves x by no more than rounding to
// 15 digits and then to the nearest double can.
void CheckWriteBack(double x) {
    const std::string text = FormatGeneralNumber(x);
    double y = 0;
    if (!ParseNumber(text, y)) __builtin_trap();
    if (FormatGeneralNumber(y) != text) __builtin_trap();
    if (std::signbit(x) != std::signbit(y)) __builtin_trap();

    const double magnitude = std::fabs(y);
    const double ulp =
        magnitude == std::numeric_limits<double>::max()
            ? magnitude - std::nextafter(magnitude, 0.0)
            : std::nextafter(magnitude, std::numeric_limits<double>::infinity()) - magnitude;
    const double unit = std::pow(10.0, DecimalExponent(x) - 14);
    // The few largest doubles are written rounded down, all others to nearest.
    const bool top = text == "1.79769313486231e+308" || text == "-1.79769313486231e+308";
    const double allowed = ((top ? 1.0 : 0.5) * unit + 0.5 * ulp) * (1 + 0x1p-40);
    if (!(std::fabs(y - x) <= allowed)) __builtin_trap();
}

// What from_chars makes of the trimmed text, with the leading '+' that strtod
// also allows: ok, out of range (overflow or underflow to zero) or no number.
std::errc ReadIndependently(std::string_view number, double& value) {
    if (!number.empty() && number.front() == '+') {
        number.remove_prefix(1);
        if (!number.empty() && (number.front() == '+' || number.front() == '-')) {
            return std::errc::invalid_argument;
        }
    }
    const char* end = number.data() + number.size();
    const auto result = std::from_chars(number.data(), end, value, std::chars_format::general);
    if (result.ptr != end) return std::errc::invalid_argument;
    if (result.ec == std::errc{} && !std::isfinite(value)) return std::errc::invalid_argument;
    return result.ec;
}

void CheckReading(const std::string& text) {
    double parsed = 0;
    const bool accepted = ParseNumber(text, parsed);
    const std::string_view number = Trimmed(text);
    double independent = 0;
    const std::errc reading = ReadIndependently(number, independent);

    if (reading == std::errc{}) {
        if (!accepted || !SameBits(parsed, independent)) __builtin_trap();
    } else if (reading == std::errc::result_out_of_range) {
        // Underflow reads as a zero of the text's sign; overflow is refused.
        if (accepted && (parsed != 0 || std::signbit(parsed) != (number.front() == '-'))) {
            __builtin_trap();
        }
    } else if (accepted) {
        __builtin_trap();
    }
    if (!accepted) return;
    if (!std::isfinite(parsed)) __builtin_trap();
    CheckWriteBack(parsed);
    if (SignificantDigits(number) <= 15) {
        double back = 0;
        if (!ParseNumber(FormatGeneralNumber(parsed), back) || !SameBits(back, parsed)) {
            __builtin_trap();
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    CheckReading(std::string(reinterpret_cast<const char*>(data), size));
    FuzzInput input(data, size);
    const double x = input.TakeDouble();
    if (std::isfinite(x)) CheckWriteBack(x);
    return 0;
}
