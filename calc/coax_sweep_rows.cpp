#include "calc/coax_sweep_rows.h"

#include <charconv>
#include <cmath>

namespace quil {

CoaxSweepRow::CoaxSweepRow(const CoaxSweepPoint& point, char separator) {
    PutNumber(point.frequencyHz / 1e6, separator);
    PutNumber(point.zo.real(), separator);
    PutNumber(point.zo.imag(), separator);
    PutNumber(std::abs(point.zo), separator);
    PutNumber(AngleDegrees(point.zo), separator);
    PutNumber(point.velocityFactor, separator);
    PutNumber(point.lossDb, separator);
    const auto written = std::to_chars(m_text + m_size, m_text + kLongest, point.halfTurns);
    m_size = static_cast<std::size_t>(written.ptr - m_text);
    m_text[m_size++] = separator;
    PutNumber(point.lossDbPer100Feet, separator);
    PutNumber(point.lossDbPer100Metres, separator);
    PutNumber(point.zoUncertaintyOhms, '\n');
}

void CoaxSweepRow::PutNumber(double value, char after) {
    const auto written = std::to_chars(m_text + m_size, m_text + kLongest, value);
    m_size = static_cast<std::size_t>(written.ptr - m_text);
    m_text[m_size++] = after;
}

}  // namespace quil
