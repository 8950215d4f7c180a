#include "tests/support/unprivileged_file_access.h"

#include <sys/fsuid.h>
#include <unistd.h>

namespace quil::test {
namespace {

constexpr uid_t kNobody = 65534;

// The thread's file-system user: setfsuid returns the previous one, and an
// invalid id changes nothing.
uid_t CurrentFsUid() { return static_cast<uid_t>(::setfsuid(static_cast<uid_t>(-1))); }

}  // namespace

UnprivilegedFileAccess::UnprivilegedFileAccess() {
    if (::geteuid() != 0) {
        m_active = true;
        return;
    }
    m_previous = static_cast<uid_t>(::setfsuid(kNobody));
    m_switched = CurrentFsUid() == kNobody;
    m_active = m_switched;
}

UnprivilegedFileAccess::~UnprivilegedFileAccess() {
    if (m_switched) ::setfsuid(m_previous);
}

}  // namespace quil::test
