#include "platform/docview/document.h"

#include <sys/stat.h>
#include <unistd.h>
#include <QBuffer>
#include <QByteArray>
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QString>

#include <cerrno>
#include <cstring>

#include "base/read_without_waiting.h"
#include "base/sentence.h"
#include "platform/core/archive.h"
#include "platform/core/file_path.h"
#include "platform/core/qt_text.h"
#include "platform/core/standard_ids.h"
#include "platform/docview/doc_template.h"
#include "platform/docview/frame_wnd.h"
#include "platform/docview/template_owner.h"
#include "platform/ui/wnd.h"

namespace {

// The most bytes one read takes.
constexpr std::size_t kReadStep = 65536;

// Qt's and the system's error texts as a sentence.
QString Sentence(const QString& text) {
    if (text.isEmpty()) return QCoreApplication::translate("CDocument", "Unknown error.");
    return QString::fromStdString(quil::Sentence(text.toStdString()));
}

enum class FileAction { Open, Save };

void ReportFileError(FileAction action, const std::string& pathName, const QString& reason) {
    const QString format = action == FileAction::Open
                               ? QCoreApplication::translate("CDocument", "Cannot open %1: %2")
                               : QCoreApplication::translate("CDocument", "Cannot save %1: %2");
    const QString text = format.arg(PathToQString(pathName), reason);
    AfxMessageBox(text.toStdString(), MB_OK | MB_ICONWARNING);
}

QString SystemReason(int error) {
    return error == ENOENT ? QCoreApplication::translate("CDocument", "The file does not exist.")
                           : Sentence(QString::fromLocal8Bit(std::strerror(error)));
}

// Qt leaves its generic text when a write was cut short or the final rename
// failed; the system's reason for that is still in errno.
QString FailureReason(const QFileDevice& file, int error) {
    QString reason = file.errorString();
    if (reason == QFile().errorString() && error != 0)
        reason = QString::fromLocal8Bit(std::strerror(error));
    return Sentence(reason);
}

QString TooLarge() {
    return QCoreApplication::translate("CDocument",
                                       "It is larger than %1 bytes, the most a document may hold.")
        .arg(CDocument::kMaxFileSize);
}

// The whole file, read without waiting on it: a pipe with no writer would
// otherwise hold the open up for ever. False, with the reason, when it
// cannot be read whole.
bool ReadWithoutWaiting(const std::string& pathName, QByteArray& bytes, QString& reason) {
    // By the path's bytes, which need not be UTF-8.
    const int fd = quil::OpenWithoutWaiting(pathName);
    if (fd < 0) {
        reason = SystemReason(errno);
        return false;
    }
    struct stat status {};
    bool ok = ::fstat(fd, &status) == 0;
    if (!ok) {
        reason = SystemReason(errno);
    } else if (S_ISDIR(status.st_mode)) {
        reason = QCoreApplication::translate("CDocument", "It is a folder, not a file.");
        ok = false;
    } else if (S_ISREG(status.st_mode) && status.st_size > CDocument::kMaxFileSize) {
        reason = TooLarge();
        ok = false;
    }
    if (ok) {
        const quil::ReadOutcome read = quil::ReadToEnd(
            fd, S_ISREG(status.st_mode) ? static_cast<std::size_t>(status.st_size) : 0,
            static_cast<std::size_t>(CDocument::kMaxFileSize), kReadStep);
        switch (read.end) {
            case quil::ReadEnd::Complete:
                bytes = QByteArray(read.bytes.data(), static_cast<qsizetype>(read.bytes.size()));
                break;
            case quil::ReadEnd::TooLarge:
                reason = TooLarge();
                break;
            // What came so far may be only part of it.
            case quil::ReadEnd::WouldWait:
                reason = QCoreApplication::translate(
                    "CDocument",
                    "It has not come to its end: it is a pipe or a device "
                    "that is still being written to.");
                break;
            case quil::ReadEnd::Failed:
            // Not without a progress callback, which this read has none of.
            case quil::ReadEnd::Stopped:
                reason = SystemReason(read.error);
                break;
        }
        ok = read.end == quil::ReadEnd::Complete;
    }
    ::close(fd);
    return ok;
}

}  // namespace

const CCmdTarget::MessageEntry CDocument::messageEntries[] = {
    OnCommand(ID_FILE_SAVE, &CDocument::OnFileSave),
    OnCommand(ID_FILE_SAVE_AS, &CDocument::OnFileSaveAs),
};

const CCmdTarget::MessageMap CDocument::messageMap{&CCmdTarget::messageMap,
                                                   CDocument::messageEntries};

const CCmdTarget::MessageMap* CDocument::GetMessageMap() const { return &messageMap; }

CDocument::CDocument() = default;
CDocument::~CDocument() = default;

bool CDocument::OnNewDocument() {
    DeleteContents();
    m_strPathName.clear();
    SetModifiedFlag(false);
    return true;
}

bool CDocument::OnOpenDocument(const std::string& pathName) {
    QByteArray bytes;
    QString reason;
    if (!ReadWithoutWaiting(pathName, bytes, reason)) {
        ReportFileError(FileAction::Open, pathName, reason);
        return false;
    }
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    CArchive ar(buffer, CArchive::load, pathName);
    Serialize(ar);
    if (ar.HasError()) {
        ReportFileError(FileAction::Open, pathName, ToQString(ar.GetError()));
        return false;
    }
    SetModifiedFlag(false);
    return true;
}

bool CDocument::OnSaveDocument(const std::string& pathName) {
    // Written under a name Qt cannot spell, the data would go to another file.
    if (!QtCanNamePath(pathName)) {
        ReportFileError(
            FileAction::Save, pathName,
            QCoreApplication::translate("CDocument",
                                        "Its name is not UTF-8, and files are saved under UTF-8 "
                                        "names only. Choose another name with Save As."));
        return false;
    }
    // A name the system cannot follow (a loop of symbolic links) would be
    // replaced by a regular file of that name: refused, as Open refuses it.
    struct stat status {};
    if (::stat(pathName.c_str(), &status) != 0 && errno != ENOENT) {
        ReportFileError(FileAction::Save, pathName, SystemReason(errno));
        return false;
    }
    // The data goes to a temporary file beside the target, which replaces the
    // target only once it is complete.
    QSaveFile file(PathToQString(pathName));
    const QFileInfo target(file.fileName());
    if (target.isDir()) {
        ReportFileError(FileAction::Save, pathName,
                        QCoreApplication::translate("CDocument", "It is a folder, not a file."));
        return false;
    }
    // The save replaces what is there by a new file: a pipe or a device is
    // not the document's to replace.
    if (target.exists() && !target.isFile()) {
        ReportFileError(FileAction::Save, pathName,
                        QCoreApplication::translate("CDocument", "It is not a regular file."));
        return false;
    }
    if (!file.open(QIODevice::WriteOnly)) {
        ReportFileError(FileAction::Save, pathName, Sentence(file.errorString()));
        return false;
    }
    CArchive ar(file, CArchive::store, pathName);
    Serialize(ar);
    if (ar.HasError()) {
        file.cancelWriting();
        ReportFileError(FileAction::Save, pathName, ToQString(ar.GetError()));
        return false;
    }
    // Qt's commit() neither reports a failed write of what it still buffers
    // nor stops the rename then: on a full disk the old file would be
    // replaced by an empty one. The rest is written and checked first.
    errno = 0;
    if (!file.flush() || file.error() != QFileDevice::NoError) {
        const QString reason = FailureReason(file, errno);
        file.cancelWriting();
        ReportFileError(FileAction::Save, pathName, reason);
        return false;
    }
    errno = 0;
    if (!file.commit()) {
        ReportFileError(FileAction::Save, pathName, FailureReason(file, errno));
        return false;
    }
    SetModifiedFlag(false);
    return true;
}

void CDocument::Serialize(CArchive&) {}

void CDocument::DeleteContents() {}

void CDocument::SetPathName(const std::string& pathName, bool addToMRU) {
    m_strPathName = AfxFullPath(pathName);
    SetTitle(QFileInfo(PathToQString(pathName)).fileName().toStdString());
    TemplateOwner* owner = m_pDocTemplate ? m_pDocTemplate->GetOwner() : nullptr;
    if (addToMRU && owner) owner->AddToRecentFileList(m_strPathName);
}

void CDocument::SetTitle(std::string_view title) {
    m_strTitle = title;
    if (m_pDocTemplate && m_pDocTemplate->GetFrame())
        m_pDocTemplate->GetFrame()->OnUpdateFrameTitle();
}

bool CDocument::DoFileSave() { return DoSave(m_strPathName); }

bool CDocument::DoSave(const std::string& pathName, bool replace) {
    std::string newName = pathName;
    if (newName.empty()) {
        newName = m_strPathName.empty() ? m_strTitle : m_strPathName;
        TemplateOwner* owner = m_pDocTemplate ? m_pDocTemplate->GetOwner() : nullptr;
        if (!owner || !owner->DoPromptFileName(newName, false)) return false;
    }
    if (!OnSaveDocument(newName)) return false;
    if (replace) SetPathName(newName);
    return true;
}

bool CDocument::SaveModified() {
    if (!IsModified()) return true;
    const std::string& name = m_strPathName.empty() ? m_strTitle : m_strPathName;
    const QString question =
        QCoreApplication::translate("CDocument", "Save changes to %1?").arg(ToQString(name));
    switch (AfxMessageBox(question.toStdString(), MB_YESNOCANCEL)) {
        case IDYES:
            return DoFileSave();
        case IDNO:
            return true;
        default:
            return false;
    }
}

bool CDocument::CanCloseFrame(CFrameWnd*) { return SaveModified(); }

void CDocument::OnFileSave() { DoFileSave(); }

void CDocument::OnFileSaveAs() { DoSave(std::string()); }
