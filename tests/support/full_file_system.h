#pragma once
// Places where a save runs out of room, for tests that a failed write keeps
// the old file: a small file system of the test's own that is full (a tmpfs
// mounted on a temporary folder, where the process may mount one), and a
// limit on the size of the files the process writes, which fails writes past
// it wherever the test runs.

#include <sys/resource.h>

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>

namespace quil::test {

class FullFileSystem {
public:
    FullFileSystem();
    ~FullFileSystem();
    FullFileSystem(const FullFileSystem&) = delete;
    FullFileSystem& operator=(const FullFileSystem&) = delete;

    // Empty when mounted; else why not, for the test's skip.
    QString WhyNot() const { return m_whyNot; }

    // Writes `content` into a file of that name; its path.
    QString Place(const QString& name, const QByteArray& content) const;
    // Fills what room is left with a file named "filler".
    void Fill() const;

private:
    QTemporaryDir m_folder;
    bool m_mounted = false;
    QString m_whyNot;
};

// While it lasts, writes past `bytes` into any file fail with "File too
// large" (and do not end the process).
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes);
    ~FileSizeLimit();
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    rlimit m_old{};
    void (*m_oldHandler)(int) = nullptr;
};

}  // namespace quil::test
