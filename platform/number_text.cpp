#include "number_text.h"

#include <charconv>
#include <clocale>
#include <cmath>
#include <cstdlib>

namespace {

bool IsBlank(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}

}  // namespace

// to_chars never looks at the locale.
std::string FormatGeneralNumber(double value) {
    char text[32];
    const auto result =
        std::to_chars(text, text + sizeof text, value, std::chars_format::general, 15);
    return std::string(text, result.ptr);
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
