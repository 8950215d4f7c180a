#pragma once

// Touchstone one-port files (versions 1.x and 2.0), as a vector network
// analyser saves a swept measurement: the frequencies in Hz and the input
// impedance in ohms at each. Reading never throws; a refused file gives one
// message naming the file, the line and what is wrong.

#include <string>
#include <string_view>
#include <vector>

#include "calc/impedance.h"

namespace quil {

// One port measured across frequency.
struct OnePortSweep {
    std::vector<double> frequencyHz;   // strictly increasing, Hz
    std::vector<Impedance> impedance;  // input impedance at each frequency, ohms
};

// The sweep, or why the file was refused: error is empty exactly when read,
// and then the sweep holds at least one point.
struct TouchstoneResult {
    OnePortSweep sweep;
    std::string error;  // "NAME:LINE: what is wrong", or "NAME: what is wrong"
};

// Reads text as the contents of a file called name, which only messages use.
TouchstoneResult ParseTouchstone(std::string_view text, const std::string& name);

// Reads the file at path; one that cannot be read is refused with the
// system's reason.
TouchstoneResult ReadTouchstoneFile(const std::string& path);

}  // namespace quil
