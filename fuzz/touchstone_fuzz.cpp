// The Touchstone reader on any bytes: no crash, no undefined behaviour, and a
// bounded time. An accepted file gives at least one point, as many
// impedances as frequencies, the frequencies finite, not negative and
// strictly increasing, and every impedance finite. A refused one gives one
// line that starts with the file's name, with a line number no further than
// the text has lines, and an empty sweep. Line ends do not matter: the same
// text with CRLF for LF reads the same, down to the bits and the message.

#include <bit>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "touchstone/touchstone.h"

namespace {

const std::string kName = "fuzz.ts";

void CheckAccepted(const quil::OnePortSweep& sweep) {
    if (sweep.frequencyHz.empty() || sweep.frequencyHz.size() != sweep.impedance.size()) {
        __builtin_trap();
    }
    for (std::size_t i = 0; i < sweep.frequencyHz.size(); ++i) {
        const double f = sweep.frequencyHz[i];
        if (!std::isfinite(f) || f < 0) __builtin_trap();
        if (i > 0 && !(f > sweep.frequencyHz[i - 1])) __builtin_trap();
        const quil::Impedance z = sweep.impedance[i];
        if (!std::isfinite(z.real()) || !std::isfinite(z.imag())) __builtin_trap();
    }
}

// Lines as the reader counts them: LF, CRLF and a lone CR each end one.
std::size_t CountLines(std::string_view text) {
    std::size_t lines = 1;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\n' || (text[i] == '\r' && (i + 1 == text.size() || text[i + 1] != '\n'))) {
            ++lines;
        }
    }
    return lines;
}

void CheckRefused(const quil::TouchstoneResult& result, std::string_view text) {
    const std::string& error = result.error;
    if (!result.sweep.frequencyHz.empty() || !result.sweep.impedance.empty()) __builtin_trap();
    if (error.size() <= kName.size() + 2 || error.compare(0, kName.size(), kName) != 0) {
        __builtin_trap();
    }
    for (const char c : error) {
        if (static_cast<unsigned char>(c) < 0x20 || static_cast<unsigned char>(c) >= 0x7f) {
            __builtin_trap();
        }
    }
    std::string_view rest = std::string_view(error).substr(kName.size());
    if (rest[0] != ':') __builtin_trap();
    rest.remove_prefix(1);
    if (rest[0] == ' ') return;  // no line applies
    std::size_t line = 0;
    while (!rest.empty() && rest[0] >= '0' && rest[0] <= '9') {
        line = line * 10 + static_cast<std::size_t>(rest[0] - '0');
        rest.remove_prefix(1);
    }
    if (line == 0 || line > CountLines(text) || rest.substr(0, 2) != ": ") __builtin_trap();
}

bool SameSweep(const quil::OnePortSweep& a, const quil::OnePortSweep& b) {
    if (a.frequencyHz.size() != b.frequencyHz.size()) return false;
    for (std::size_t i = 0; i < a.frequencyHz.size(); ++i) {
        if (std::bit_cast<std::uint64_t>(a.frequencyHz[i]) !=
                std::bit_cast<std::uint64_t>(b.frequencyHz[i]) ||
            std::bit_cast<std::uint64_t>(a.impedance[i].real()) !=
                std::bit_cast<std::uint64_t>(b.impedance[i].real()) ||
            std::bit_cast<std::uint64_t>(a.impedance[i].imag()) !=
                std::bit_cast<std::uint64_t>(b.impedance[i].imag())) {
            return false;
        }
    }
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const quil::TouchstoneResult result = quil::ParseTouchstone(text, kName);
    if (result.error.empty()) {
        CheckAccepted(result.sweep);
    } else {
        CheckRefused(result, text);
    }

    // A CR already in the text would pair with an added one differently.
    if (text.find('\r') != std::string_view::npos) return 0;
    std::string crlf;
    for (const char c : text) {
        if (c == '\n') crlf += '\r';
        crlf += c;
    }
    const quil::TouchstoneResult again = quil::ParseTouchstone(crlf, kName);
    if (again.error != result.error || !SameSweep(again.sweep, result.sweep)) __builtin_trap();
    return 0;
}
