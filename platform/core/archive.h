#pragma once
// CArchive: what a document's serialisation runs over: the direction (reading
// the document from its file, or writing it there) and the file's path. The
// document classes decide what, if anything, goes through it.

#include <string>

class CArchive {
public:
    enum Mode { load, store };

    CArchive(std::string filePath, Mode mode);

    bool IsLoading() const { return m_mode == load; }
    bool IsStoring() const { return m_mode == store; }

    // The file the document is read from or written to.
    const std::string& GetFilePath() const { return m_filePath; }

private:
    std::string m_filePath;
    Mode m_mode;
};
