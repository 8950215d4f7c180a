#include "cli/text_output.h"

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstring>
#include <system_error>

namespace quil::cli {

TextOutput::TextOutput(std::FILE* file) : m_file(file) {}

void TextOutput::Spill() {
    if (m_size > 0 && m_error == 0 && std::fwrite(m_buffer, 1, m_size, m_file) != m_size) {
        m_error = errno != 0 ? errno : EIO;
    }
    m_size = 0;
}

void TextOutput::MakeRoom(std::size_t size) {
    if (kCapacity - m_size < size) {
        Spill();
    }
}

void TextOutput::Put(std::string_view text) {
    while (!text.empty()) {
        MakeRoom(1);
        const std::size_t part = std::min(text.size(), kCapacity - m_size);
        std::memcpy(m_buffer + m_size, text.data(), part);
        m_size += part;
        text.remove_prefix(part);
    }
}

void TextOutput::Put(char c) {
    MakeRoom(1);
    m_buffer[m_size++] = c;
}

void TextOutput::PutShortest(double value) {
    MakeRoom(kLongestNumber);
    const auto written = std::to_chars(m_buffer + m_size, m_buffer + kCapacity, value);
    m_size = static_cast<std::size_t>(written.ptr - m_buffer);
}

void TextOutput::PutInteger(std::int64_t value) {
    MakeRoom(kLongestNumber);
    const auto written = std::to_chars(m_buffer + m_size, m_buffer + kCapacity, value);
    m_size = static_cast<std::size_t>(written.ptr - m_buffer);
}

void TextOutput::PutBlanks(std::size_t count) {
    for (; count > 0; --count) {
        Put(' ');
    }
}

bool TextOutput::Finish(std::string& error) {
    Spill();
    if (m_error == 0 && std::fflush(m_file) != 0) {
        m_error = errno != 0 ? errno : EIO;
    }
    if (m_error != 0) {
        error = std::generic_category().message(m_error);
        return false;
    }
    return true;
}

}  // namespace quil::cli
