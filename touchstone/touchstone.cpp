#include "touchstone/touchstone.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <clocale>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <numbers>
#include <system_error>

#include "base/read_without_waiting.h"

namespace quil {
namespace {

enum class Parameter { kScattering, kAdmittance, kImpedance };
enum class Format { kRealImaginary, kMagnitudeAngle, kDecibelAngle };

// What the option line sets, with the defaults of a line that leaves a part out.
struct Options {
    double hzPerUnit = 1e9;
    Parameter parameter = Parameter::kScattering;
    Format format = Format::kMagnitudeAngle;
    double reference = 50;  // ohms
};

// The parts of a file, in the order they come.
enum class Section {
    kStart,        // comments only so far
    kData1,        // a version 1 file after its option line: data
    kHeader2,      // a version 2.0 file before [Network Data]: keywords
    kInformation,  // between [Begin Information] and [End Information]: skipped
    kNetworkData,
    kNoiseData,  // skipped: noise parameters belong to two-ports
    kEnd,        // after [End]: comments only
};

enum class Keyword {
    kVersion,
    kNumberOfPorts,
    kTwoPortDataOrder,
    kNumberOfFrequencies,
    kNumberOfNoiseFrequencies,
    kReference,
    kMatrixFormat,
    kMixedModeOrder,
    kBeginInformation,
    kEndInformation,
    kNetworkData,
    kNoiseData,
    kEnd,
    kUnknown,
};

constexpr std::string_view kKeywordNames[] = {
    "[Version]",
    "[Number of Ports]",
    "[Two-Port Data Order]",
    "[Number of Frequencies]",
    "[Number of Noise Frequencies]",
    "[Reference]",
    "[Matrix Format]",
    "[Mixed-Mode Order]",
    "[Begin Information]",
    "[End Information]",
    "[Network Data]",
    "[Noise Data]",
    "[End]",
};

std::string KeywordName(Keyword keyword) {
    return std::string(kKeywordNames[static_cast<std::size_t>(keyword)]);
}

// A point needs three numbers and a blank or line end after each but the last.
constexpr std::size_t kShortestPointBytes = 6;

constexpr double kRadiansPerDegree = std::numbers::pi / 180;

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

bool IsLineEnd(char c) { return c == '\n' || c == '\r'; }

// What ends a number in a data line: a blank, the line's end or its comment.
bool EndsNumber(char c) { return IsBlank(c) || IsLineEnd(c) || c == '!'; }

char Lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

// Touchstone files are case-insensitive.
bool SameWord(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(),
                                              [](char x, char y) { return Lower(x) == Lower(y); });
}

std::string_view Trimmed(std::string_view text) {
    while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
    return text;
}

// Splits off the first blank-separated word of text, which is left trimmed.
std::string_view TakeWord(std::string_view& text) {
    text = Trimmed(text);
    std::size_t end = 0;
    while (end < text.size() && !IsBlank(text[end])) ++end;
    const std::string_view word = text.substr(0, end);
    text = Trimmed(text.substr(end));
    return word;
}

// A text from the file as a message quotes it: control and non-ASCII bytes
// escaped and a long text cut short, so that the message stays one short line.
std::string Quoted(std::string_view text) {
    constexpr std::size_t kLongest = 40;
    std::string quoted = "\"";
    for (std::size_t i = 0; i < text.size() && i < kLongest; ++i) {
        const auto c = static_cast<unsigned char>(text[i]);
        if (c >= 0x20 && c < 0x7f && c != '"' && c != '\\') {
            quoted += static_cast<char>(c);
        } else {
            char escaped[5];
            std::snprintf(escaped, sizeof escaped, "\\x%02x", c);
            quoted += escaped;
        }
    }
    if (text.size() > kLongest) quoted += "...";
    quoted += '"';
    return quoted;
}

// from_chars gives overflow and underflow the same error; strtod, in the C
// locale, tells them apart.
bool ReadOutOfRange(std::string_view number, double& value) {
    static const locale_t cLocale = newlocale(LC_ALL_MASK, "C", locale_t{});
    const std::string copy(number);
    const double parsed = strtod_l(copy.c_str(), nullptr, cLocale);
    if (!std::isfinite(parsed)) return false;
    value = parsed;
    return true;
}

// The number that starts at first, in the C locale as from_chars reads it, a
// leading '+' allowed too; gives where it ends, or nullptr when none starts
// there. A value too small for a double reads as a zero of its sign; an
// overflowing one, an infinity or a NaN is not a number here.
const char* ReadNumberAt(const char* first, const char* last, double& value) {
    if (first != last && *first == '+') {
        ++first;
        if (first != last && (*first == '+' || *first == '-')) return nullptr;
    }
    const auto [end, error] = std::from_chars(first, last, value);
    if (error == std::errc::invalid_argument) return nullptr;
    if (error == std::errc::result_out_of_range) {
        return ReadOutOfRange(std::string_view(first, static_cast<std::size_t>(end - first)), value)
                   ? end
                   : nullptr;
    }
    return std::isfinite(value) ? end : nullptr;
}

// A text that is one number and nothing else.
bool ReadNumber(std::string_view text, double& value) {
    const char* last = text.data() + text.size();
    return ReadNumberAt(text.data(), last, value) == last;
}

enum class Count { kRead, kNotWhole, kTooLarge };

Count ReadCount(std::string_view text, std::uint64_t& value) {
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    if (text.empty() ||
        !std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; })) {
        return Count::kNotWhole;
    }
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc{} ? Count::kRead : Count::kTooLarge;
}

std::string Points(std::size_t count) {
    return std::to_string(count) + (count == 1 ? " point" : " points");
}

std::string PortsRefusal(std::string_view ports, std::string_view how) {
    return "a file of " + std::string(ports) + " ports" + std::string(how) +
           "; only one-port files are read";
}

// How often a read tells its progress, in bytes.
constexpr std::size_t kProgressStep = std::size_t{1} << 20;

std::string Stopped(const std::string& name) { return name + ": reading stopped"; }

class Reader {
public:
    Reader(std::string_view text, const std::string& name, const TouchstoneProgress& progress)
        : m_text(text), m_end(text.data() + text.size()), m_name(name), m_progress(progress) {}

    // Data lines, nearly all of a large file, are read where they stand,
    // each character looked at once; the other lines are cut out first.
    TouchstoneResult Read() {
        if (!CheckName()) return Refused();
        const char* position = m_text.data();
        std::size_t nextReport = 0;
        while (position != m_end) {
            const auto done = static_cast<std::size_t>(position - m_text.data());
            if (m_progress && done >= nextReport) {
                if (!m_progress(static_cast<double>(done) / static_cast<double>(m_text.size()))) {
                    return TouchstoneResult{{}, Stopped(m_name)};
                }
                nextReport = done + kProgressStep;
            }
            ++m_line;
            const char* start = position;
            while (position != m_end && IsBlank(*position)) ++position;
            const bool data = m_section == Section::kData1 || m_section == Section::kNetworkData;
            if (data && (position == m_end || (*position != '#' && *position != '['))) {
                position = ReadDataLine(start, position);
                if (position == nullptr) return Refused();
            } else {
                const char* end = LineEnd(position);
                m_rest = static_cast<std::size_t>(m_end - end);
                if (!ReadLine(Content(start, end))) return Refused();
                position = end;
            }
            // Past the line's end: LF, CRLF or a lone CR.
            if (position != m_end) {
                const bool cr = *position == '\r';
                ++position;
                if (cr && position != m_end && *position == '\n') ++position;
            }
        }
        if (!Finish()) return Refused();
        if (m_progress && !m_progress(1)) return TouchstoneResult{{}, Stopped(m_name)};
        m_sweep.referenceOhms = m_options.reference;
        return TouchstoneResult{std::move(m_sweep), {}};
    }

private:
    TouchstoneResult Refused() { return TouchstoneResult{{}, std::move(m_error)}; }

    // Where the line that position is in ends: at its CR or LF, or at the end of the text.
    const char* LineEnd(const char* position) const {
        while (position != m_end && !IsLineEnd(*position)) ++position;
        return position;
    }

    // The line from start to end without its comment.
    static std::string_view Content(const char* start, const char* end) {
        const std::string_view line(start, static_cast<std::size_t>(end - start));
        return line.substr(0, line.find('!'));
    }

    bool FailAt(std::size_t line, const std::string& what) {
        m_error = m_name + ":" + std::to_string(line) + ": " + what;
        return false;
    }
    bool Fail(const std::string& what) { return FailAt(m_line, what); }
    bool FailFile(const std::string& what) {
        m_error = m_name + ": " + what;
        return false;
    }

    // A version 1 file has as many ports as the N of its .sNp extension. A
    // name without that extension says nothing, and the contents decide: a
    // version 1 line with more numbers than a one-port row, or [Number of
    // Ports]. An extension of more than one port is refused whatever the file
    // holds, since a name that contradicts the contents is no one-port file either.
    bool CheckName() {
        std::string_view base = m_name;
        const auto slash = base.find_last_of('/');
        if (slash != std::string_view::npos) base.remove_prefix(slash + 1);
        const auto dot = base.find_last_of('.');
        if (dot == std::string_view::npos) return true;
        const std::string_view extension = base.substr(dot + 1);
        if (extension.size() < 3 || Lower(extension.front()) != 's' ||
            Lower(extension.back()) != 'p') {
            return true;
        }
        std::string_view digits = extension.substr(1, extension.size() - 2);
        if (!std::all_of(digits.begin(), digits.end(),
                         [](char c) { return c >= '0' && c <= '9'; })) {
            return true;
        }
        while (!digits.empty() && digits.front() == '0') digits.remove_prefix(1);
        if (digits.empty() || digits == "1") return true;
        return FailFile(PortsRefusal(digits, " (by its name)"));
    }

    // One line without its comment and line end.
    bool ReadLine(std::string_view line) {
        line = Trimmed(line);
        if (line.empty()) return true;
        switch (m_section) {
            case Section::kEnd:
                return Fail(Quoted(line) + " after [End]");
            case Section::kInformation:
                if (line.front() == '[' && Identify(line) == Keyword::kEndInformation) {
                    m_section = Section::kHeader2;
                }
                return true;
            default:
                break;
        }
        if (m_referencePending) return ReadReferenceValues(line);
        if (line.front() == '#') return ReadOptionLine(line);
        if (line.front() == '[') return ReadKeyword(line);
        // Data lines of the data sections never get here.
        if (m_section == Section::kNoiseData) return true;
        return Fail(m_section == Section::kStart ? "data before the option line"
                                                 : "data before [Network Data]");
    }

    // Only the first option line counts: the format says later ones are
    // ignored, in version 1 files and in 2.0 ones alike.
    bool ReadOptionLine(std::string_view line) {
        if (m_optionsSeen) return true;
        m_optionsSeen = true;
        line.remove_prefix(1);
        bool unitSeen = false;
        bool parameterSeen = false;
        bool formatSeen = false;
        bool referenceSeen = false;
        while (!line.empty()) {
            const std::string_view word = TakeWord(line);
            bool* seen = nullptr;
            if (SameWord(word, "Hz") || SameWord(word, "kHz") || SameWord(word, "MHz") ||
                SameWord(word, "GHz")) {
                seen = &unitSeen;
                m_options.hzPerUnit = SameWord(word, "Hz")    ? 1
                                      : SameWord(word, "kHz") ? 1e3
                                      : SameWord(word, "MHz") ? 1e6
                                                              : 1e9;
            } else if (SameWord(word, "S") || SameWord(word, "Y") || SameWord(word, "Z")) {
                seen = &parameterSeen;
                m_options.parameter = SameWord(word, "S")   ? Parameter::kScattering
                                      : SameWord(word, "Y") ? Parameter::kAdmittance
                                                            : Parameter::kImpedance;
            } else if (SameWord(word, "G") || SameWord(word, "H")) {
                return Fail(Quoted(word) +
                            " (hybrid) parameters describe two ports; a one-port file holds S, Y "
                            "or Z");
            } else if (SameWord(word, "RI") || SameWord(word, "MA") || SameWord(word, "DB")) {
                seen = &formatSeen;
                m_options.format = SameWord(word, "RI")   ? Format::kRealImaginary
                                   : SameWord(word, "MA") ? Format::kMagnitudeAngle
                                                          : Format::kDecibelAngle;
            } else if (SameWord(word, "R")) {
                seen = &referenceSeen;
                const std::string_view value = TakeWord(line);
                if (value.empty()) return Fail("R without a value in the option line");
                if (!ReadResistance(value, "R", m_options.reference)) return false;
            } else {
                return Fail("unknown option " + Quoted(word) + " in the option line");
            }
            if (*seen) return Fail("option " + Quoted(word) + " repeats an earlier one");
            *seen = true;
        }
        if (m_section == Section::kStart) {
            m_section = Section::kData1;
            // A version 1 line holds at most one point.
            const auto lines = static_cast<std::size_t>(
                std::count(m_text.end() - static_cast<std::ptrdiff_t>(m_rest), m_text.end(), '\n'));
            Reserve(std::min(lines + 1, m_rest / kShortestPointBytes + 1));
        }
        return true;
    }

    bool ReadResistance(std::string_view text, std::string_view what, double& value) {
        double resistance = 0;
        if (!ReadNumber(text, resistance)) return Fail(Quoted(text) + " is not a number");
        if (!(resistance > 0)) {
            return Fail(std::string(what) + " must be positive, not " + Quoted(text));
        }
        value = resistance;
        return true;
    }

    static Keyword Identify(std::string_view line) {
        const auto close = line.find(']');
        if (close == std::string_view::npos) return Keyword::kUnknown;
        const std::string_view word = line.substr(0, close + 1);
        for (std::size_t i = 0; i < std::size(kKeywordNames); ++i) {
            if (SameWord(word, kKeywordNames[i])) return static_cast<Keyword>(i);
        }
        return Keyword::kUnknown;
    }

    bool Misplaced(Keyword keyword, const std::string& why) {
        return Fail("misplaced keyword " + KeywordName(keyword) + ": " + why);
    }

    bool ReadKeyword(std::string_view line) {
        const Keyword keyword = Identify(line);
        const auto close = line.find(']');
        if (keyword == Keyword::kUnknown) {
            return Fail("unknown keyword " +
                        Quoted(close == std::string_view::npos ? line : line.substr(0, close + 1)));
        }
        const std::string_view argument = Trimmed(line.substr(close + 1));
        switch (m_section) {
            case Section::kStart:
                if (keyword != Keyword::kVersion) {
                    return Misplaced(keyword, "a file with keywords starts with [Version]");
                }
                m_section = Section::kHeader2;
                m_keywordSeen[static_cast<std::size_t>(keyword)] = true;
                return ReadVersion(argument);
            case Section::kData1:
                if (keyword == Keyword::kVersion) {
                    return Misplaced(keyword, "it must come before the option line");
                }
                return Misplaced(keyword, "a file without [Version] has no keywords");
            case Section::kHeader2:
                return ReadHeaderKeyword(keyword, argument);
            case Section::kNetworkData:
                if (keyword == Keyword::kNoiseData || keyword == Keyword::kEnd) {
                    if (!NoArgument(keyword, argument) || !EndNetworkData()) return false;
                    m_section = keyword == Keyword::kEnd ? Section::kEnd : Section::kNoiseData;
                    return true;
                }
                return Misplaced(keyword, "it cannot follow [Network Data]");
            default:
                break;
        }
        // The noise data: lines after [End] and inside the information never get here.
        if (keyword == Keyword::kEnd) {
            m_section = Section::kEnd;
            return NoArgument(keyword, argument);
        }
        return Misplaced(keyword, "only [End] can follow [Noise Data]");
    }

    bool NoArgument(Keyword keyword, std::string_view argument) {
        if (argument.empty()) return true;
        return Fail("unexpected " + Quoted(argument) + " after " + KeywordName(keyword));
    }

    // The one word after keyword; anything more is refused.
    bool OneArgument(Keyword keyword, std::string_view argument, std::string_view& word) {
        word = TakeWord(argument);
        if (word.empty()) return Fail(KeywordName(keyword) + " needs a value");
        if (!argument.empty()) {
            return Fail("unexpected " + Quoted(argument) + " after the value of " +
                        KeywordName(keyword));
        }
        return true;
    }

    bool ReadVersion(std::string_view argument) {
        std::string_view word;
        if (!OneArgument(Keyword::kVersion, argument, word)) return false;
        double version = 0;
        if (!ReadNumber(word, version) || version != 2.0) {
            return Fail("version " + Quoted(word) + " is not read; only 1.x and 2.0 are");
        }
        return true;
    }

    // The version 2.0 header: [Number of Ports] after the option line, the
    // keywords that depend on the port count after it, and [Number of
    // Frequencies] before [Network Data]. The keywords that do not change a
    // one-port's data are let through without a look at their values.
    bool ReadHeaderKeyword(Keyword keyword, std::string_view argument) {
        const auto index = static_cast<std::size_t>(keyword);
        if (m_keywordSeen[index]) return Fail(KeywordName(keyword) + " given twice");
        m_keywordSeen[index] = true;
        const bool portsSeen = m_keywordSeen[static_cast<std::size_t>(Keyword::kNumberOfPorts)];
        switch (keyword) {
            case Keyword::kNumberOfPorts:
                if (!m_optionsSeen) return Misplaced(keyword, "the option line must come first");
                return ReadPorts(argument);
            case Keyword::kBeginInformation:
                m_section = Section::kInformation;
                m_informationLine = m_line;
                return NoArgument(keyword, argument);
            case Keyword::kEndInformation:
                return Misplaced(keyword, "no [Begin Information] before it");
            case Keyword::kNoiseData:
            case Keyword::kEnd:
                return Misplaced(keyword, "it must follow [Network Data]");
            default:
                break;
        }
        if (!portsSeen) return Misplaced(keyword, "[Number of Ports] must come first");
        switch (keyword) {
            case Keyword::kNumberOfFrequencies:
                return ReadFrequencyCount(argument);
            case Keyword::kReference:
                m_referenceLine = m_line;
                if (argument.empty()) {
                    m_referencePending = true;
                    return true;
                }
                return ReadReferenceValues(argument);
            case Keyword::kNetworkData:
                if (!m_keywordSeen[static_cast<std::size_t>(Keyword::kNumberOfFrequencies)]) {
                    return Misplaced(keyword, "[Number of Frequencies] must come first");
                }
                if (!NoArgument(keyword, argument)) return false;
                m_section = Section::kNetworkData;
                Reserve(static_cast<std::size_t>(
                    std::min<std::uint64_t>(m_frequencyCount, m_rest / kShortestPointBytes + 1)));
                return true;
            default:
                return true;
        }
    }

    bool ReadPorts(std::string_view argument) {
        std::string_view word;
        if (!OneArgument(Keyword::kNumberOfPorts, argument, word)) return false;
        std::uint64_t ports = 0;
        const Count count = ReadCount(word, ports);
        if (count == Count::kNotWhole) {
            return Fail("[Number of Ports] must be a whole number, not " + Quoted(word));
        }
        if (count == Count::kRead && ports == 0) {
            return Fail("[Number of Ports] must be at least 1");
        }
        if (count == Count::kRead && ports == 1) return true;
        return Fail(
            PortsRefusal(count == Count::kRead ? std::to_string(ports) : std::string(word), ""));
    }

    bool ReadFrequencyCount(std::string_view argument) {
        std::string_view word;
        if (!OneArgument(Keyword::kNumberOfFrequencies, argument, word)) return false;
        switch (ReadCount(word, m_frequencyCount)) {
            case Count::kNotWhole:
                return Fail("[Number of Frequencies] must be a whole number, not " + Quoted(word));
            case Count::kTooLarge:
                return Fail("[Number of Frequencies] " + Quoted(word) + " is too large");
            case Count::kRead:
                break;
        }
        if (m_frequencyCount == 0) return Fail("[Number of Frequencies] must be at least 1");
        m_frequencyCountLine = m_line;
        return true;
    }

    // A one-port has one reference resistance; it replaces the option line's R.
    bool ReadReferenceValues(std::string_view values) {
        m_referencePending = false;
        if (values.front() == '#' || values.front() == '[') {
            return FailAt(m_referenceLine, "[Reference] needs a value");
        }
        const std::string_view word = TakeWord(values);
        if (!values.empty()) {
            return Fail("[Reference] gives more than one value, and the file has one port");
        }
        return ReadResistance(word, "[Reference]", m_options.reference);
    }

    // The numbers of the data line that starts at start, from position on.
    // Gives where the line ends, or nullptr when it is refused.
    const char* ReadDataLine(const char* start, const char* position) {
        int onLine = 0;
        while (true) {
            while (position != m_end && IsBlank(*position)) ++position;
            if (position == m_end || IsLineEnd(*position)) return position;
            if (*position == '!') return LineEnd(position);
            if (++onLine > 3 && m_section == Section::kData1) {
                RefuseWideLine(Content(start, LineEnd(position)));
                return nullptr;
            }
            double number = 0;
            const char* end = ReadNumberAt(position, m_end, number);
            const bool read = end != nullptr && (end == m_end || EndsNumber(*end));
            if (!read) {
                end = position;
                while (end != m_end && !EndsNumber(*end)) ++end;
            }
            const std::string_view token(position, static_cast<std::size_t>(end - position));
            if (!read) {
                Fail(Quoted(token) + " is not a number");
                return nullptr;
            }
            if (!AddNumber(number, token)) return nullptr;
            position = end;
        }
    }

    // A version 1 row of N ports starts with the frequency and min(N*N, 4)
    // pairs on its line: 9 numbers for two ports, 7 for three.
    bool RefuseWideLine(std::string_view line) {
        std::size_t numbers = 0;
        while (!TakeWord(line).empty()) ++numbers;
        const std::string how = " (" + std::to_string(numbers) + " numbers on a line)";
        if (numbers == 9) return Fail(PortsRefusal("2", how));
        if (numbers == 7) return Fail(PortsRefusal("3", how));
        return Fail("a file of more than one port" + how + "; only one-port files are read");
    }

    bool AddNumber(double number, std::string_view token) {
        switch (m_pending) {
            case 0: {
                if (number < 0) return Fail("negative frequency " + Quoted(token));
                const double hz = number * m_options.hzPerUnit + 0.0;  // -0 reads as 0
                if (!std::isfinite(hz)) return Fail("frequency " + Quoted(token) + " is too large");
                if (!m_sweep.frequencyHz.empty() && !(hz > m_sweep.frequencyHz.back())) {
                    return Fail("frequencies must increase: " + Quoted(token) + " follows " +
                                Quoted(m_previousFrequency));
                }
                m_frequency = hz;
                m_frequencyText = token;
                m_frequencyLine = m_line;
                m_pending = 1;
                return true;
            }
            case 1:
                m_firstOfPair = number;
                m_pending = 2;
                return true;
            default: {
                const Impedance z = ToImpedance(m_firstOfPair, number);
                if (!std::isfinite(z.real()) || !std::isfinite(z.imag())) {
                    return FailAt(m_frequencyLine, "the value at frequency " +
                                                       Quoted(m_frequencyText) +
                                                       " gives no finite impedance");
                }
                m_sweep.frequencyHz.push_back(m_frequency);
                m_sweep.impedance.push_back(z);
                m_previousFrequency = m_frequencyText;
                m_pending = 0;
                return true;
            }
        }
    }

    // Version 1 files give Y and Z normalised to R; 2.0 files give them in
    // siemens and ohms.
    Impedance ToImpedance(double first, double second) const {
        Impedance value;
        if (m_options.format == Format::kRealImaginary) {
            value = Impedance(first, second);
        } else {
            const double magnitude =
                m_options.format == Format::kMagnitudeAngle ? first : std::pow(10.0, first / 20);
            const double angle = second * kRadiansPerDegree;
            value = Impedance(magnitude * std::cos(angle), magnitude * std::sin(angle));
        }
        const double r = m_options.reference;
        const bool normalised = m_section == Section::kData1;
        switch (m_options.parameter) {
            case Parameter::kScattering:
                return r * (1.0 + value) / (1.0 - value);
            case Parameter::kImpedance:
                return normalised ? r * value : value;
            case Parameter::kAdmittance:
                return (normalised ? r : 1.0) / value;
        }
        return value;
    }

    bool CheckLastPoint() {
        if (m_pending == 0) return true;
        return FailAt(m_frequencyLine, "missing value: the point at frequency " +
                                           Quoted(m_frequencyText) + " has " +
                                           std::to_string(m_pending - 1) + " of its 2 numbers");
    }

    bool EndNetworkData() {
        if (!CheckLastPoint()) return false;
        if (m_sweep.frequencyHz.size() == m_frequencyCount) return true;
        return FailAt(m_frequencyCountLine,
                      "[Number of Frequencies] is " + std::to_string(m_frequencyCount) +
                          ", but the network data has " + Points(m_sweep.frequencyHz.size()));
    }

    // [End] is left optional: files written before the format made it
    // required are common, and the count of frequencies already shows a
    // file that ends short.
    bool Finish() {
        switch (m_section) {
            case Section::kStart:
                return FailFile("no data");
            case Section::kData1:
                if (!CheckLastPoint()) return false;
                return m_sweep.frequencyHz.empty() ? FailFile("no data") : true;
            case Section::kHeader2:
                if (m_referencePending) return FailAt(m_referenceLine, "[Reference] needs a value");
                return FailFile("no [Network Data]");
            case Section::kInformation:
                return FailAt(m_informationLine, "[Begin Information] without [End Information]");
            case Section::kNetworkData:
                return EndNetworkData();
            default:
                return true;
        }
    }

    void Reserve(std::size_t points) {
        m_sweep.frequencyHz.reserve(points);
        m_sweep.impedance.reserve(points);
    }

    std::string_view m_text;
    const char* m_end;
    const std::string& m_name;
    std::string m_error;
    std::size_t m_line = 0;
    std::size_t m_rest = 0;  // bytes after the current line

    Section m_section = Section::kStart;
    Options m_options;
    bool m_optionsSeen = false;
    bool m_keywordSeen[std::size(kKeywordNames)] = {};
    std::size_t m_informationLine = 0;
    bool m_referencePending = false;
    std::size_t m_referenceLine = 0;
    std::uint64_t m_frequencyCount = 0;
    std::size_t m_frequencyCountLine = 0;

    // The point being read: how many of its three numbers are in, and those.
    int m_pending = 0;
    double m_frequency = 0;
    std::string_view m_frequencyText;
    std::size_t m_frequencyLine = 0;
    double m_firstOfPair = 0;
    std::string_view m_previousFrequency;

    OnePortSweep m_sweep;
    const TouchstoneProgress& m_progress;
};

std::string SystemReason(int error) { return std::generic_category().message(error); }

}  // namespace

TouchstoneResult ParseTouchstone(std::string_view text, const std::string& name,
                                 const TouchstoneProgress& progress) {
    return Reader(text, name, progress).Read();
}

// The open does not wait for a writer of a pipe, and only a regular file is
// read, so that a pipe or a device can never hold the reader up.
TouchstoneResult ReadTouchstoneFile(const std::string& path, const TouchstoneProgress& progress) {
    // The share of the work that reading the bytes is told as.
    constexpr double kReading = 0.25;
    const int fd = OpenWithoutWaiting(path);
    if (fd < 0) return TouchstoneResult{{}, path + ": cannot open: " + SystemReason(errno)};
    std::string text;
    std::string error;
    struct stat status {};
    if (fstat(fd, &status) != 0) {
        error = "cannot open: " + SystemReason(errno);
    } else if (S_ISDIR(status.st_mode)) {
        error = "cannot read: " + SystemReason(EISDIR);
    } else if (!S_ISREG(status.st_mode)) {
        error = "cannot read: not a regular file";
    } else {
        const auto size = static_cast<std::size_t>(std::max<off_t>(status.st_size, 0));
        const ReadProgress reading = [&progress, size](std::size_t done) {
            return progress(kReading * static_cast<double>(std::min(done, size)) /
                            static_cast<double>(std::max<std::size_t>(size, 1)));
        };
        ReadOutcome read =
            ReadToEnd(fd, size, SIZE_MAX, kProgressStep, progress ? reading : ReadProgress());
        if (read.end == ReadEnd::Stopped) {
            close(fd);
            return TouchstoneResult{{}, Stopped(path)};
        }
        if (read.end != ReadEnd::Complete) error = "cannot read: " + SystemReason(read.error);
        text = std::move(read.bytes);
    }
    close(fd);
    if (!error.empty()) return TouchstoneResult{{}, path + ": " + error};
    if (!progress) return ParseTouchstone(text, path);
    return ParseTouchstone(text, path, [&progress](double done) {
        return progress(kReading + (1 - kReading) * done);
    });
}

}  // namespace quil
