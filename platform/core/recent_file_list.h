#pragma once

// CRecentFileList: the most recently used files, most recent first, at most
// a fixed number, each at most once. It is read from and written to the
// application's settings, group "Recent File List", as File1, File2, ...
// Each entry is a path in the file system's bytes.

#include <cstddef>
#include <string>
#include <vector>

class CRecentFileList {
public:
    explicit CRecentFileList(std::size_t maxSize);

    // Puts `path` first, dropping an earlier copy of it and, beyond the
    // maximum, the oldest entry.
    void Add(const std::string& path);

    // Drops the entry at `index`; an index past the end changes nothing.
    void Remove(std::size_t index);

    std::size_t GetSize() const { return m_entries.size(); }
    std::size_t GetMaxSize() const { return m_maxSize; }
    const std::string& operator[](std::size_t index) const { return m_entries[index]; }
    const std::vector<std::string>& GetEntries() const { return m_entries; }

    // Adds the stored entries, each as an absolute path, so that two spellings
    // of one path (a hand-edited file, an older run) become one entry.
    void ReadList();

    // Stores the entries in place of the stored ones; false when the settings
    // cannot be written, with their file's name in `place`.
    bool WriteList(std::string& place) const;

private:
    std::size_t m_maxSize;
    std::vector<std::string> m_entries;
};
