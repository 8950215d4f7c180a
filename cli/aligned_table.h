#pragma once

// Tables for a terminal: each column right-aligned to its widest cell, two
// blanks between columns. The rows are formatted twice, once to measure and
// once to write, so that a sweep of any length needs no copy of its texts.

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "cli/text_output.h"

namespace quil::cli {

// One cell's text, formatted in place in the C locale.
class Cell {
public:
    // With that many decimals, or in the shortest form when that is too long
    // for a cell; "inf", "-inf" and "nan" as they are.
    void SetFixed(double value, int decimals);
    void SetInteger(std::int64_t value);
    void SetText(std::string_view text);
    std::string_view Text() const { return {m_text, m_size}; }

private:
    char m_text[48];
    std::size_t m_size = 0;
};

// fill(row, cells) sets the cells of one row.
template <std::size_t N, typename Rows, typename Fill>
void WriteAlignedTable(TextOutput& out, const std::array<std::string_view, N>& titles,
                       const Rows& rows, Fill fill) {
    std::array<std::size_t, N> widths;
    for (std::size_t i = 0; i < N; ++i) {
        widths[i] = titles[i].size();
    }
    std::array<Cell, N> cells;
    for (const auto& row : rows) {
        fill(row, cells);
        for (std::size_t i = 0; i < N; ++i) {
            widths[i] = std::max(widths[i], cells[i].Text().size());
        }
    }
    auto writeLine = [&out, &widths](auto textOf) {
        for (std::size_t i = 0; i < N; ++i) {
            const std::string_view text = textOf(i);
            out.PutBlanks((i == 0 ? 0 : 2) + widths[i] - text.size());
            out.Put(text);
        }
        out.Put('\n');
    };
    writeLine([&titles](std::size_t i) { return titles[i]; });
    for (const auto& row : rows) {
        fill(row, cells);
        writeLine([&cells](std::size_t i) { return cells[i].Text(); });
    }
}

}  // namespace quil::cli
