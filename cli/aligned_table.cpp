#include "cli/aligned_table.h"

#include <charconv>
#include <cstring>

#include "calc/number_text.h"

namespace quil::cli {

void Cell::SetFixed(double value, int decimals) {
    m_size = static_cast<std::size_t>(
        WriteFixedNumber(m_text, m_text + sizeof m_text, value, decimals) - m_text);
}

void Cell::SetInteger(std::int64_t value) {
    const auto written = std::to_chars(m_text, m_text + sizeof m_text, value);
    m_size = static_cast<std::size_t>(written.ptr - m_text);
}

void Cell::SetText(std::string_view text) {
    m_size = std::min(text.size(), sizeof m_text);
    std::memcpy(m_text, text.data(), m_size);
}

}  // namespace quil::cli
