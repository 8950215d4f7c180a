#pragma once
// A guard for work that might never return (opening a pipe that has no
// writer, reading a device without end): while it lives, a watchdog thread
// waits, and when the work has not ended within a generous bound it names
// the work on standard error and aborts, so that the test fails instead of
// holding the whole run up. The bound is well inside the test's own time
// limit in CTest, so that the guard, which says what hung, speaks first.

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>

namespace quil::test {

class HangGuard {
public:
    explicit HangGuard(std::string what, std::chrono::seconds bound = std::chrono::seconds(20));
    ~HangGuard();
    HangGuard(const HangGuard&) = delete;
    HangGuard& operator=(const HangGuard&) = delete;

private:
    std::mutex m_mutex;
    std::condition_variable m_ended;
    bool m_finished = false;
    std::thread m_watchdog;
};

}  // namespace quil::test
