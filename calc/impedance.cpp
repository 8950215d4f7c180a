#include "calc/impedance.h"

#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>

namespace quil {
namespace {

constexpr int kMinimumWidth = 6;

constexpr std::uint64_t kFractionMask = (std::uint64_t{1} << 52) - 1;
constexpr std::uint64_t kImplicitBit = std::uint64_t{1} << 52;
constexpr int kExponentBias = 1075;  // value = mantissa * 2^(biased - 1075)
constexpr int kNonFinite = 0x7ff;

// Hundredths of the largest value whose whole part has eight digits, plus one.
constexpr std::uint64_t kShortLimit = 10'000'000'000;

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
    // Up when above one half, or at one half when whole is odd; written so
    // that it compiles without a branch.
    return whole + ((rest + (whole & 1)) > half ? 1 : 0);
}

// hundredths / 100 with two decimals, for whole parts of nine digits and more
// (values below 2^53): rare, and long enough that no padding applies.
std::string LongFixedText(bool negative, std::uint64_t hundredths) {
    char buffer[24];  // sign, up to 16 whole digits, point, 2 decimals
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
    return std::string(first, end);
}

// The two digits of n < 100 as they lie in memory.
std::uint64_t DigitPair(std::uint64_t n) {
    std::uint16_t pair;
    std::memcpy(&pair, kDigitPairs + 2 * n, 2);
    return pair;
}

// hundredths / 100 with two decimals, right-aligned to six characters, for a
// whole part below 10^8, the usual case. Digit counts change from one result
// to the next, so this has no branches: the digits are put
// together in a register and stored straight into the string, which also
// spares the copy of varying length that a call to memcpy would be.
std::string ShortFixedText(bool negative, std::uint64_t hundredths) {
    static_assert(std::endian::native == std::endian::little,
                  "digits are assembled in a register in memory order");
    // Two halves whose digits come out side by side: the first four whole
    // digits, and the last four with the decimals. Each is held as a fixed-
    // point fraction with 50 bits, rounded up; the error stays below what
    // would change a digit through the steps of 100, for every input.
    constexpr int kFractionBits = 50;
    constexpr std::uint64_t kOne = std::uint64_t{1} << kFractionBits;
    constexpr std::uint64_t kFraction = kOne - 1;
    auto nextPair = [](std::uint64_t& fixed) {
        fixed = (fixed & kFraction) * 100;
        return DigitPair(fixed >> kFractionBits);
    };
    std::uint64_t high = hundredths / 1'000'000 * (kOne / 100 + 1);
    std::uint64_t low = hundredths % 1'000'000 * (kOne / 10'000 + 1);
    // Eight digits with leading zeros, first digit in the lowest byte.
    std::uint64_t eight = DigitPair(high >> kFractionBits);
    eight |= nextPair(high) << 16;
    eight |= DigitPair(low >> kFractionBits) << 32;
    eight |= nextPair(low) << 48;
    const auto decimals = static_cast<std::uint32_t>('.' | nextPair(low) << 8);

    // Leading zeros are the low bytes that are '0'; the bit set in the last
    // byte keeps the units digit.
    const int zeros = std::countr_zero((eight ^ 0x3030303030303030) | std::uint64_t{1} << 56) / 8;
    const int digits = 8 - zeros;
    const std::uint64_t significant = eight >> (8 * zeros);

    const int sign = negative ? 1 : 0;
    const int length = sign + digits + 3;
    const int padding = (kMinimumWidth - length) * (length < kMinimumWidth ? 1 : 0);
    // Fifteen characters fit in the string itself; the bytes past the end of
    // the text are cut off below.
    std::string text(15, ' ');
    char* const out = text.data();
    out[padding] = static_cast<char>(' ' + ('-' - ' ') * sign);
    std::memcpy(out + padding + sign, &significant, sizeof significant);
    std::memcpy(out + padding + sign + digits, &decimals, sizeof decimals);
    text.erase(static_cast<std::size_t>(padding + length));
    return text;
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
    const std::uint64_t hundredths = RoundedHundredths(mantissa, exponent);
    return hundredths < kShortLimit ? ShortFixedText(negative, hundredths)
                                    : LongFixedText(negative, hundredths);
}

double AngleDegrees(const Impedance& z) {
    // x + 0.0 is +0 for either zero and x for anything else (the build keeps
    // signed zeros), so atan2 never sees a -0, which would take it to -pi.
    return std::atan2(z.imag() + 0.0, z.real() + 0.0) * kDegreesPerRadian;
}

PolarTexts FormatPolar(const Impedance& z) {
    return PolarTexts{FormatResult(z.real()), FormatResult(z.imag()), FormatResult(std::abs(z)),
                      FormatResult(AngleDegrees(z))};
}

}  // namespace quil
