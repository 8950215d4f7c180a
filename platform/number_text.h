#pragma once
// The number texts of the data exchange, apart from any widget: the general
// form a double is written in, and the reading of an edit's text as a finite
// double. Both use the C locale whatever the user's, and need no Qt.

#include <string>

// The general number form with at most 15 significant digits, as "%.15g"
// writes it in the C locale: 300, 7.15, -11.2, 1e-05. The few largest doubles,
// whose 15-digit rounding is beyond the largest double, are written rounded
// down to 1.79769313486231e+308, so that every text written reads back.
std::string FormatGeneralNumber(double value);

// A finite double written in the C locale, with blanks allowed around it.
// Hexadecimal forms, infinities, NaNs and overflowing values are refused;
// value is set only when the text is accepted.
bool ParseNumber(const std::string& text, double& value);
