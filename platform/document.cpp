#include "document.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QString>

#include <cerrno>
#include <cstring>

#include "archive.h"
#include "doc_template.h"
#include "frame_wnd.h"
#include "qt_text.h"
#include "standard_ids.h"
#include "win_app.h"
#include "wnd.h"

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
                             .arg(QString::fromLatin1(action), ToQString(pathName), reason);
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
    QFile file(ToQString(pathName));
    const QFileInfo info(file.fileName());
    if (info.isDir()) {
        ReportFileError("open", pathName, QStringLiteral("It is a folder, not a file."));
        return false;
    }
    if (!file.open(QIODevice::ReadOnly)) {
        ReportFileError("open", pathName,
                        info.exists() ? Sentence(file.errorString())
                                      : QStringLiteral("The file does not exist."));
        return false;
    }
    DeleteContents();
    CArchive ar(pathName, CArchive::load);
    Serialize(ar);
    return true;
}

bool CDocument::OnSaveDocument(const std::string& pathName) {
    // The data goes to a temporary file beside the target, which replaces the
    // target only once it is complete.
    QSaveFile file(ToQString(pathName));
    if (QFileInfo(file.fileName()).isDir()) {
        ReportFileError("save", pathName, QStringLiteral("It is a folder, not a file."));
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
    const QFileInfo info(ToQString(pathName));
    m_strPathName = QDir::cleanPath(info.absoluteFilePath()).toStdString();
    SetTitle(info.fileName().toStdString());
    if (addToMRU && AfxGetApp()) AfxGetApp()->AddToRecentFileList(m_strPathName);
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
        if (!AfxGetApp() || !AfxGetApp()->DoPromptFileName(newName, false)) return false;
    }
    if (!OnSaveDocument(newName)) return false;
    if (replace) SetPathName(newName);
    return true;
}

void CDocument::OnFileSave() { DoFileSave(); }

void CDocument::OnFileSaveAs() { DoSave(std::string()); }
