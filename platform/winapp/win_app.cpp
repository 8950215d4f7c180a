#include "platform/winapp/win_app.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QObject>
#include <QSessionManager>
#include <QSettings>
#include <QString>
#include <QWidget>
#include <algorithm>

#include "platform/core/file_path.h"
#include "platform/core/notice.h"
#include "platform/core/qt_text.h"
#include "platform/core/recent_file_list.h"
#include "platform/core/resources.h"
#include "platform/docview/doc_template.h"
#include "platform/docview/document.h"
#include "platform/help/help_engine.h"
#include "platform/ui/file_dialog.h"
#include "platform/ui/wnd.h"
#include "platform/winapp/command_line.h"
#include "platform/winapp/command_line_info.h"
#include "platform/winapp/termination_signals.h"

namespace {

CWinApp* g_app = nullptr;

QString SettingKey(std::string_view section, std::string_view entry) {
    return ToQString(section) + u'/' + ToQString(entry);
}

// The help file installed with the program, wherever its prefix was moved to.
std::string InstalledHelpFile() {
    const QString program = QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName();
    const QString installed = QCoreApplication::applicationDirPath() + "/../share/" + program +
                              "/help/" + program + ".html";
    return PathFromQString(QDir::cleanPath(installed));
}

}  // namespace

static_assert(ID_FILE_MRU_FILE1 + CWinApp::kMaxRecentFiles - 1 == ID_FILE_MRU_FILE16);

template <std::size_t... Index>
constexpr std::array<CCmdTarget::MessageEntry, 1 + sizeof...(Index)> CWinApp::MakeMessageEntries(
    std::index_sequence<Index...>) {
    return {OnCommand(ID_APP_EXIT, &CWinApp::OnAppExit),
            OnCommand(ID_FILE_MRU_FILE1 + static_cast<unsigned>(Index),
                      &CWinApp::OnOpenRecentFile<Index>)...};
}

const std::array<CCmdTarget::MessageEntry, 1 + CWinApp::kMaxRecentFiles> CWinApp::messageEntries =
    MakeMessageEntries(std::make_index_sequence<kMaxRecentFiles>{});

const CCmdTarget::MessageMap CWinApp::messageMap{&CCmdTarget::messageMap, messageEntries};

const CCmdTarget::MessageMap* CWinApp::GetMessageMap() const { return &messageMap; }

CWinApp::CWinApp(const char* appName) {
    QCoreApplication::setApplicationName(
        ToQString(appName ? std::string(appName) : AfxLoadString(AFX_IDS_APP_TITLE)));
    g_app = this;
}

CWinApp::~CWinApp() {
    CloseAllDocuments();
    if (g_app == this) g_app = nullptr;
}

bool CWinApp::InitInstance() { return true; }

int CWinApp::ExitInstance() {
    SaveStdProfileSettings();
    return m_exitCode;
}

int CWinApp::Run() {
    QObject hooks;
    QObject::connect(qApp, &QGuiApplication::lastWindowClosed, &hooks,
                     [this] { SaveStdProfileSettings(); });
    // The session manager may end the program without further word after this.
    QObject::connect(qApp, &QGuiApplication::commitDataRequest, &hooks,
                     [this](QSessionManager&) { SaveStdProfileSettings(); });
    // Out of every event loop at once, without the close events that quit()
    // would send: nothing is to wait on the user now.
    const TerminationSignals endingSignals([this](int signal) {
        SaveStdProfileSettings();
        m_endingSignal = signal;
        QCoreApplication::exit(128 + signal);
    });
    m_exitCode = QApplication::exec();
    return m_exitCode;
}

void CWinApp::Enable3dControls() {}

void CWinApp::SetRegistryKey(std::string_view key) {
    QCoreApplication::setOrganizationName(ToQString(key));
}

void CWinApp::SaveStdProfileSettings() {
    // The program goes on without its settings, but says so once: the list
    // of this run would otherwise be lost without a trace.
    if (!m_recentFileList || m_storedRecentFiles == m_recentFileList->GetEntries()) return;
    std::string place;
    if (m_recentFileList->WriteList(place)) {
        m_storedRecentFiles = m_recentFileList->GetEntries();
    } else if (!m_toldSettingsUnwritable) {
        AfxPrintNotice("cannot store the recent-file list in " + place);
        m_toldSettingsUnwritable = true;
    }
}

void CWinApp::LoadStdProfileSettings(unsigned maxMRU) {
    m_recentFileList =
        std::make_unique<CRecentFileList>(std::min<std::size_t>(maxMRU, kMaxRecentFiles));
    m_recentFileList->ReadList();
    const std::string helpFile = GetProfileString("Help", "File");
    AfxSetHelpFilePath(helpFile.empty() ? InstalledHelpFile() : helpFile);
}

std::string CWinApp::GetProfileString(std::string_view section, std::string_view entry,
                                      std::string_view defaultValue) const {
    return QSettings()
        .value(SettingKey(section, entry), ToQString(defaultValue))
        .toString()
        .toStdString();
}

void CWinApp::WriteProfileString(std::string_view section, std::string_view entry,
                                 std::string_view value) {
    QSettings().setValue(SettingKey(section, entry), ToQString(value));
}

void CWinApp::AddDocTemplate(std::unique_ptr<CSingleDocTemplate> docTemplate) {
    docTemplate->SetOwner(this);
    m_templates.push_back(std::move(docTemplate));
}

void CWinApp::ParseCommandLine(CCommandLineInfo& info) {
    const CommandLine line = ReadCommandLine(m_arguments);
    for (const std::string& option : line.unknownOptions) info.ParseParam(option.substr(1), true);
    for (const std::string& file : line.fileNames) info.ParseParam(file, false);
}

bool CWinApp::ProcessShellCommand(CCommandLineInfo& info) {
    switch (info.m_nShellCommand) {
        case CCommandLineInfo::FileNew:
            // Through the command table, so that the application's own New runs.
            if (!OnCmdMsg(ID_FILE_NEW, CmdCode::Command)) OnFileNew();
            return AfxGetMainWnd() != nullptr;
        case CCommandLineInfo::FileOpen:
            return OpenDocumentFile(info.m_strFileName) != nullptr;
    }
    return false;
}

CDocument* CWinApp::OpenDocumentFile(const std::string& pathName) {
    return m_templates.empty() ? nullptr : m_templates.front()->OpenDocumentFile(pathName.c_str());
}

void CWinApp::AddToRecentFileList(const std::string& pathName) {
    if (m_recentFileList) m_recentFileList->Add(AfxFullPath(pathName));
}

void CWinApp::CloseAllDocuments() {
    for (const auto& docTemplate : m_templates) docTemplate->CloseAllDocuments();
}

bool CWinApp::DoPromptFileName(std::string& fileName, bool openFileDialog) {
    CWnd* mainWnd = AfxGetMainWnd();
    return AfxPromptFileName(mainWnd ? mainWnd->GetWidget() : nullptr, fileName, openFileDialog);
}

bool CWinApp::SaveAllModified() {
    for (const auto& docTemplate : m_templates) {
        CDocument* document = docTemplate->GetDocument();
        if (document && !document->SaveModified()) return false;
    }
    return true;
}

void CWinApp::OnFileNew() {
    if (!m_templates.empty() && SaveAllModified()) m_templates.front()->OpenDocumentFile(nullptr);
}

void CWinApp::OnFileOpen() {
    std::string fileName;
    if (DoPromptFileName(fileName, true) && SaveAllModified()) OpenDocumentFile(fileName);
}

void CWinApp::OnAppExit() {
    CWnd* mainWnd = AfxGetMainWnd();
    if (mainWnd && mainWnd->GetWidget()) mainWnd->GetWidget()->close();
}

bool CWinApp::OpenRecentFile(std::size_t index) {
    if (!m_recentFileList || index >= m_recentFileList->GetSize()) return false;
    // A copy: opening the file reorders the list.
    const std::string path = (*m_recentFileList)[index];
    if (!SaveAllModified()) return false;
    if (OpenDocumentFile(path)) return true;
    // Saving the changes may have moved the entry.
    const std::vector<std::string>& entries = m_recentFileList->GetEntries();
    const auto entry = std::find(entries.begin(), entries.end(), path);
    if (entry != entries.end())
        m_recentFileList->Remove(static_cast<std::size_t>(entry - entries.begin()));
    return false;
}

CWinApp* AfxGetApp() { return g_app; }
