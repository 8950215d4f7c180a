#pragma once

// Standard output for the sweep commands, whose tables run to hundreds of
// thousands of rows: the text is gathered in a buffer and written in large
// blocks, numbers are written by std::to_chars (the C locale whatever the
// user's, no stream formatting per number), and a write that fails is
// reported rather than lost.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>

namespace quil::cli {

class TextOutput {
public:
    explicit TextOutput(std::FILE* file);
    TextOutput(const TextOutput&) = delete;
    TextOutput& operator=(const TextOutput&) = delete;

    void Put(std::string_view text);
    void Put(char c);
    // The shortest text that reads back as value: "144.5", "1e-05", "inf", "nan".
    void PutShortest(double value);
    void PutInteger(std::int64_t value);
    void PutBlanks(std::size_t count);

    // Writes out what is gathered and flushes. False, with the system's
    // reason in error, when this or any earlier write failed.
    bool Finish(std::string& error);

private:
    // Room for the longest number, so that one is written without a check per character.
    static constexpr std::size_t kCapacity = 1 << 16;
    static constexpr std::size_t kLongestNumber = 32;

    void Spill();
    void MakeRoom(std::size_t size);

    std::FILE* m_file;
    char m_buffer[kCapacity];
    std::size_t m_size = 0;
    int m_error = 0;  // errno of the first failed write
};

}  // namespace quil::cli
