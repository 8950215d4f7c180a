#include "fuzz/fuzz_input.h"

#include <bit>
#include <limits>

namespace {

using Limits = std::numeric_limits<double>;

constexpr double kSpecialValues[] = {
    0.0,
    -0.0,
    Limits::infinity(),
    -Limits::infinity(),
    Limits::quiet_NaN(),
    -Limits::quiet_NaN(),
    Limits::max(),
    -Limits::max(),
    1e308,
    -1e308,
    Limits::min(),
    Limits::denorm_min(),
    -Limits::denorm_min(),
    1.0,
    -1.0,
    0.5,
    0.005,  // half a hundredth: the rounding of result texts
    0.125,
    0x1p53,  // from here on every double is a whole number
    0x1p61,  // where adding 180 stops changing a double
    180.0,
    180.0 * 65536,  // the last length the coax search walks step by step
    1.2e-8,         // about where theta starts when rho is a negative real
    1e15,
    1e-5,
    1e8,  // result texts longer than the usual eight whole digits
    300.0,
    400.0,
    30.0,
    40.0,
    7.15,
    100.0,
};
constexpr std::size_t kSpecialCount = sizeof kSpecialValues / sizeof kSpecialValues[0];

}  // namespace

FuzzInput::FuzzInput(const std::uint8_t* data, std::size_t size) : m_data(data), m_size(size) {}

std::uint8_t FuzzInput::TakeByte() {
    if (m_size == 0) return 0;
    --m_size;
    return *m_data++;
}

double FuzzInput::TakeDouble() {
    const std::uint8_t selector = TakeByte();
    if (selector < 0x80) {
        std::uint64_t bits = 0;
        for (int i = 0; i < 8; ++i) bits |= std::uint64_t{TakeByte()} << (8 * i);
        return std::bit_cast<double>(bits);
    }
    if (selector < 0xc0) return kSpecialValues[(selector - 0x80) % kSpecialCount];
    const double base = kSpecialValues[TakeByte() % kSpecialCount];
    const auto step = static_cast<std::int64_t>(selector) - 0xe0;
    return std::bit_cast<double>(std::bit_cast<std::uint64_t>(base) +
                                 static_cast<std::uint64_t>(step));
}
