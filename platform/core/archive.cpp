#include "platform/core/archive.h"

#include <QCoreApplication>
#include <QIODevice>
#include <utility>

#include "base/sentence.h"

namespace {

// Qt's error texts as a sentence.
std::string Sentence(const QString& text) {
    if (text.isEmpty())
        return QCoreApplication::translate("CArchive", "Unknown error.").toStdString();
    return quil::Sentence(text.toStdString());
}

}  // namespace

CArchive::CArchive(QIODevice& file, Mode mode, std::string filePath)
    : m_file(file), m_filePath(std::move(filePath)), m_mode(mode) {}

std::size_t CArchive::Read(void* buffer, std::size_t size) {
    if (HasError()) return 0;
    const qint64 count = m_file.read(static_cast<char*>(buffer), static_cast<qint64>(size));
    if (count < 0) {
        SetError(Sentence(m_file.errorString()));
        return 0;
    }
    return static_cast<std::size_t>(count);
}

void CArchive::Write(const void* buffer, std::size_t size) {
    if (HasError()) return;
    const qint64 count = m_file.write(static_cast<const char*>(buffer), static_cast<qint64>(size));
    if (count != static_cast<qint64>(size)) SetError(Sentence(m_file.errorString()));
}

void CArchive::SetError(std::string reason) {
    if (m_error.empty()) m_error = std::move(reason);
}
