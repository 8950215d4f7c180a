#include "calc/number_text.h"

#include <charconv>
#include <clocale>
#include <cmath>
#include <cstdlib>

namespace quil {
namespace {

bool IsBlank(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}

// Doubles above 1.797693134862315e308 round to 15 digits as
// 1.79769313486232e+308, beyond the largest double, a text that reading
// refuses. They are written rounded down instead, as the doubles just below
// them are; this constant's own double is one of those.
constexpr double kRoundsPastLargest = 1.797693134862315e308;

}  // namespace

// to_chars never looks at the locale.
std::string FormatGeneralNumber(double value) {
    if (std::isfinite(value) && std::fabs(value) >= kRoundsPastLargest) {
        return std::signbit(value) ? "-1.79769313486231e+308" : "1.79769313486231e+308";
    }
    char text[32];
    const auto result =
        std::to_chars(text, text + sizeof text, value, std::chars_format::general, 15);
    return std::string(text, result.ptr);
}

std::string FormatShortestNumber(double value) {
    char text[32];
    const auto result = std::to_chars(text, text + sizeof text, value);
    return std::string(text, result.ptr);
}

char* WriteFixedNumber(char* first, char* last, double value, int decimals) {
    auto written = std::to_chars(first, last, value, std::chars_format::fixed, decimals);
    if (written.ec != std::errc{}) written = std::to_chars(first, last, value);
    return written.ptr;
}

// A NaN would pass any range check after it, so non-finite texts are not numbers here.
bool ParseNumber(const std::string& text, double& value) {
    size_t first = 0;
    size_t last = text.size();
    while (first < last && IsBlank(text[first])) ++first;
    while (last > first && IsBlank(text[last - 1])) --last;
    const std::string number = text.substr(first, last - first);
    if (number.empty() || number.find_first_of("xX") != std::string::npos) return false;

    static const locale_t cLocale = newlocale(LC_ALL_MASK, "C", locale_t{});
    char* end = nullptr;
    const double parsed = strtod_l(number.c_str(), &end, cLocale);
    if (end != number.c_str() + number.size() || !std::isfinite(parsed)) return false;
    value = parsed;
    return true;
}

}  // namespace quil
