#include "platform/core/recent_file_list.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QSettings>
#include <QString>
#include <QVariant>
#include <algorithm>

#include "platform/core/file_path.h"
#include "platform/core/qt_text.h"

namespace {

constexpr char kSection[] = "Recent File List";

QString EntryKey(std::size_t index) { return QStringLiteral("File%1").arg(index + 1); }

}  // namespace

CRecentFileList::CRecentFileList(std::size_t maxSize) : m_maxSize(maxSize) {}

void CRecentFileList::Add(const std::string& path) {
    if (m_maxSize == 0 || path.empty()) return;
    std::erase(m_entries, path);
    m_entries.insert(m_entries.begin(), path);
    if (m_entries.size() > m_maxSize) m_entries.resize(m_maxSize);
}

void CRecentFileList::Remove(std::size_t index) {
    if (index < m_entries.size())
        m_entries.erase(m_entries.begin() + static_cast<std::ptrdiff_t>(index));
}

void CRecentFileList::ReadList() {
    QSettings settings;
    settings.beginGroup(kSection);
    // Oldest first, so that File1 ends up at the front; what is not a path
    // text or the bytes of one is dropped, and so is a path with a zero byte
    // in it, which the system would read only up to there. Entries are
    // stored as full paths: anything else (a value Qt could not decode, such
    // as a "@ByteArray(" cut short) is no entry, and is not taken as a name
    // in the current folder.
    for (std::size_t i = m_maxSize; i-- > 0;) {
        const QVariant value = settings.value(EntryKey(i));
        std::string path;
        if (value.typeId() == QMetaType::QString) path = PathFromQString(value.toString());
        if (value.typeId() == QMetaType::QByteArray) path = value.toByteArray().toStdString();
        if (!path.empty() && path.find('\0') == std::string::npos &&
            QDir::isAbsolutePath(QFile::decodeName(QByteArray::fromStdString(path))))
            Add(AfxFullPath(path));
    }
}

bool CRecentFileList::WriteList(std::string& place) const {
    QSettings settings;
    settings.beginGroup(kSection);
    settings.remove(QString());
    // As text where Qt's file-name encoding holds the name, which is nearly
    // always; as its bytes where it does not.
    for (std::size_t i = 0; i < m_entries.size(); ++i) {
        const std::string& path = m_entries[i];
        if (QtCanNamePath(path)) {
            settings.setValue(EntryKey(i), PathToQString(path));
        } else {
            settings.setValue(EntryKey(i), QByteArray::fromStdString(path));
        }
    }
    settings.endGroup();
    settings.sync();
    if (settings.status() != QSettings::AccessError) return true;
    place = QFile::encodeName(settings.fileName()).toStdString();
    return false;
}
