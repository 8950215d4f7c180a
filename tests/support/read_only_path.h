#pragma once
// A file or folder made read-only for the length of a test: its write
// permissions taken away and, when the test runs as root (for whom
// permissions stop no write), its immutable attribute set. Undone when it
// goes.

#include <QFileDevice>
#include <QString>

namespace quil::test {

class ReadOnlyPath {
public:
    explicit ReadOnlyPath(QString path);
    ~ReadOnlyPath();
    ReadOnlyPath(const ReadOnlyPath&) = delete;
    ReadOnlyPath& operator=(const ReadOnlyPath&) = delete;

    // Whether writes are really refused: false for root on a file system
    // without the immutable attribute, or without the capability to set it.
    bool Refuses() const { return m_refuses; }

private:
    QString m_path;
    QFileDevice::Permissions m_permissions;
    bool m_immutable = false;
    bool m_refuses = false;
};

}  // namespace quil::test
