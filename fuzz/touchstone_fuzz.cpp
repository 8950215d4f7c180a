// The Touchstone reader on any bytes: no crash, no undefined behaviour, and a
// bounded time. An accepted file gives at least one point, as many
// impedances as frequencies, the frequencies finite, not negative and
// strictly increasing, every impedance finite or the infinite one of a point
// with none, and printable notes. A refused one gives one line that starts
// with the file's name, with a line number no further than the text has
// lines, and an empty sweep. What a file's saving may vary changes nothing:
// the same text with CRLF for LF, or with a byte-order mark before it, reads
// the same, down to the bits and the message; with its decimal points made
// commas (where it has no commas) an accepted text gives the same points.
// Ports: an accepted one-port text reads the same as port 1 and is refused
// as port 2, and any text read as port 1 to 4 keeps the properties above.

#include <bit>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

#include "touchstone/touchstone.h"

namespace {

const std::string kName = "fuzz.ts";

bool Printable(const std::string& text) {
    for (const char c : text) {
        if (static_cast<unsigned char>(c) < 0x20 || static_cast<unsigned char>(c) >= 0x7f) {
            return false;
        }
    }
    return true;
}

void CheckAccepted(const quil::TouchstoneResult& result) {
    const quil::OnePortSweep& sweep = result.sweep;
    if (sweep.frequencyHz.empty() || sweep.frequencyHz.size() != sweep.impedance.size()) {
        __builtin_trap();
    }
    const quil::Impedance infinite(std::numeric_limits<double>::infinity(), 0);
    for (std::size_t i = 0; i < sweep.frequencyHz.size(); ++i) {
        const double f = sweep.frequencyHz[i];
        if (!std::isfinite(f) || f < 0) __builtin_trap();
        if (i > 0 && !(f > sweep.frequencyHz[i - 1])) __builtin_trap();
        const quil::Impedance z = sweep.impedance[i];
        if ((!std::isfinite(z.real()) || !std::isfinite(z.imag())) && z != infinite) {
            __builtin_trap();
        }
    }
    if (!(sweep.referenceOhms > 0) || result.ports == 0) __builtin_trap();
    for (const quil::Message& note : result.notes) {
        const std::string text = note.English();
        if (text.empty() || !Printable(text)) __builtin_trap();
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
    const std::string error = result.error.English();
    if (!result.sweep.frequencyHz.empty() || !result.sweep.impedance.empty() ||
        !result.notes.empty()) {
        __builtin_trap();
    }
    if (error.size() <= kName.size() + 2 || error.compare(0, kName.size(), kName) != 0) {
        __builtin_trap();
    }
    if (!Printable(error)) __builtin_trap();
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

quil::TouchstoneResult Check(std::string_view text, std::size_t port) {
    quil::TouchstoneResult result = quil::ParseTouchstone(text, kName, {}, port);
    if (result.error.empty()) {
        CheckAccepted(result);
    } else {
        CheckRefused(result, text);
    }
    return result;
}

bool SameBits(double a, double b) {
    return std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b);
}

bool SameSweep(const quil::OnePortSweep& a, const quil::OnePortSweep& b) {
    if (a.frequencyHz.size() != b.frequencyHz.size() ||
        !SameBits(a.referenceOhms, b.referenceOhms)) {
        return false;
    }
    for (std::size_t i = 0; i < a.frequencyHz.size(); ++i) {
        if (!SameBits(a.frequencyHz[i], b.frequencyHz[i]) ||
            !SameBits(a.impedance[i].real(), b.impedance[i].real()) ||
            !SameBits(a.impedance[i].imag(), b.impedance[i].imag())) {
            return false;
        }
    }
    return true;
}

std::vector<std::string> English(const std::vector<quil::Message>& messages) {
    std::vector<std::string> texts;
    for (const quil::Message& message : messages) texts.push_back(message.English());
    return texts;
}

bool SameResult(const quil::TouchstoneResult& a, const quil::TouchstoneResult& b) {
    return a.error.English() == b.error.English() && English(a.notes) == English(b.notes) &&
           SameSweep(a.sweep, b.sweep);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const quil::TouchstoneResult result = Check(text, quil::kNoPort);
    const bool accepted = result.error.empty();

    if (accepted) {
        if (!SameSweep(Check(text, 1).sweep, result.sweep)) __builtin_trap();
        if (Check(text, 2).error.empty()) __builtin_trap();
    }
    Check(text, 1 + size % 4);

    constexpr std::string_view kByteOrderMark = "\xef\xbb\xbf";
    if (!text.starts_with(kByteOrderMark)) {
        const std::string marked = std::string(kByteOrderMark) + std::string(text);
        if (!SameResult(quil::ParseTouchstone(marked, kName), result)) __builtin_trap();
    }

    if (accepted && text.find(',') == std::string_view::npos) {
        std::string commas(text);
        for (char& c : commas) {
            if (c == '.') c = ',';
        }
        const quil::TouchstoneResult again = Check(commas, quil::kNoPort);
        if (!again.error.empty() || !SameSweep(again.sweep, result.sweep)) __builtin_trap();
    }

    // A CR already in the text would pair with an added one differently.
    if (text.find('\r') != std::string_view::npos) return 0;
    std::string crlf;
    for (const char c : text) {
        if (c == '\n') crlf += '\r';
        crlf += c;
    }
    if (!SameResult(quil::ParseTouchstone(crlf, kName), result)) __builtin_trap();
    return 0;
}
