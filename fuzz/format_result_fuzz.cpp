// Result texts: for every double, FormatResult gives what snprintf's "%6.2f"
// gives in the C locale, whole however long; non-finite values read "   inf",
// "  -inf" and "   nan" (whatever a NaN's sign). Each eight bytes of the input
// are one double. Nothing here sets a locale, so snprintf writes in the C one.

#include <bit>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>

#include "calc/impedance.h"

namespace {

std::string Expected(double value) {
    if (std::isnan(value)) return "   nan";
    if (std::isinf(value)) return value < 0 ? "  -inf" : "   inf";
    char text[400];  // the largest double has 309 whole digits
    const int length = std::snprintf(text, sizeof text, "%6.2f", value);
    if (length < 0 || static_cast<std::size_t>(length) >= sizeof text) __builtin_trap();
    return std::string(text, static_cast<std::size_t>(length));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    for (std::size_t i = 0; i + 8 <= size; i += 8) {
        std::uint64_t bits;
        std::memcpy(&bits, data + i, sizeof bits);
        const double value = std::bit_cast<double>(bits);
        if (quil::FormatResult(value) != Expected(value)) __builtin_trap();
    }
    return 0;
}
