#include "tests/support/read_only_path.h"

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <unistd.h>
#include <QFile>
#include <utility>

namespace quil::test {
namespace {

// Sets or clears the immutable attribute; false when the file system or the
// process's capabilities do not allow it.
bool SetImmutable(const QString& path, bool immutable) {
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return false;
    int flags = 0;
    bool done = ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0;
    if (done) {
        flags = immutable ? flags | FS_IMMUTABLE_FL : flags & ~FS_IMMUTABLE_FL;
        done = ::ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
    }
    ::close(fd);
    return done;
}

}  // namespace

ReadOnlyPath::ReadOnlyPath(QString path)
    : m_path(std::move(path)), m_permissions(QFile::permissions(m_path)) {
    constexpr QFileDevice::Permissions writes =
        QFile::WriteOwner | QFile::WriteUser | QFile::WriteGroup | QFile::WriteOther;
    QFile::setPermissions(m_path, m_permissions & ~writes);
    if (::geteuid() == 0) {
        m_immutable = SetImmutable(m_path, true);
        m_refuses = m_immutable;
    } else {
        m_refuses = true;
    }
}

ReadOnlyPath::~ReadOnlyPath() {
    if (m_immutable) SetImmutable(m_path, false);
    QFile::setPermissions(m_path, m_permissions);
}

}  // namespace quil::test
