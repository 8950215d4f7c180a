#pragma once

// The rows in which a load sweep leaves the program: the CSV that quil-calc
// load-sweep --csv prints and the Load Sweep window exports, and the
// tab-separated rows the window copies. Each number is the shortest text that
// reads back as the same double, in the C locale whatever the user's, so that
// the file and the window agree to the byte.

#include <cstddef>
#include <string_view>

#include "calc/load_sweep.h"

namespace quil {

inline constexpr std::string_view kLoadSweepCsvHeader =
    "frequency_mhz,zab_real,zab_imag,zbc_real,zbc_imag,zac_real,zac_imag,znet_real,znet_imag\n";

// One point's row, formatted in place: the frequency in MHz, then the real
// and imaginary parts of Zab, Zbc, Zac and Znet, separated by the separator
// and ended by '\n'.
class LoadSweepRow {
public:
    LoadSweepRow(const LoadSweepPoint& point, char separator);

    std::string_view Text() const { return {m_text, m_size}; }

    // Nine doubles of at most 24 characters ("-2.2250738585072014e-308"),
    // eight separators and the line end.
    static constexpr std::size_t kLongest = 9 * 24 + 8 + 1;

private:
    void PutNumber(double value, char after);

    char m_text[kLongest];
    std::size_t m_size = 0;
};

}  // namespace quil
