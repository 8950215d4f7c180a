#pragma once
// Texts between the platform's plain strings and Qt's: resource tables and
// the windows above hold UTF-8 in std::string and std::string_view; paths
// hold the file system's bytes, which Qt's file-name encoding converts.

#include <QByteArray>
#include <QFile>
#include <QString>
#include <string>
#include <string_view>

inline QString ToQString(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

inline QString PathToQString(std::string_view path) {
    return QFile::decodeName(QByteArray(path.data(), static_cast<qsizetype>(path.size())));
}

inline std::string PathFromQString(const QString& path) {
    return QFile::encodeName(path).toStdString();
}

// Whether Qt's file classes reach the file by `path`: a name that is not in
// Qt's file-name encoding has no QString that Qt would turn back into it.
inline bool QtCanNamePath(std::string_view path) {
    return PathFromQString(PathToQString(path)) == path;
}
