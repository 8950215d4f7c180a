#pragma once

// The impedance type both tools compute with, the factor that turns its
// argument into degrees, and the rendering of results as the texts the windows
// show: FormatResult gives exactly what printf's "%6.2f" gives, and a polar
// quadruple is an impedance as four such texts.

#include <complex>
#include <string>

namespace quil {

// Real part: resistance in ohms; imaginary part: reactance in ohms.
using Impedance = std::complex<double>;

// Radians to degrees as 180 / 3.141592654, a little below 180 / pi. Results
// shown in degrees depend on this exact value.
inline constexpr double kDegreesPerRadian = 57.29577950560105;

// Fixed point with two decimals, right-aligned with blanks to at least six
// characters, never truncated (1e308 gives over 300 characters). Infinities
// and NaNs read "inf", "-inf" and "nan", padded the same way. The decimal
// point is '.' whatever the process locale.
std::string FormatResult(double value);

// An impedance as shown: real part and imaginary part in ohms, magnitude in
// ohms, angle in degrees.
struct PolarTexts {
    std::string real;
    std::string imaginary;
    std::string magnitude;
    std::string angle;
};

// The four texts of z, the angle being arg(z) * kDegreesPerRadian.
PolarTexts FormatPolar(const Impedance& z);

}  // namespace quil
