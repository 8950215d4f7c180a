#include "base/read_without_waiting.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>

namespace quil {

int OpenWithoutWaiting(const std::string& path) {
    return ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
}

ReadOutcome ReadToEnd(int fd, std::size_t expected, std::size_t maxBytes, std::size_t step,
                      const ReadProgress& progress) {
    ReadOutcome outcome;
    std::string& bytes = outcome.bytes;
    // Room for one byte more than may be kept, so that a file past the limit shows as such.
    const std::size_t room = maxBytes < SIZE_MAX ? maxBytes + 1 : maxBytes;
    bytes.resize(std::min(expected, room - 1) + 1);
    std::size_t filled = 0;
    while (true) {
        if (progress && !progress(filled)) {
            outcome.end = ReadEnd::Stopped;
            break;
        }
        if (filled == bytes.size()) bytes.resize(std::min(bytes.size() * 2, room));
        const ssize_t got =
            ::read(fd, bytes.data() + filled, std::min(bytes.size() - filled, step));
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) {
            outcome.end =
                errno == EAGAIN || errno == EWOULDBLOCK ? ReadEnd::WouldWait : ReadEnd::Failed;
            outcome.error = errno;
            break;
        }
        if (got == 0) break;
        filled += static_cast<std::size_t>(got);
        if (filled > maxBytes) {
            outcome.end = ReadEnd::TooLarge;
            break;
        }
    }
    bytes.resize(filled);
    return outcome;
}

}  // namespace quil
