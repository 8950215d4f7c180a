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
#include <cstring>
#include <limits>
#include <new>
#include <numbers>
#include <stdexcept>
#include <system_error>
#include <utility>

#include "base/read_without_waiting.h"
#include "calc/number_text.h"

namespace quil {
namespace {

enum class Parameter { kScattering, kAdmittance, kImpedance };
enum class Format { kRealImaginary, kMagnitudeAngle, kDecibelAngle };
enum class Matrix { kFull, kLower, kUpper };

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

// More ports than any analyser or simulator writes; it keeps a row's count of
// numbers far from overflowing.
constexpr std::uint64_t kMostPorts = 1 << 16;

constexpr double kRadiansPerDegree = std::numbers::pi / 180;

constexpr std::string_view kByteOrderMark = "\xef\xbb\xbf";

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

std::size_t CountWords(std::string_view text) {
    std::size_t words = 0;
    while (!TakeWord(text).empty()) ++words;
    return words;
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
// infinity or a NaN is not a number here, and an overflowing one sets
// outOfRange, leaving value as it was.
const char* ReadNumberAt(const char* first, const char* last, double& value, bool& outOfRange) {
    if (first != last && *first == '+') {
        ++first;
        if (first != last && (*first == '+' || *first == '-')) return nullptr;
    }
    const auto [end, error] = std::from_chars(first, last, value);
    if (error == std::errc::invalid_argument) return nullptr;
    if (error == std::errc::result_out_of_range) {
        outOfRange =
            !ReadOutOfRange(std::string_view(first, static_cast<std::size_t>(end - first)), value);
        return end;
    }
    return std::isfinite(value) ? end : nullptr;
}

enum class Parsed { kNumber, kNotANumber, kOutOfRange, kPointAfterCommas, kCommaAfterPoints };

// A text that is one number and nothing else, a decimal point its only decimal mark.
Parsed ParseWhole(std::string_view text, double& value) {
    const char* last = text.data() + text.size();
    bool outOfRange = false;
    double read = 0;
    if (ReadNumberAt(text.data(), last, read, outOfRange) != last) return Parsed::kNotANumber;
    if (outOfRange) return Parsed::kOutOfRange;
    value = read;
    return Parsed::kNumber;
}

// A number with one decimal comma and no point, read as the same number with
// a point; kNotANumber for any other text.
Parsed ParseWithComma(std::string_view text, double& value) {
    const auto comma = text.find(',');
    if (comma == std::string_view::npos || text.find(',', comma + 1) != std::string_view::npos ||
        text.find('.') != std::string_view::npos) {
        return Parsed::kNotANumber;
    }
    std::string copy(text);
    copy[comma] = '.';
    return ParseWhole(copy, value);
}

// A number in a comment or a keyword's value, where either mark reads.
Parsed ParseEither(std::string_view text, double& value) {
    const Parsed parsed = ParseWhole(text, value);
    return parsed == Parsed::kNotANumber ? ParseWithComma(text, value) : parsed;
}

// Why the text quoted, a number of the file, was not read.
Message WhyNotRead(Parsed parsed, const std::string& quoted) {
    switch (parsed) {
        case Parsed::kOutOfRange:
            return Message(QUIL_TEXT("Touchstone", "%1 is out of range"), quoted);
        case Parsed::kPointAfterCommas:
            return Message(QUIL_TEXT("Touchstone",
                                     "%1 has a decimal point, where the numbers before it have a "
                                     "decimal comma"),
                           quoted);
        case Parsed::kCommaAfterPoints:
            return Message(QUIL_TEXT("Touchstone",
                                     "%1 has a decimal comma, where the numbers before it have a "
                                     "decimal point"),
                           quoted);
        default:
            return Message(QUIL_TEXT("Touchstone", "%1 is not a number"), quoted);
    }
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

Message Points(std::size_t count) {
    return Message(
        count == 1 ? QUIL_TEXT("Touchstone", "%1 point") : QUIL_TEXT("Touchstone", "%1 points"),
        std::to_string(count));
}

// Where a refusal says the port count it names comes from: a count the
// file states, and the one port of three-number rows, go without saying.
enum class PortsFrom { kUnsaid, kName, kRows };

// Only a file of more than one port is known by its name or rows to have them.
Message FileOfPorts(const std::string& ports, PortsFrom from) {
    switch (from) {
        case PortsFrom::kName:
            return Message(QUIL_TEXT("Touchstone", "a file of %1 ports (by its name)"), ports);
        case PortsFrom::kRows:
            return Message(QUIL_TEXT("Touchstone", "a file of %1 ports (by its rows)"), ports);
        default:
            return Message(ports == "1" ? QUIL_TEXT("Touchstone", "a file of %1 port")
                                        : QUIL_TEXT("Touchstone", "a file of %1 ports"),
                           ports);
    }
}

// A refusal of the file called name, "NAME: what"; the name is a part of
// its own, so that a "%1" in it stays as it is.
Message FileFault(const std::string& name, Message what) {
    return Message(QUIL_TEXT("Touchstone", "%1: %2"), name, std::move(what));
}

// A refusal of a line of the file, "NAME:LINE: what".
Message LineFault(const std::string& name, std::size_t line, Message what) {
    return Message(QUIL_TEXT("Touchstone", "%1:%2: %3"), name, std::to_string(line),
                   std::move(what));
}

// How often a read tells its progress, in bytes.
constexpr std::size_t kProgressStep = std::size_t{1} << 20;

Message Stopped(const std::string& name) {
    return FileFault(name, Message(QUIL_TEXT("Touchstone", "reading stopped")));
}

Message TooLarge(const std::string& name) {
    return FileFault(name,
                     Message(QUIL_TEXT("Touchstone", "cannot read: too large to hold in memory")));
}

// Eight bytes at a time: a byte of the word's XOR with line feeds is zero
// where the text has one; adding 0x7f to its low bits, or its high bit,
// marks every other byte with a 1, which a multiplication sums.
std::size_t CountLineFeeds(const char* first, const char* last) {
    constexpr std::uint64_t kLineFeeds = 0x0a0a0a0a0a0a0a0aULL;
    constexpr std::uint64_t kLow7 = 0x7f7f7f7f7f7f7f7fULL;
    constexpr std::uint64_t kOnes = 0x0101010101010101ULL;
    std::size_t count = 0;
    for (; last - first >= 8; first += 8) {
        std::uint64_t word;
        std::memcpy(&word, first, sizeof word);
        const std::uint64_t v = word ^ kLineFeeds;
        const std::uint64_t others = ((((v & kLow7) + kLow7) | v) >> 7) & kOnes;
        count += 8 - static_cast<std::size_t>((others * kOnes) >> 56);
    }
    return count + static_cast<std::size_t>(std::count(first, last, '\n'));
}

// Past the line end at position, if any: LF, CRLF or a lone CR.
const char* PastLineEnd(const char* position, const char* end) {
    if (position != end) {
        const bool cr = *position == '\r';
        ++position;
        if (cr && position != end && *position == '\n') ++position;
    }
    return position;
}

// How a file writes its decimals, once a number shows it.
enum class Decimal { kUnknown, kPoint, kComma };

class Reader {
public:
    // head: the text is the first part of a larger file; Read then refuses
    // it only where the rest cannot change the verdict, and otherwise gives
    // neither error nor points.
    Reader(std::string_view text, const std::string& name, const TouchstoneProgress& progress,
           std::size_t port, bool head)
        : m_text(text),
          m_end(text.data() + text.size()),
          m_name(name),
          m_progress(progress),
          m_port(port),
          m_head(head) {}

    // Data lines, nearly all of a large file, are read where they stand,
    // each character looked at once; the other lines are cut out first.
    TouchstoneResult Read() {
        if (!CheckName()) return Refused();
        const char* position = m_text.data();
        if (m_text.starts_with(kByteOrderMark)) position += kByteOrderMark.size();
        std::size_t nextReport = 0;
        while (position != m_end) {
            const auto done = static_cast<std::size_t>(position - m_text.data());
            if (m_progress && done >= nextReport) {
                if (!m_progress(static_cast<double>(done) / static_cast<double>(m_text.size()))) {
                    return TouchstoneResult{{}, {}, m_ports, Stopped(m_name)};
                }
                nextReport = done + kProgressStep;
            }
            ++m_line;
            const char* start = position;
            while (position != m_end && IsBlank(*position)) ++position;
            if (m_head && LineEnd(position) == m_end) return ReadCutLine(position);
            const bool data = m_section == Section::kData1 || m_section == Section::kNetworkData;
            if (data && (position == m_end || (*position != '#' && *position != '['))) {
                if (!m_layoutSet && !SetVersion1Layout(start)) return Refused();
                position = ReadDataLine(position);
                if (position == nullptr) return Refused();
            } else {
                const char* end = LineEnd(position);
                m_rest = static_cast<std::size_t>(m_end - end);
                const std::string_view line(start, static_cast<std::size_t>(end - start));
                const auto comment = line.find('!');
                if (comment != std::string_view::npos) NoteComment(line.substr(comment + 1));
                if (!ReadLine(line.substr(0, comment))) return Refused();
                position = end;
            }
            position = PastLineEnd(position, m_end);
        }
        if (m_head) return {};
        if (!Finish()) return Refused();
        if (m_progress && !m_progress(1)) return TouchstoneResult{{}, {}, m_ports, Stopped(m_name)};
        m_sweep.referenceOhms = m_options.reference;
        AddNotes();
        return TouchstoneResult{std::move(m_sweep), std::move(m_notes), m_ports, {}};
    }

private:
    TouchstoneResult Refused() {
        if (m_undecided) return {};
        return TouchstoneResult{{}, {}, m_ports, std::move(m_error)};
    }

    // The line a head is cut in: only what its first character decides is
    // decided, which is enough to refuse at once a huge file of no text.
    TouchstoneResult ReadCutLine(const char* position) {
        const bool data = position != m_end && *position != '!' && *position != '#' &&
                          *position != '[' && !m_referencePending;
        if (data && (m_section == Section::kStart || m_section == Section::kHeader2)) {
            Fail(DataTooEarly());
            return Refused();
        }
        return {};
    }

    // Data where the file can have none yet: before the option line or in the header.
    Message DataTooEarly() const {
        return Message(m_section == Section::kStart
                           ? QUIL_TEXT("Touchstone", "data before the option line")
                           : QUIL_TEXT("Touchstone", "data before [Network Data]"));
    }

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

    bool FailAt(std::size_t line, Message what) {
        m_error = LineFault(m_name, line, std::move(what));
        return false;
    }
    bool Fail(Message what) { return FailAt(m_line, std::move(what)); }
    bool FailFile(Message what) {
        m_error = FileFault(m_name, std::move(what));
        return false;
    }

    // An extension .sNp gives a version 1 file's ports. One of more than one
    // port is refused at once when no port is chosen, or one beyond them; the
    // rows of a file called .s1p, or without such a name, decide its ports.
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
        if (digits.empty()) return true;
        if (digits == "1") {
            m_nameSaysOnePort = true;
            return true;
        }
        std::uint64_t ports = 0;
        if (ReadCount(digits, ports) != Count::kRead || ports > kMostPorts) {
            return FailFile(MoreThanRead(FileOfPorts(std::string(digits), PortsFrom::kName)));
        }
        m_ports = static_cast<std::size_t>(ports);
        m_portsFrom = PortsFrom::kName;
        Message refusal = PortRefusal();
        return refusal.empty() || FailFile(std::move(refusal));
    }

    static Message MoreThanRead(Message ports) {
        return Message(QUIL_TEXT("Touchstone", "%1 is more than is read"), std::move(ports));
    }

    // Empty when the chosen port can be read of a file of m_ports ports,
    // else why not. The diagonal of Y or Z of more ports than one is no
    // port's impedance with the others matched, so only S is read of them.
    Message PortRefusal() const {
        if (m_ports == 0) return {};
        if (m_ports > 1 && m_optionsSeen && m_options.parameter != Parameter::kScattering) {
            return Message(QUIL_TEXT("Touchstone",
                                     "%1 parameters of %2 ports are not read: their diagonal is "
                                     "not the impedance seen at a port with the others matched"),
                           std::string(m_options.parameter == Parameter::kImpedance ? "Z" : "Y"),
                           std::to_string(m_ports));
        }
        const Message ports = FileOfPorts(std::to_string(m_ports), m_portsFrom);
        if (m_port == kNoPort && m_ports > 1) {
            return Message(QUIL_TEXT("Touchstone", "%1; --port K reads port K's reflection"),
                           ports);
        }
        if (m_port > m_ports) {
            return Message(QUIL_TEXT("Touchstone", "%1 has no port %2"), ports,
                           std::to_string(m_port));
        }
        return {};
    }

    // A version 1 file without an .sNp name of more than one port: its
    // first row decides, a frequency and 2 N^2 numbers; rows of more than
    // two ports go on over lines of an even count of numbers.
    bool SetVersion1Layout(const char* start) {
        if (m_ports == 0) {
            const std::size_t onLine = CountWords(Content(start, LineEnd(start)));
            if (onLine == 0) return true;  // a comment: the first row is still to come
            m_ports = 1;
            if (onLine > 3) {
                const std::size_t numbers = FirstRowNumbers(start);
                if (m_undecided) return false;
                const std::size_t pairs = numbers / 2;
                std::size_t ports = 1;
                while ((ports + 1) * (ports + 1) <= pairs) ++ports;
                if (numbers % 2 == 0 || ports * ports != pairs) {
                    return Fail(Message(QUIL_TEXT("Touchstone",
                                                  "a row of %1 numbers is no Touchstone row: "
                                                  "those of 1, 2, 3 and 4 ports have 3, 9, 19 "
                                                  "and 33"),
                                        std::to_string(numbers)));
                }
                m_ports = ports;
                m_portsFrom = PortsFrom::kRows;
                if (m_nameSaysOnePort) {
                    m_notes.emplace_back(QUIL_TEXT("Touchstone",
                                                   "the rows are those of a file of %1 ports, "
                                                   "though the name says one port; read as %1 "
                                                   "ports"),
                                         std::to_string(ports));
                }
            }
            Message refusal = PortRefusal();
            if (!refusal.empty()) return Fail(std::move(refusal));
        }
        SetLayout();
        return true;
    }

    // The count of numbers of the row that starts on the line at start.
    std::size_t FirstRowNumbers(const char* start) {
        std::size_t numbers = 0;
        bool first = true;
        const char* position = start;
        while (position != m_end) {
            const char* end = LineEnd(position);
            const std::string_view content = Trimmed(Content(position, end));
            if (!content.empty()) {
                if (content.front() == '#' || content.front() == '[') break;
                const std::size_t onLine = CountWords(content);
                if (!first && onLine % 2 == 1) break;
                numbers += onLine;
                first = false;
            }
            position = PastLineEnd(end, m_end);
        }
        if (m_head && position == m_end) m_undecided = true;
        return numbers;
    }

    // Where the chosen port's reflection stands among a point's numbers.
    void SetLayout() {
        m_layoutSet = true;
        const std::size_t n = m_ports;
        const std::size_t k = m_port == kNoPort ? 1 : m_port;
        std::size_t pairs = n * n;
        std::size_t index = (k - 1) * (n + 1);
        if (m_matrix != Matrix::kFull) {
            pairs = n * (n + 1) / 2;
            index = m_matrix == Matrix::kLower ? k * (k + 1) / 2 - 1
                                               : (k - 1) * n - (k - 1) * (k - 2) / 2;
        }
        m_numbersPerPoint = 1 + 2 * pairs;
        m_wantedFirst = 1 + 2 * index;
        if (k - 1 < m_references.size()) m_options.reference = m_references[k - 1];
    }

    // One line without its comment and line end.
    bool ReadLine(std::string_view line) {
        line = Trimmed(line);
        if (line.empty()) return true;
        switch (m_section) {
            case Section::kEnd:
                return Fail(Message(QUIL_TEXT("Touchstone", "%1 after [End]"), Quoted(line)));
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
        return Fail(DataTooEarly());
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
                return Fail(Message(QUIL_TEXT("Touchstone",
                                              "%1 (hybrid) parameters describe two ports; a "
                                              "one-port file holds S, Y or Z"),
                                    Quoted(word)));
            } else if (SameWord(word, "RI") || SameWord(word, "MA") || SameWord(word, "DB")) {
                seen = &formatSeen;
                m_options.format = SameWord(word, "RI")   ? Format::kRealImaginary
                                   : SameWord(word, "MA") ? Format::kMagnitudeAngle
                                                          : Format::kDecibelAngle;
            } else if (SameWord(word, "R")) {
                seen = &referenceSeen;
                const std::string_view value = TakeWord(line);
                if (value.empty()) {
                    return Fail(
                        Message(QUIL_TEXT("Touchstone", "R without a value in the option line")));
                }
                if (!ReadResistance(value, "R", m_options.reference)) return false;
            } else {
                return Fail(Message(QUIL_TEXT("Touchstone", "unknown option %1 in the option line"),
                                    Quoted(word)));
            }
            if (*seen) {
                return Fail(Message(QUIL_TEXT("Touchstone", "option %1 repeats an earlier one"),
                                    Quoted(word)));
            }
            *seen = true;
        }
        Message refusal = PortRefusal();
        if (!refusal.empty()) return Fail(std::move(refusal));
        if (m_section == Section::kStart) {
            m_section = Section::kData1;
            // A version 1 line holds at most one point.
            Reserve(std::min(CountLineFeeds(m_end - m_rest, m_end) + 1,
                             m_rest / kShortestPointBytes + 1));
        }
        return true;
    }

    // A number of the file that is no point's: R and [Reference].
    bool ReadResistance(std::string_view text, const char* what, double& value) {
        double resistance = 0;
        const Parsed parsed = ReadMarked(text, resistance);
        if (parsed != Parsed::kNumber) return Fail(WhyNotRead(parsed, Quoted(text)));
        if (!(resistance > 0)) {
            return Fail(Message(QUIL_TEXT("Touchstone", "%1 must be positive, not %2"), what,
                                Quoted(text)));
        }
        value = resistance;
        return true;
    }

    // A number of the file read with its decimal mark: a file's numbers
    // have a decimal point or a decimal comma, not both.
    Parsed ReadMarked(std::string_view text, double& value) {
        Parsed parsed = ParseWhole(text, value);
        if (parsed == Parsed::kNotANumber) {
            parsed = ParseWithComma(text, value);
            if (parsed != Parsed::kNumber) return parsed;
            if (m_decimal == Decimal::kPoint) return Parsed::kCommaAfterPoints;
            m_decimal = Decimal::kComma;
            return parsed;
        }
        if (parsed == Parsed::kNumber && m_decimal != Decimal::kPoint &&
            text.find('.') != std::string_view::npos) {
            if (m_decimal == Decimal::kComma) return Parsed::kPointAfterCommas;
            m_decimal = Decimal::kPoint;
        }
        return parsed;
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

    static Message Misplaced(Keyword keyword, MessagePattern why) {
        return Message(QUIL_TEXT("Touchstone", "misplaced keyword %1: %2"), KeywordName(keyword),
                       Message(why));
    }

    bool ReadKeyword(std::string_view line) {
        const Keyword keyword = Identify(line);
        const auto close = line.find(']');
        if (keyword == Keyword::kUnknown) {
            return Fail(Message(
                QUIL_TEXT("Touchstone", "unknown keyword %1"),
                Quoted(close == std::string_view::npos ? line : line.substr(0, close + 1))));
        }
        const std::string_view argument = Trimmed(line.substr(close + 1));
        switch (m_section) {
            case Section::kStart:
                if (keyword != Keyword::kVersion) {
                    return Fail(Misplaced(
                        keyword,
                        QUIL_TEXT("Touchstone", "a file with keywords starts with [Version]")));
                }
                m_section = Section::kHeader2;
                m_keywordSeen[static_cast<std::size_t>(keyword)] = true;
                return ReadVersion(argument);
            case Section::kData1:
                if (keyword == Keyword::kVersion) {
                    return Fail(Misplaced(
                        keyword, QUIL_TEXT("Touchstone", "it must come before the option line")));
                }
                return Fail(Misplaced(
                    keyword, QUIL_TEXT("Touchstone", "a file without [Version] has no keywords")));
            case Section::kHeader2:
                return ReadHeaderKeyword(keyword, argument);
            case Section::kNetworkData:
                if (keyword == Keyword::kNoiseData || keyword == Keyword::kEnd) {
                    if (!NoArgument(keyword, argument) || !EndNetworkData()) return false;
                    m_section = keyword == Keyword::kEnd ? Section::kEnd : Section::kNoiseData;
                    return true;
                }
                return Fail(
                    Misplaced(keyword, QUIL_TEXT("Touchstone", "it cannot follow [Network Data]")));
            default:
                break;
        }
        // The noise data: lines after [End] and inside the information never get here.
        if (keyword == Keyword::kEnd) {
            m_section = Section::kEnd;
            return NoArgument(keyword, argument);
        }
        return Fail(
            Misplaced(keyword, QUIL_TEXT("Touchstone", "only [End] can follow [Noise Data]")));
    }

    bool NoArgument(Keyword keyword, std::string_view argument) {
        if (argument.empty()) return true;
        return Fail(Message(QUIL_TEXT("Touchstone", "unexpected %1 after %2"), Quoted(argument),
                            KeywordName(keyword)));
    }

    // The one word after keyword; anything more is refused.
    bool OneArgument(Keyword keyword, std::string_view argument, std::string_view& word) {
        word = TakeWord(argument);
        if (word.empty()) {
            return Fail(Message(QUIL_TEXT("Touchstone", "%1 needs a value"), KeywordName(keyword)));
        }
        if (!argument.empty()) {
            return Fail(Message(QUIL_TEXT("Touchstone", "unexpected %1 after the value of %2"),
                                Quoted(argument), KeywordName(keyword)));
        }
        return true;
    }

    bool ReadVersion(std::string_view argument) {
        std::string_view word;
        if (!OneArgument(Keyword::kVersion, argument, word)) return false;
        double version = 0;
        if (ParseEither(word, version) != Parsed::kNumber || version != 2.0) {
            return Fail(
                Message(QUIL_TEXT("Touchstone", "version %1 is not read; only 1.x and 2.0 are"),
                        Quoted(word)));
        }
        return true;
    }

    // The version 2.0 header: [Number of Ports] after the option line, the
    // keywords that depend on the port count after it, and [Number of
    // Frequencies] before [Network Data]. The keywords that do not change
    // the data read are let through without a look at their values: a
    // two-port's data order moves no diagonal element.
    bool ReadHeaderKeyword(Keyword keyword, std::string_view argument) {
        const auto index = static_cast<std::size_t>(keyword);
        if (m_keywordSeen[index]) {
            return Fail(Message(QUIL_TEXT("Touchstone", "%1 given twice"), KeywordName(keyword)));
        }
        m_keywordSeen[index] = true;
        const bool portsSeen = m_keywordSeen[static_cast<std::size_t>(Keyword::kNumberOfPorts)];
        switch (keyword) {
            case Keyword::kNumberOfPorts:
                if (!m_optionsSeen) {
                    return Fail(Misplaced(
                        keyword, QUIL_TEXT("Touchstone", "the option line must come first")));
                }
                return ReadPorts(argument);
            case Keyword::kBeginInformation:
                m_section = Section::kInformation;
                m_informationLine = m_line;
                return NoArgument(keyword, argument);
            case Keyword::kEndInformation:
                return Fail(Misplaced(keyword,
                                      QUIL_TEXT("Touchstone", "no [Begin Information] before it")));
            case Keyword::kNoiseData:
            case Keyword::kEnd:
                return Fail(
                    Misplaced(keyword, QUIL_TEXT("Touchstone", "it must follow [Network Data]")));
            default:
                break;
        }
        if (!portsSeen) {
            return Fail(
                Misplaced(keyword, QUIL_TEXT("Touchstone", "[Number of Ports] must come first")));
        }
        switch (keyword) {
            case Keyword::kNumberOfFrequencies:
                return ReadFrequencyCount(argument);
            case Keyword::kReference:
                m_referenceLine = m_line;
                m_referencePending = true;
                return argument.empty() || ReadReferenceValues(argument);
            case Keyword::kMatrixFormat:
                return ReadMatrixFormat(argument);
            case Keyword::kMixedModeOrder:
                if (m_ports > 1) {
                    return Fail(
                        Message(QUIL_TEXT("Touchstone", "mixed-mode parameters are not read")));
                }
                return true;
            case Keyword::kNetworkData:
                if (!m_keywordSeen[static_cast<std::size_t>(Keyword::kNumberOfFrequencies)]) {
                    return Fail(Misplaced(
                        keyword,
                        QUIL_TEXT("Touchstone", "[Number of Frequencies] must come first")));
                }
                if (!NoArgument(keyword, argument)) return false;
                m_section = Section::kNetworkData;
                SetLayout();
                Reserve(static_cast<std::size_t>(std::min<std::uint64_t>(
                    m_frequencyCount, m_rest / (kShortestPointBytes * m_numbersPerPoint / 3) + 1)));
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
            return Fail(
                Message(QUIL_TEXT("Touchstone", "[Number of Ports] must be a whole number, not %1"),
                        Quoted(word)));
        }
        if (count == Count::kRead && ports == 0) {
            return Fail(Message(QUIL_TEXT("Touchstone", "[Number of Ports] must be at least 1")));
        }
        if (count == Count::kTooLarge || ports > kMostPorts) {
            return Fail(MoreThanRead(
                FileOfPorts(count == Count::kRead ? std::to_string(ports) : std::string(word),
                            PortsFrom::kUnsaid)));
        }
        m_ports = static_cast<std::size_t>(ports);
        m_portsFrom = PortsFrom::kUnsaid;
        Message refusal = PortRefusal();
        return refusal.empty() || Fail(std::move(refusal));
    }

    bool ReadMatrixFormat(std::string_view argument) {
        std::string_view word;
        if (!OneArgument(Keyword::kMatrixFormat, argument, word)) return false;
        if (SameWord(word, "Full")) {
            m_matrix = Matrix::kFull;
        } else if (SameWord(word, "Lower")) {
            m_matrix = Matrix::kLower;
        } else if (SameWord(word, "Upper")) {
            m_matrix = Matrix::kUpper;
        } else {
            return Fail(Message(
                QUIL_TEXT("Touchstone", "[Matrix Format] must be Full, Lower or Upper, not %1"),
                Quoted(word)));
        }
        return true;
    }

    bool ReadFrequencyCount(std::string_view argument) {
        std::string_view word;
        if (!OneArgument(Keyword::kNumberOfFrequencies, argument, word)) return false;
        switch (ReadCount(word, m_frequencyCount)) {
            case Count::kNotWhole:
                return Fail(
                    Message(QUIL_TEXT("Touchstone",
                                      "[Number of Frequencies] must be a whole number, not %1"),
                            Quoted(word)));
            case Count::kTooLarge:
                return Fail(
                    Message(QUIL_TEXT("Touchstone", "[Number of Frequencies] %1 is too large"),
                            Quoted(word)));
            case Count::kRead:
                break;
        }
        if (m_frequencyCount == 0) {
            return Fail(
                Message(QUIL_TEXT("Touchstone", "[Number of Frequencies] must be at least 1")));
        }
        m_frequencyCountLine = m_line;
        return true;
    }

    Message ReferenceNeeds() const {
        return m_ports == 1 ? Message(QUIL_TEXT("Touchstone", "[Reference] needs a value"))
                            : Message(QUIL_TEXT("Touchstone", "[Reference] needs %1 values"),
                                      std::to_string(m_ports));
    }

    // One reference resistance a port, on the keyword's line and the lines
    // after it; they replace the option line's R.
    bool ReadReferenceValues(std::string_view values) {
        if (values.front() == '#' || values.front() == '[') {
            return FailAt(m_referenceLine, ReferenceNeeds());
        }
        while (!values.empty()) {
            const std::string_view word = TakeWord(values);
            if (m_references.size() == m_ports) {
                return Fail(m_ports == 1
                                ? Message(QUIL_TEXT("Touchstone",
                                                    "[Reference] gives more than one value, and "
                                                    "the file has one port"))
                                : Message(QUIL_TEXT("Touchstone",
                                                    "[Reference] gives more than %1 values, and "
                                                    "the file has %1 ports"),
                                          std::to_string(m_ports)));
            }
            double reference = 0;
            if (!ReadResistance(word, "[Reference]", reference)) return false;
            m_references.push_back(reference);
        }
        m_referencePending = m_references.size() < m_ports;
        m_referenceFromKeyword = true;
        return true;
    }

    // The numbers of a data line, from its first non-blank on. Gives where the line ends, or
    // nullptr when it is refused.
    const char* ReadDataLine(const char* position) {
        bool first = true;
        const std::size_t pendingAtStart = m_pending;
        while (true) {
            while (position != m_end && IsBlank(*position)) ++position;
            if (position == m_end || IsLineEnd(*position)) return position;
            if (*position == '!') {
                const char* end = LineEnd(position);
                NoteComment(
                    std::string_view(position + 1, static_cast<std::size_t>(end - position - 1)));
                return end;
            }
            if (m_pending == 0 && !first && m_section == Section::kData1) {
                RefuseRow(position, pendingAtStart);
                return nullptr;
            }
            first = false;
            // The common case inline; a sign, an exponent beyond a double, a
            // comma or a file's first decimals take the longer way.
            double number = 0;
            const auto [numberEnd, error] = std::from_chars(position, m_end, number);
            const char* end = numberEnd;
            if (error != std::errc{} || (end != m_end && !EndsNumber(*end)) ||
                !std::isfinite(number) || m_decimal != Decimal::kPoint) {
                end = position;
                while (end != m_end && !EndsNumber(*end)) ++end;
                const std::string_view token(position, static_cast<std::size_t>(end - position));
                const Parsed parsed = ReadMarked(token, number);
                if (parsed != Parsed::kNumber) {
                    Fail(WhyNotRead(parsed, Quoted(token)));
                    return nullptr;
                }
            }
            if (!AddNumber(number,
                           std::string_view(position, static_cast<std::size_t>(end - position)))) {
                return nullptr;
            }
            position = end;
        }
    }

    // A row of so many numbers after its frequency, where the ports call for
    // m_numbersPerPoint - 1.
    Message WrongRow(std::size_t numbers) const {
        const std::string wanted = std::to_string(m_numbersPerPoint - 1);
        if (m_ports == 1) {
            return Message(QUIL_TEXT("Touchstone",
                                     "a one-port row is a frequency and %1 numbers; this one has "
                                     "%2"),
                           wanted, std::to_string(numbers));
        }
        return Message(
            QUIL_TEXT("Touchstone", "a %1-port row is a frequency and %2 numbers; this one has %3"),
            std::to_string(m_ports), wanted, std::to_string(numbers));
    }

    // Each row of a version 1 file starts a line, so a row that ends within
    // a line was either too long or, begun on a line before, too short.
    bool RefuseRow(const char* position, std::size_t pendingAtStart) {
        if (m_frequencyLine == m_line) {
            const std::size_t more = CountWords(Content(position, LineEnd(position)));
            return Fail(WrongRow(m_numbersPerPoint - 1 + more));
        }
        return FailAt(m_frequencyLine, WrongRow(pendingAtStart - 1));
    }

    bool AddNumber(double number, std::string_view token) {
        if (m_pending == 0) {
            if (number < 0) {
                return Fail(
                    Message(QUIL_TEXT("Touchstone", "negative frequency %1"), Quoted(token)));
            }
            const double hz = number * m_options.hzPerUnit + 0.0;  // -0 reads as 0
            if (!std::isfinite(hz)) {
                return Fail(
                    Message(QUIL_TEXT("Touchstone", "frequency %1 is too large"), Quoted(token)));
            }
            if (!m_sweep.frequencyHz.empty() && !(hz > m_sweep.frequencyHz.back())) {
                return Fail(
                    Message(QUIL_TEXT("Touchstone", "frequencies must increase: %1 follows %2"),
                            Quoted(token), Quoted(m_previousFrequency)));
            }
            m_frequency = hz;
            m_frequencyText = token;
            m_frequencyLine = m_line;
            m_pending = 1;
            return true;
        }
        if (m_pending == m_wantedFirst) {
            m_firstOfPair = number;
        } else if (m_pending == m_wantedFirst + 1) {
            m_secondOfPair = number;
        }
        if (++m_pending < m_numbersPerPoint) return true;
        Impedance z = ToImpedance(m_firstOfPair, m_secondOfPair);
        if (!std::isfinite(z.real()) || !std::isfinite(z.imag())) {
            z = Impedance(std::numeric_limits<double>::infinity(), 0);
        }
        m_sweep.frequencyHz.push_back(m_frequency);
        m_sweep.impedance.push_back(z);
        m_previousFrequency = m_frequencyText;
        m_pending = 0;
        return true;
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
        return FailAt(m_frequencyLine,
                      Message(QUIL_TEXT("Touchstone",
                                        "missing value: the point at frequency %1 has %2 of its "
                                        "%3 numbers"),
                              Quoted(m_frequencyText), std::to_string(m_pending - 1),
                              std::to_string(m_numbersPerPoint - 1)));
    }

    bool EndNetworkData() {
        if (!CheckLastPoint()) return false;
        if (m_sweep.frequencyHz.size() == m_frequencyCount) return true;
        return FailAt(
            m_frequencyCountLine,
            Message(QUIL_TEXT("Touchstone",
                              "[Number of Frequencies] is %1, but the network data has "
                              "%2"),
                    std::to_string(m_frequencyCount), Points(m_sweep.frequencyHz.size())));
    }

    // [End] is left optional: files written before the format made it
    // required are common, and the count of frequencies already shows a
    // file that ends short.
    bool Finish() {
        switch (m_section) {
            case Section::kStart:
                return FailFile(NoData());
            case Section::kData1:
                if (!CheckLastPoint()) return false;
                return m_sweep.frequencyHz.empty() ? FailFile(NoData()) : true;
            case Section::kHeader2:
                if (m_referencePending) return FailAt(m_referenceLine, ReferenceNeeds());
                return FailFile(Message(QUIL_TEXT("Touchstone", "no [Network Data]")));
            case Section::kInformation:
                return FailAt(m_informationLine,
                              Message(QUIL_TEXT("Touchstone",
                                                "[Begin Information] without [End Information]")));
            case Section::kNetworkData:
                return EndNetworkData();
            default:
                return true;
        }
    }

    // Some simulators give the port impedances the data refer to in a
    // comment, "! Port Impedance 75 0", pairs of real and imaginary parts or
    // resistances alone; the first such comment is kept.
    void NoteComment(std::string_view comment) {
        constexpr std::string_view kWords = "port impedance";
        if (m_portCommentLine != 0) return;
        comment = Trimmed(comment);
        if (comment.size() < kWords.size() || !SameWord(comment.substr(0, kWords.size()), kWords)) {
            return;
        }
        std::string rest(comment.substr(kWords.size()));
        std::replace_if(
            rest.begin(), rest.end(), [](char c) { return c == ':' || c == '='; }, ' ');
        std::string_view words = rest;
        while (!words.empty()) {
            double value = 0;
            if (ParseEither(TakeWord(words), value) == Parsed::kNumber) {
                m_portCommentValues.push_back(value);
            }
        }
        if (m_portCommentValues.empty()) return;
        m_portComment = std::string(comment);
        m_portCommentLine = m_line;
    }

    static Message NoData() { return Message(QUIL_TEXT("Touchstone", "no data")); }

    void AddNotes() {
        if (m_decimal == Decimal::kComma) {
            m_notes.emplace_back(QUIL_TEXT(
                "Touchstone",
                "the numbers are written with a decimal comma, which is read as a decimal point"));
        }
        if (m_portCommentLine == 0) return;
        const std::vector<double>& v = m_portCommentValues;
        const std::size_t k = m_port == kNoPort ? 1 : m_port;
        Impedance named(v.front(), 0);
        if (v.size() == 2 * m_ports) {
            named = Impedance(v[2 * (k - 1)], v[2 * (k - 1) + 1]);
        } else if (v.size() >= k) {
            named = Impedance(v[k - 1], 0);
        }
        if (named == Impedance(m_options.reference, 0)) return;
        m_notes.emplace_back(
            m_referenceFromKeyword
                ? QUIL_TEXT("Touchstone",
                            "the comments name port impedances other than the data's reference "
                            "(line %1: %2); the data are read against [Reference], %3 ohms, and "
                            "the comments are not applied")
                : QUIL_TEXT("Touchstone",
                            "the comments name port impedances other than the data's reference "
                            "(line %1: %2); the data are read against R of the option line, %3 "
                            "ohms, and the comments are not applied"),
            std::to_string(m_portCommentLine), Quoted(m_portComment),
            FormatShortestNumber(m_options.reference));
    }

    void Reserve(std::size_t points) {
        m_sweep.frequencyHz.reserve(points);
        m_sweep.impedance.reserve(points);
    }

    std::string_view m_text;
    const char* m_end;
    const std::string& m_name;
    const TouchstoneProgress& m_progress;
    const std::size_t m_port;
    const bool m_head;
    bool m_undecided = false;  // a head that cannot tell
    Message m_error;
    std::vector<Message> m_notes;
    std::size_t m_line = 0;
    std::size_t m_rest = 0;  // bytes after the current line

    Section m_section = Section::kStart;
    Options m_options;
    bool m_optionsSeen = false;
    bool m_keywordSeen[std::size(kKeywordNames)] = {};
    std::size_t m_informationLine = 0;
    bool m_referencePending = false;
    bool m_referenceFromKeyword = false;
    std::size_t m_referenceLine = 0;
    std::vector<double> m_references;  // [Reference], one a port
    std::uint64_t m_frequencyCount = 0;
    std::size_t m_frequencyCountLine = 0;
    Decimal m_decimal = Decimal::kUnknown;

    // The ports, how they are known, and where in a point's numbers the
    // chosen port's reflection stands.
    std::size_t m_ports = 0;
    PortsFrom m_portsFrom = PortsFrom::kUnsaid;
    bool m_nameSaysOnePort = false;
    Matrix m_matrix = Matrix::kFull;
    bool m_layoutSet = false;
    std::size_t m_numbersPerPoint = 3;
    std::size_t m_wantedFirst = 1;

    // The point being read: how many of its numbers are in, and those kept.
    std::size_t m_pending = 0;
    double m_frequency = 0;
    std::string_view m_frequencyText;
    std::size_t m_frequencyLine = 0;
    double m_firstOfPair = 0;
    double m_secondOfPair = 0;
    std::string_view m_previousFrequency;

    // The first comment that names port impedances.
    std::string m_portComment;
    std::size_t m_portCommentLine = 0;
    std::vector<double> m_portCommentValues;

    OnePortSweep m_sweep;
};

// The system's reason goes in as it words it.
Message CannotOpen(const std::string& path, int error) {
    return FileFault(path, Message(QUIL_TEXT("Touchstone", "cannot open: %1"),
                                   std::generic_category().message(error)));
}

Message CannotRead(const std::string& path, int error) {
    return FileFault(path, Message(QUIL_TEXT("Touchstone", "cannot read: %1"),
                                   std::generic_category().message(error)));
}

// A file larger than this has its first kHeadBytes read on their own first.
constexpr off_t kHugeBytes = off_t{16} << 20;
constexpr std::size_t kHeadBytes = std::size_t{64} << 10;

// Empty unless the first bytes of a huge file refuse it whatever follows.
Message HeadRefusal(int fd, const std::string& path, std::size_t port) {
    std::string head(kHeadBytes, '\0');
    std::size_t filled = 0;
    while (filled < head.size()) {
        const ssize_t got =
            pread(fd, head.data() + filled, head.size() - filled, static_cast<off_t>(filled));
        if (got < 0 && errno == EINTR) continue;
        if (got <= 0) break;
        filled += static_cast<std::size_t>(got);
    }
    head.resize(filled);
    return Reader(head, path, {}, port, true).Read().error;
}

// The text of a file is held beside its sweep, which takes about as much
// again, so a file larger than half the memory cannot be read.
std::size_t PhysicalMemory() {
    const long pages = sysconf(_SC_PHYS_PAGES);
    const long pageSize = sysconf(_SC_PAGE_SIZE);
    if (pages <= 0 || pageSize <= 0) return std::numeric_limits<std::size_t>::max();
    return static_cast<std::size_t>(pages) * static_cast<std::size_t>(pageSize);
}

TouchstoneResult ReadOpenFile(int fd, const std::string& path, const TouchstoneProgress& progress,
                              std::size_t port) {
    // The share of the work that reading the bytes is told as.
    constexpr double kReading = 0.25;
    struct stat status {};
    if (fstat(fd, &status) != 0) return {{}, {}, 0, CannotOpen(path, errno)};
    if (S_ISDIR(status.st_mode)) return {{}, {}, 0, CannotRead(path, EISDIR)};
    if (!S_ISREG(status.st_mode)) {
        Message notRegular(QUIL_TEXT("Touchstone", "cannot read: not a regular file"));
        return {{}, {}, 0, FileFault(path, std::move(notRegular))};
    }
    if (status.st_size > kHugeBytes) {
        Message refusal = HeadRefusal(fd, path, port);
        if (!refusal.empty()) return {{}, {}, 0, std::move(refusal)};
        if (static_cast<std::size_t>(status.st_size) > PhysicalMemory() / 2) {
            return {{}, {}, 0, TooLarge(path)};
        }
    }
    const auto size = static_cast<std::size_t>(std::max<off_t>(status.st_size, 0));
    const ReadProgress reading = [&progress, size](std::size_t done) {
        return progress(kReading * static_cast<double>(std::min(done, size)) /
                        static_cast<double>(std::max<std::size_t>(size, 1)));
    };
    ReadOutcome read =
        ReadToEnd(fd, size, SIZE_MAX, kProgressStep, progress ? reading : ReadProgress());
    if (read.end == ReadEnd::Stopped) return {{}, {}, 0, Stopped(path)};
    if (read.end != ReadEnd::Complete) return {{}, {}, 0, CannotRead(path, read.error)};
    const std::string text = std::move(read.bytes);
    if (!progress) return Reader(text, path, {}, port, false).Read();
    const TouchstoneProgress parsing = [&progress](double done) {
        return progress(kReading + (1 - kReading) * done);
    };
    return Reader(text, path, parsing, port, false).Read();
}

}  // namespace

TouchstoneResult ParseTouchstone(std::string_view text, const std::string& name,
                                 const TouchstoneProgress& progress, std::size_t port) {
    try {
        return Reader(text, name, progress, port, false).Read();
    } catch (const std::bad_alloc&) {
        return {{}, {}, 0, TooLarge(name)};
    } catch (const std::length_error&) {
        return {{}, {}, 0, TooLarge(name)};
    }
}

// The open does not wait for a writer of a pipe, and only a regular file is
// read, so that a pipe or a device can never hold the reader up.
TouchstoneResult ReadTouchstoneFile(const std::string& path, const TouchstoneProgress& progress,
                                    std::size_t port) {
    const int fd = OpenWithoutWaiting(path);
    if (fd < 0) return {{}, {}, 0, CannotOpen(path, errno)};
    TouchstoneResult result;
    try {
        result = ReadOpenFile(fd, path, progress, port);
    } catch (const std::bad_alloc&) {
        result = {{}, {}, 0, TooLarge(path)};
    } catch (const std::length_error&) {
        result = {{}, {}, 0, TooLarge(path)};
    }
    close(fd);
    return result;
}

}  // namespace quil
