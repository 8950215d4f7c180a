#pragma once
// A file read without ever waiting on it, so that a pipe with no writer or a
// device with nothing to give cannot hold the reader up: the open does not
// wait for a pipe's writer, and the reading ends when a read would wait. The
// caller decides by the open descriptor what it reads (fstat) and words the
// outcome as it shows it.

#include <cstddef>
#include <functional>
#include <string>

namespace quil {

// `path` opened for reading without waiting (O_NONBLOCK), not inherited by
// programs started later and never made the controlling terminal; -1 with
// errno as open(2) leaves it.
int OpenWithoutWaiting(const std::string& path);

enum class ReadEnd {
    Complete,   // the file's end came
    Failed,     // a read failed; its errno is in `error`
    WouldWait,  // a read would have waited: a writer still holds the pipe, or
                // the device has nothing now; what came may be part only
    TooLarge,   // more than the most bytes allowed
    Stopped,    // the progress callback said stop
};

struct ReadOutcome {
    std::string bytes;
    ReadEnd end = ReadEnd::Complete;
    int error = 0;
};

// Told the bytes read so far before each read; false stops the reading.
using ReadProgress = std::function<bool(std::size_t done)>;

// Reads `fd` to its end in reads of at most `step` bytes. `expected` is the
// size the caller expects (fstat's, or 0), a first guess: a file that grows
// meanwhile is read to its end, up to `maxBytes`.
ReadOutcome ReadToEnd(int fd, std::size_t expected, std::size_t maxBytes, std::size_t step,
                      const ReadProgress& progress = {});

}  // namespace quil
