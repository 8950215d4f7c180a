#pragma once
// CArchive: what a document's serialisation runs over: the device its file is
// read from or written to, the direction, and the file's path. Serialize
// moves bytes through it; a fault, of the device or of what was read, stays
// in the archive, and the open or save that ran the serialisation fails with
// it.

#include <cstddef>
#include <string>

class QIODevice;

class CArchive {
public:
    enum Mode { load, store };

    // Over `file`, open for reading (load) or for writing (store).
    CArchive(QIODevice& file, Mode mode, std::string filePath);

    bool IsLoading() const { return m_mode == load; }
    bool IsStoring() const { return m_mode == store; }

    // The file the document is read from or written to.
    const std::string& GetFilePath() const { return m_filePath; }

    // Loading: up to `size` bytes into `buffer`; how many came, 0 at the
    // end or after a fault.
    std::size_t Read(void* buffer, std::size_t size);

    // Storing: all `size` bytes, or a fault.
    void Write(const void* buffer, std::size_t size);

    // Records why the file cannot be read or written, one sentence; the first
    // fault recorded is the one kept.
    void SetError(std::string reason);
    bool HasError() const { return !m_error.empty(); }
    const std::string& GetError() const { return m_error; }

private:
    QIODevice& m_file;
    std::string m_filePath;
    Mode m_mode;
    std::string m_error;
};
