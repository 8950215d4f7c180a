#pragma once

// The number texts that the form's edits and quil-calc's options share: the
// general form a double is written in, and the one rule by which a typed text
// reads as a finite double. Both use the C locale whatever the user's.

#include <string>

namespace quil {

// The general number form with at most 15 significant digits, as "%.15g"
// writes it in the C locale: 300, 7.15, -11.2, 1e-05. The few largest doubles,
// whose 15-digit rounding is beyond the largest double, are written rounded
// down to 1.79769313486231e+308, so that every text written reads back.
std::string FormatGeneralNumber(double value);

// The shortest text that reads back as the same double, in the C locale:
// 144.5, 1e-05, -0, inf, nan. What files and quil-calc write.
std::string FormatShortestNumber(double value);

// Fixed point with `decimals` decimals, written from `first`, or the
// shortest form when that does not fit before `last` (for a cell of a
// table); returns the end of the text. 48 characters always suffice.
char* WriteFixedNumber(char* first, char* last, double value, int decimals);

// A finite double written in the C locale, with blanks allowed around it.
// A value too small for a double reads as a zero of its sign. Hexadecimal
// forms, infinities, NaNs and overflowing values are refused;
// value is set only when the text is accepted.
bool ParseNumber(const std::string& text, double& value);

}  // namespace quil
