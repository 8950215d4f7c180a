#include "tests/support/hang_guard.h"

#include <cstdio>
#include <cstdlib>
#include <utility>

namespace quil::test {

HangGuard::HangGuard(std::string what, std::chrono::seconds bound)
    : m_watchdog([this, what = std::move(what), bound] {
          std::unique_lock lock(m_mutex);
          if (m_ended.wait_for(lock, bound, [this] { return m_finished; })) return;
          std::fprintf(stderr, "FAILED: %s did not return within %lld s; aborting the test\n",
                       what.c_str(), static_cast<long long>(bound.count()));
          std::fflush(stderr);
          std::abort();
      }) {}

HangGuard::~HangGuard() {
    {
        const std::lock_guard lock(m_mutex);
        m_finished = true;
    }
    m_ended.notify_one();
    m_watchdog.join();
}

}  // namespace quil::test
