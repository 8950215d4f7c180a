#pragma once

// Touchstone one-port files (versions 1.x and 2.0), as a vector network
// analyser saves a swept measurement: the frequencies in Hz and the input
// impedance in ohms at each. Reading never throws; a refused file gives one
// message naming the file, the line and what is wrong. A long read can tell
// how far it has got, and be stopped.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "calc/impedance.h"
#include "calc/impedance_sweep.h"

namespace quil {

// One port measured across frequency.
struct OnePortSweep {
    std::vector<double> frequencyHz;   // strictly increasing, Hz
    std::vector<Impedance> impedance;  // input impedance at each frequency, ohms
    double referenceOhms = 50;         // the resistance the file's data refer to
};

// The calculations' view of a sweep read from a file.
inline ImpedanceSweep ViewOf(const OnePortSweep& sweep) {
    return {sweep.frequencyHz, sweep.impedance, sweep.referenceOhms};
}

// The sweep, or why the file was refused: error is empty exactly when read,
// and then the sweep holds at least one point.
struct TouchstoneResult {
    OnePortSweep sweep;
    std::string error;  // "NAME:LINE: what is wrong", or "NAME: what is wrong"
};

// Called now and then, at least once a megabyte, with how much of the work is
// done, from 0 to 1; returning false stops the read, which is then refused
// with "NAME: reading stopped".
using TouchstoneProgress = std::function<bool(double done)>;

// Reads text as the contents of a file called name, which only messages use.
TouchstoneResult ParseTouchstone(std::string_view text, const std::string& name,
                                 const TouchstoneProgress& progress = {});

// Reads the file at path; one that cannot be read is refused with the
// system's reason. Of the progress told, reading the bytes counts for a
// quarter and making the sweep of them for the rest.
TouchstoneResult ReadTouchstoneFile(const std::string& path,
                                    const TouchstoneProgress& progress = {});

}  // namespace quil
