#include "calc/load_sweep_rows.h"

#include <charconv>

namespace quil {

LoadSweepRow::LoadSweepRow(const LoadSweepPoint& point, char separator) {
    PutNumber(point.frequencyHz / 1e6, separator);
    const Impedance* const branches[] = {&point.network.zab, &point.network.zbc, &point.network.zac,
                                         &point.network.znet};
    for (std::size_t i = 0; i < std::size(branches); ++i) {
        PutNumber(branches[i]->real(), separator);
        PutNumber(branches[i]->imag(), i + 1 < std::size(branches) ? separator : '\n');
    }
}

void LoadSweepRow::PutNumber(double value, char after) {
    const auto written = std::to_chars(m_text + m_size, m_text + kLongest, value);
    m_size = static_cast<std::size_t>(written.ptr - m_text);
    m_text[m_size++] = after;
}

}  // namespace quil
