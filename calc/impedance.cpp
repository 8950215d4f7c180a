#include "calc/impedance.h"

#include <bit>
#include <charconv>
#include <cstdint>

namespace quil {
namespace {

constexpr std::ptrdiff_t kMinimumWidth = 6;

constexpr std::uint64_t kFractionMask = (std::uint64_t{1} << 52) - 1;
constexpr std::uint64_t kImplicitBit = std::uint64_t{1} << 52;
constexpr int kExponentBias = 1075;  // value = mantissa * 2^(biased - 1075)
constexpr int kNonFinite = 0x7ff;

// "00" "01" ... "99": two digits per step when writing a number out.
constexpr char kDigitPairs[] =
    "0001020304050607080910111213141516171819"
    "2021222324252627282930313233343536373839"
    "4041424344454647484950515253545556575859"
    "6061626364656667686970717273747576777879"
    "8081828384858687888990919293949596979899";

// |value| * 100 rounded to an integer exactly as printf rounds: from the exact
// binary value, ties to even. Ties are real here (0.125 is exact in binary), so
// multiplying in double and rounding that would be wrong. Needs
// mantissa < 2^53 and exponent <= 0, so that mantissa * 100 fits in 60 bits.
std::uint64_t RoundedHundredths(std::uint64_t mantissa, int exponent) {
    const std::uint64_t scaled = mantissa * 100;
    const int shift = -exponent;
    if (shift == 0) {
        return scaled;
    }
    if (shift > 60) {
        return 0;  // below one half
    }
    const std::uint64_t whole = scaled >> shift;
    const std::uint64_t rest = scaled & ((std::uint64_t{1} << shift) - 1);
    const std::uint64_t half = std::uint64_t{1} << (shift - 1);
    return whole + ((rest > half || (rest == half && (whole & 1) != 0)) ? 1 : 0);
}

// Writes hundredths / 100 with two decimals, right-aligned to six characters.
std::string FixedText(bool negative, std::uint64_t hundredths) {
    char buffer[32];
    char* const end = buffer + sizeof buffer;
    char* first = end;
    auto putPair = [&first](std::uint64_t pair) {
        first -= 2;
        first[0] = kDigitPairs[2 * pair];
        first[1] = kDigitPairs[2 * pair + 1];
    };
    putPair(hundredths % 100);
    *--first = '.';
    std::uint64_t whole = hundredths / 100;
    while (whole >= 100) {
        putPair(whole % 100);
        whole /= 100;
    }
    if (whole >= 10) {
        putPair(whole);
    } else {
        *--first = static_cast<char>('0' + whole);
    }
    if (negative) {
        *--first = '-';
    }
    while (end - first < kMinimumWidth) {
        *--first = ' ';
    }
    return std::string(first, end);
}

// Values of 2^53 and above are whole numbers, so nothing is rounded; the
// standard library writes their digits exactly and in any locale. They have at
// least sixteen digits, so no padding is needed.
std::string LargeText(double value) {
    char buffer[320];  // sign, 309 digits, ".00"
    const auto result =
        std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, 2);
    return std::string(buffer, result.ptr);
}

}  // namespace

std::string FormatResult(double value) {
    const auto bits = std::bit_cast<std::uint64_t>(value);
    const bool negative = (bits >> 63) != 0;
    const int biased = static_cast<int>((bits >> 52) & 0x7ff);
    const std::uint64_t fraction = bits & kFractionMask;
    if (biased == kNonFinite) {
        if (fraction != 0) {
            return "   nan";  // whatever its sign bit
        }
        return negative ? "  -inf" : "   inf";
    }
    if (biased > kExponentBias) {
        return LargeText(value);
    }
    // Subnormals have no implicit bit and the exponent of the smallest normal.
    const std::uint64_t mantissa = biased == 0 ? fraction : (fraction | kImplicitBit);
    const int exponent = (biased == 0 ? 1 : biased) - kExponentBias;
    return FixedText(negative, RoundedHundredths(mantissa, exponent));
}

PolarTexts FormatPolar(const Impedance& z) {
    return PolarTexts{FormatResult(z.real()), FormatResult(z.imag()), FormatResult(std::abs(z)),
                      FormatResult(std::arg(z) * kDegreesPerRadian)};
}

}  // namespace quil
