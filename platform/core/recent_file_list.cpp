#include "platform/core/recent_file_list.h"

#include <QFile>
#include <QSettings>
#include <QString>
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
    // text is dropped.
    for (std::size_t i = m_maxSize; i-- > 0;) {
        const QString path = settings.value(EntryKey(i)).toString();
        if (!path.isEmpty()) Add(AfxFullPath(path.toStdString()));
    }
}

bool CRecentFileList::WriteList(std::string& place) const {
    QSettings settings;
    settings.beginGroup(kSection);
    settings.remove(QString());
    for (std::size_t i = 0; i < m_entries.size(); ++i) {
        settings.setValue(EntryKey(i), ToQString(m_entries[i]));
    }
    settings.endGroup();
    settings.sync();
    if (settings.status() != QSettings::AccessError) return true;
    place = QFile::encodeName(settings.fileName()).toStdString();
    return false;
}
