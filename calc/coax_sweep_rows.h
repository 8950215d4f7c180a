#pragma once

// The rows in which a swept coax characterisation leaves the program: the CSV
// that quil-calc coax-sweep --csv prints and the Coax Sweep window exports,
// and the tab-separated rows that the window copies. Each number is the
// shortest text that reads back as the same double, in the C locale whatever
// the user's; the angle is in degrees by kDegreesPerRadian, as every angle
// Quil shows, so that the files agree with the windows.

#include <cstddef>
#include <string_view>

#include "calc/coax_sweep.h"

namespace quil {

inline constexpr std::string_view kCoaxSweepCsvHeader =
    "frequency_mhz,zo_real,zo_imag,zo_magnitude,zo_angle_deg,velocity_factor,loss_db,half_turns,"
    "loss_db_per_100ft,loss_db_per_100m,zo_uncertainty_ohms\n";

// One point's row, formatted in place: the frequency in MHz, Zo's real and
// imaginary parts, magnitude and angle, the velocity factor, the loss in dB,
// the half turns, the loss per 100 ft and per 100 m and Zo's uncertainty in
// ohms, separated by the separator and ended by '\n'.
class CoaxSweepRow {
public:
    CoaxSweepRow(const CoaxSweepPoint& point, char separator);

    std::string_view Text() const { return {m_text, m_size}; }

    // Ten doubles of at most 24 characters ("-2.2250738585072014e-308"), a
    // 64-bit integer of at most 20, ten separators and the line end.
    static constexpr std::size_t kLongest = 10 * 24 + 20 + 10 + 1;

private:
    void PutNumber(double value, char after);

    char m_text[kLongest];
    std::size_t m_size = 0;
};

}  // namespace quil
