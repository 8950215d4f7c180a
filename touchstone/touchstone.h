#pragma once

// Touchstone files (versions 1.x and 2.0), as a vector network analyser or a
// simulator saves a swept measurement: the frequencies in Hz and the input
// impedance in ohms at each, of a one-port file or of one port of a
// multi-port file of S parameters. Reading never throws; a refused file gives
// one message naming the file, the line and what is wrong, and a file read
// may come with notes on how it was read, all of them messages a window can
// show in its user's language. A long read can tell how far it has got, and
// be stopped.

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "base/message.h"
#include "calc/impedance.h"
#include "calc/impedance_sweep.h"

namespace quil {

// One port measured across frequency. A point with no finite impedance (S =
// 1, Y = 0, or a value beyond the range of a double) holds +infinity + j0.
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
    // What a user should know of how the file was read, each one sentence
    // without the file's name; none when refused.
    std::vector<Message> notes;
    // The file's ports where they are known, also when it is refused (so
    // that a caller can offer a choice of port); 0 where they are not.
    std::size_t ports = 0;
    // "NAME:LINE: what is wrong", or "NAME: what is wrong", the name and the
    // line parts of their own.
    Message error;
};

// Called now and then, at least once a megabyte, with how much of the work is
// done, from 0 to 1; returning false stops the read, which is then refused
// with "NAME: reading stopped".
using TouchstoneProgress = std::function<bool(double done)>;

// Which port's reflection to read: kNoPort reads one-port files alone (and
// refuses the others, naming their ports); K reads S_KK of a file of N >= K
// ports of S parameters, the other ports matched to their references, and a
// one-port file as it is when K is 1.
inline constexpr std::size_t kNoPort = 0;

// Reads text as the contents of a file called name, which only messages and
// the port count an extension .sNp gives use.
TouchstoneResult ParseTouchstone(std::string_view text, const std::string& name,
                                 const TouchstoneProgress& progress = {},
                                 std::size_t port = kNoPort);

// Reads the file at path; one that cannot be read is refused with the
// system's reason, and one too large to hold in memory is refused too. A
// huge file's first lines are read before the rest, so that a file they
// refuse is refused at once. Of the progress told, reading the bytes counts
// for a quarter and making the sweep of them for the rest.
TouchstoneResult ReadTouchstoneFile(const std::string& path,
                                    const TouchstoneProgress& progress = {},
                                    std::size_t port = kNoPort);

}  // namespace quil
