#include "recent_file_list.h"

#include <algorithm>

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
