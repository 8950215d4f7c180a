#pragma once
// File access as an ordinary user's for the length of a test, so that a
// file without read permission really cannot be read. Root passes every
// permission check; while this lives, the calling thread's file-system user
// is "nobody" (65534), which drops the capabilities that override
// permissions from that thread alone. Its groups stay root's, so folders
// and files it must still reach need to be searchable and readable by their
// group and by others (0755), and a file it must not read by neither.

#include <sys/types.h>

namespace quil::test {

class UnprivilegedFileAccess {
public:
    UnprivilegedFileAccess();
    ~UnprivilegedFileAccess();
    UnprivilegedFileAccess(const UnprivilegedFileAccess&) = delete;
    UnprivilegedFileAccess& operator=(const UnprivilegedFileAccess&) = delete;

    // Whether permissions are now checked: always for an ordinary user; for
    // root, when the switch of file-system user took.
    bool Active() const { return m_active; }

private:
    uid_t m_previous = 0;
    bool m_switched = false;
    bool m_active = false;
};

}  // namespace quil::test
