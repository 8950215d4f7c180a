#pragma once

// The impedance type both tools compute with, its argument in degrees, and
// the rendering of results as the texts the windows show: FormatResult gives exactly what printf's
// "%6.2f" gives, and a polar quadruple is an impedance as four such texts.

#include <complex>
#include <string>

namespace quil {

// Real part: resistance in ohms; imaginary part: reactance in ohms.
using Impedance = std::complex<double>;

// Radians to degrees as 180 / 3.141592654, a little below 180 / pi. Results
// shown in degrees depend on this exact value.
inline constexpr double kDegreesPerRadian = 57.29577950560105;

// The argument of z times kDegreesPerRadian, the argument taken in
// (-pi, pi]: the one place either tool takes an argument. A zero part counts
// as +0 whatever its sign, which tells only how the zero came about: a
// negative resistance lies at +180 and never at -180, a positive one and zero
// itself at +0. NaN when a part is NaN.
double AngleDegrees(const Impedance& z);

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

// The four texts of z, the angle being AngleDegrees(z).
PolarTexts FormatPolar(const Impedance& z);

}  // namespace quil
