#include "platform/core/file_path.h"

#include <QDir>
#include <QFileInfo>

#include "platform/core/qt_text.h"

std::string AfxFullPath(const std::string& path) {
    return QDir::cleanPath(QFileInfo(ToQString(path)).absoluteFilePath()).toStdString();
}
