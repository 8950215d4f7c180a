#include "platform/docview/document.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QString>

#include <cerrno>
#include <cstring>

#include "platform/core/archive.h"
#include "platform/core/file_path.h"
#include "platform/core/qt_text.h"
#include "platform/core/standard_ids.h"
#include "platform/docview/doc_template.h"
#include "platform/docview/frame_wnd.h"
#include "platform/docview/template_owner.h"
#include "platform/ui/wnd.h"

namespace {

// Qt's error texts as a sentence: first letter capital, full stop at the end.
QString Sentence(QString text) {
    if (text.isEmpty()) return QStringLiteral("Unknown error.");
    text[0] = text[0].toUpper();
    if (!text.endsWith(u'.')) text += u'.';
    return text;
}

void ReportFileError(const char* action, const std::string& pathName, const QString& reason) {
    const QString text = QStringLiteral("Cannot %1 \"%2\".\n\n%3")
                             .arg(QString::fromLatin1(action), PathToQString(pathName), reason);
    AfxMessageBox(text.toStdString(), MB_OK | MB_ICONWARNING);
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
    return true;
}

bool CDocument::OnOpenDocument(const std::string& pathName) {
    // Only whether the file can be read is checked, and without blocking: a
    // pipe with no writer would otherwise hold the open up for ever, and the
    // document reads nothing of it anyway.
    const int fd = ::open(pathName.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) {
        const int error = errno;
        ReportFileError("open", pathName,
                        error == ENOENT ? QStringLiteral("The file does not exist.")
                                        : Sentence(QString::fromLocal8Bit(std::strerror(error))));
        return false;
    }
    struct stat status {};
    const bool folder = ::fstat(fd, &status) == 0 && S_ISDIR(status.st_mode);
    ::close(fd);
    if (folder) {
        ReportFileError("open", pathName, QStringLiteral("It is a folder, not a file."));
        return false;
    }
    DeleteContents();
    CArchive ar(pathName, CArchive::load);
    Serialize(ar);
    return true;
}

bool CDocument::OnSaveDocument(const std::string& pathName) {
    // Written under a name Qt cannot spell, the data would go to another file.
    if (!QtCanNamePath(pathName)) {
        ReportFileError("save", pathName,
                        QStringLiteral("Its name is not UTF-8, and files are saved under UTF-8 "
                                       "names only. Choose another name with Save As."));
        return false;
    }
    // The data goes to a temporary file beside the target, which replaces the
    // target only once it is complete.
    QSaveFile file(PathToQString(pathName));
    const QFileInfo target(file.fileName());
    if (target.isDir()) {
        ReportFileError("save", pathName, QStringLiteral("It is a folder, not a file."));
        return false;
    }
    // The save replaces what is there by a new file: a pipe or a device is
    // not the document's to replace.
    if (target.exists() && !target.isFile()) {
        ReportFileError("save", pathName, QStringLiteral("It is not a regular file."));
        return false;
    }
    if (!file.open(QIODevice::WriteOnly)) {
        ReportFileError("save", pathName, Sentence(file.errorString()));
        return false;
    }
    CArchive ar(pathName, CArchive::store);
    Serialize(ar);
    errno = 0;
    if (!file.commit()) {
        // Qt leaves its generic text when the final rename fails; the system's
        // reason for that is still in errno.
        const int error = errno;
        QString reason = file.errorString();
        if (reason == QFile().errorString() && error != 0)
            reason = QString::fromLocal8Bit(std::strerror(error));
        ReportFileError("save", pathName, Sentence(reason));
        return false;
    }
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

void CDocument::OnFileSave() { DoFileSave(); }

void CDocument::OnFileSaveAs() { DoSave(std::string()); }
