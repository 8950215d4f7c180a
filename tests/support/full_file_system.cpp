#include "tests/support/full_file_system.h"

#include <sys/mount.h>

#include <QFile>
#include <cerrno>
#include <csignal>
#include <cstring>

namespace quil::test {

FullFileSystem::FullFileSystem() {
    if (!m_folder.isValid()) {
        m_whyNot = "no temporary folder";
        return;
    }
    // Room for a few pages: the old file and the start of the filler.
    m_mounted = ::mount("quil-full", QFile::encodeName(m_folder.path()).constData(), "tmpfs",
                        MS_NOSUID | MS_NODEV, "size=64k,mode=0700") == 0;
    if (!m_mounted) {
        m_whyNot = QString("cannot mount a small file system here: %1")
                       .arg(QString::fromLocal8Bit(std::strerror(errno)));
    }
}

FullFileSystem::~FullFileSystem() {
    if (m_mounted) ::umount2(QFile::encodeName(m_folder.path()).constData(), MNT_DETACH);
}

QString FullFileSystem::Place(const QString& name, const QByteArray& content) const {
    QFile file(m_folder.filePath(name));
    if (file.open(QIODevice::WriteOnly)) file.write(content);
    return file.fileName();
}

void FullFileSystem::Fill() const {
    QFile filler(m_folder.filePath("filler"));
    if (!filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) return;
    const QByteArray block(512, 'x');
    while (filler.write(block) == block.size()) {
    }
}

FileSizeLimit::FileSizeLimit(rlim_t bytes) {
    // The signal a write past the limit sends would end the process.
    m_oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    ::getrlimit(RLIMIT_FSIZE, &m_old);
    const rlimit limit{bytes, m_old.rlim_max};
    ::setrlimit(RLIMIT_FSIZE, &limit);
}

FileSizeLimit::~FileSizeLimit() {
    ::setrlimit(RLIMIT_FSIZE, &m_old);
    std::signal(SIGXFSZ, m_oldHandler);
}

}  // namespace quil::test
