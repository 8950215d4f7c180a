#include "win_app.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageLogger>
#include <QSettings>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "app_target.h"
#include "command_line_info.h"
#include "doc_template.h"
#include "qt_text.h"
#include "recent_file_list.h"
#include "resources.h"
#include "standard_ids.h"
#include "wnd.h"

namespace {

constexpr char kRecentFileSection[] = "Recent File List";

CWinApp* g_app = nullptr;

QString RecentFileKey(std::size_t index) { return QStringLiteral("File%1").arg(index + 1); }

bool IsSet(const char* variable) {
    const char* value = std::getenv(variable);
    return value && *value;
}

// The platform Qt will be asked for: "-platform NAME" on the command line,
// else QT_QPA_PLATFORM; empty when neither names one.
std::string RequestedPlatform(int argc, char** argv) {
    for (int i = 1; i + 1 < argc; ++i) {
        if (std::strcmp(argv[i], "-platform") == 0 || std::strcmp(argv[i], "--platform") == 0) {
            return argv[i + 1];
        }
    }
    const char* variable = std::getenv("QT_QPA_PLATFORM");
    return variable ? variable : "";
}

// Whether a window system is there for Qt to try. Qt aborts when its X11
// platform finds no DISPLAY; other platforms (offscreen, VNC, Wayland with
// its default socket) need nothing from the environment. The setting may list
// several platforms to try in turn ("wayland;xcb"), each with options after
// a colon.
bool DisplayAvailable(const std::string& platforms) {
    if (platforms.empty()) return IsSet("DISPLAY") || IsSet("WAYLAND_DISPLAY");
    std::size_t start = 0;
    while (start <= platforms.size()) {
        const std::size_t end = std::min(platforms.find(';', start), platforms.size());
        const std::string entry = platforms.substr(start, end - start);
        const std::string name = entry.substr(0, entry.find(':'));
        if (!name.empty() && (name != "xcb" || IsSet("DISPLAY"))) return true;
        start = end + 1;
    }
    return false;
}

// Qt reports a window system it cannot reach with warnings and then a fatal
// message, which aborts the process. While the Qt application is being made,
// messages are held back: a fatal one ends the program with one line and
// status 1; the others are passed on once Qt is up.
struct HeldMessage {
    QtMsgType type;
    std::string category, file, function;
    int line;
    QString text;
};

std::string g_programName;
std::vector<HeldMessage> g_heldMessages;

void HoldStartupMessage(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (type == QtFatalMsg) {
        const char* display = std::getenv("DISPLAY");
        std::fprintf(stderr, "%s: cannot open the display%s%s\n", g_programName.c_str(),
                     display ? " " : "", display ? display : "");
        std::fflush(stderr);
        std::_Exit(1);
    }
    g_heldMessages.push_back({type, context.category ? context.category : "",
                              context.file ? context.file : "",
                              context.function ? context.function : "", context.line, text});
}

void ReplayStartupMessages() {
    for (const HeldMessage& held : g_heldMessages) {
        const QMessageLogger logger(held.file.c_str(), held.line, held.function.c_str(),
                                    held.category.c_str());
        const QByteArray text = held.text.toLocal8Bit();
        switch (held.type) {
            case QtDebugMsg:
                logger.debug("%s", text.constData());
                break;
            case QtInfoMsg:
                logger.info("%s", text.constData());
                break;
            case QtCriticalMsg:
                logger.critical("%s", text.constData());
                break;
            default:
                logger.warning("%s", text.constData());
                break;
        }
    }
    g_heldMessages.clear();
}

std::string ProgramName(const char* argv0) {
    const char* slash = argv0 ? std::strrchr(argv0, '/') : nullptr;
    return slash ? slash + 1 : (argv0 ? argv0 : "");
}

// --help and --version among the arguments before "--"; true when one was
// answered.
bool AnswerInformationOption(int argc, char** argv, const std::string& program) {
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (arg == "--") break;
        if (arg == "--help" || arg == "-h") {
            std::printf(
                "Usage: %s [FILE]\n"
                "Starts %s with FILE as its document, or with a new untitled document.\n"
                "\n"
                "  -h, --help  show this help and exit\n"
                "  --version   show the version and exit\n",
                program.c_str(), AfxGetAppName().c_str());
            return true;
        }
        if (arg == "--version") {
            const VersionInfo* version = AfxGetVersionInfo();
            std::printf("%s%s%s\n", AfxGetAppName().c_str(), version ? " " : "",
                        version ? std::string(version->fileVersion).c_str() : "");
            return true;
        }
    }
    return false;
}

// An absolute path with "." and ".." resolved, as the recent-file list keeps it.
std::string AbsolutePath(const std::string& path) {
    return QDir::cleanPath(QFileInfo(ToQString(path)).absoluteFilePath()).toStdString();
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

CWinApp::CWinApp(const char* appName)
    : m_appName(appName ? appName : AfxLoadString(AFX_IDS_APP_TITLE)) {
    AfxSetAppName(m_appName);
    g_app = this;
    AfxSetAppCmdTarget(this);
}

CWinApp::~CWinApp() {
    CloseAllDocuments();
    if (g_app == this) {
        g_app = nullptr;
        AfxSetAppCmdTarget(nullptr);
    }
}

bool CWinApp::InitInstance() { return true; }

int CWinApp::ExitInstance() {
    SaveStdProfileSettings();
    return m_exitCode;
}

int CWinApp::Run() {
    m_exitCode = QApplication::exec();
    return m_exitCode;
}

void CWinApp::Enable3dControls() {}

void CWinApp::SetRegistryKey(std::string_view key) { m_registryKey = key; }

void CWinApp::LoadStdProfileSettings(unsigned maxMRU) {
    const std::size_t size = std::min<std::size_t>(maxMRU, kMaxRecentFiles);
    m_pRecentFileList = std::make_unique<CRecentFileList>(size);
    QSettings settings(ToQString(m_registryKey), ToQString(m_appName));
    settings.beginGroup(kRecentFileSection);
    // Oldest first, so that File1 ends up at the front. Entries are kept as
    // the list keeps its own, so that two spellings of one path (a hand-edited
    // file, an older run) become one entry; what is not a path text is dropped.
    for (std::size_t i = size; i-- > 0;) {
        const QString path = settings.value(RecentFileKey(i)).toString();
        if (!path.isEmpty()) m_pRecentFileList->Add(AbsolutePath(path.toStdString()));
    }
}

void CWinApp::SaveStdProfileSettings() const {
    if (!m_pRecentFileList) return;
    QSettings settings(ToQString(m_registryKey), ToQString(m_appName));
    settings.beginGroup(kRecentFileSection);
    settings.remove(QString());
    for (std::size_t i = 0; i < m_pRecentFileList->GetSize(); ++i) {
        settings.setValue(RecentFileKey(i), ToQString((*m_pRecentFileList)[i]));
    }
    settings.endGroup();
    // The program goes on without its settings, but says so once: the list
    // of this run would otherwise be lost without a trace.
    settings.sync();
    if (settings.status() == QSettings::AccessError) {
        AfxPrintNotice("cannot store the recent-file list in " +
                       QFile::encodeName(settings.fileName()).toStdString());
    }
}

std::string CWinApp::GetProfileString(std::string_view section, std::string_view entry,
                                      std::string_view defaultValue) const {
    QSettings settings(ToQString(m_registryKey), ToQString(m_appName));
    const QString key = ToQString(section) + u'/' + ToQString(entry);
    return settings.value(key, ToQString(defaultValue)).toString().toStdString();
}

void CWinApp::WriteProfileString(std::string_view section, std::string_view entry,
                                 std::string_view value) {
    QSettings settings(ToQString(m_registryKey), ToQString(m_appName));
    settings.setValue(ToQString(section) + u'/' + ToQString(entry), ToQString(value));
}

void CWinApp::AddDocTemplate(std::unique_ptr<CSingleDocTemplate> docTemplate) {
    m_templates.push_back(std::move(docTemplate));
}

void CWinApp::ParseCommandLine(CCommandLineInfo& info) {
    bool options = true;
    for (std::size_t i = 0; i < m_arguments.size(); ++i) {
        const std::string& arg = m_arguments[i];
        const bool last = i + 1 == m_arguments.size();
        if (options && arg == "--") {
            options = false;
            continue;
        }
        const bool flag = options && arg.size() > 1 && arg.front() == '-';
        info.ParseParam(flag ? arg.substr(1) : arg, flag, last);
    }
}

bool CWinApp::ProcessShellCommand(CCommandLineInfo& info) {
    switch (info.m_nShellCommand) {
        case CCommandLineInfo::FileNew:
            // Through the command table, so that the application's own New runs.
            if (!OnCmdMsg(ID_FILE_NEW, CmdCode::Command)) OnFileNew();
            return m_pMainWnd != nullptr;
        case CCommandLineInfo::FileOpen:
            return OpenDocumentFile(info.m_strFileName) != nullptr;
    }
    return false;
}

CDocument* CWinApp::OpenDocumentFile(const std::string& pathName) {
    return m_templates.empty() ? nullptr : m_templates.front()->OpenDocumentFile(pathName.c_str());
}

void CWinApp::AddToRecentFileList(const std::string& pathName) {
    if (m_pRecentFileList) m_pRecentFileList->Add(AbsolutePath(pathName));
}

void CWinApp::CloseAllDocuments() {
    for (const auto& docTemplate : m_templates) docTemplate->CloseAllDocuments();
}

bool CWinApp::DoPromptFileName(std::string& fileName, bool openFileDialog) {
    QWidget* parent = m_pMainWnd ? m_pMainWnd->GetWidget() : nullptr;
    QFileDialog dialog(parent, openFileDialog ? QStringLiteral("Open") : QStringLiteral("Save As"));
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setNameFilter(QStringLiteral("All Files (*)"));
    dialog.setAcceptMode(openFileDialog ? QFileDialog::AcceptOpen : QFileDialog::AcceptSave);
    dialog.setFileMode(openFileDialog ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
    if (!fileName.empty()) dialog.selectFile(ToQString(fileName));
    if (dialog.exec() != QDialog::Accepted) return false;
    const QStringList files = dialog.selectedFiles();
    if (files.isEmpty()) return false;
    fileName = files.front().toStdString();
    return true;
}

void CWinApp::OnFileNew() {
    if (!m_templates.empty()) m_templates.front()->OpenDocumentFile(nullptr);
}

void CWinApp::OnFileOpen() {
    std::string fileName;
    if (DoPromptFileName(fileName, true)) OpenDocumentFile(fileName);
}

void CWinApp::OnAppExit() {
    if (m_pMainWnd && m_pMainWnd->GetWidget()) m_pMainWnd->GetWidget()->close();
}

bool CWinApp::OpenRecentFile(std::size_t index) {
    if (!m_pRecentFileList || index >= m_pRecentFileList->GetSize()) return false;
    // A copy: opening the file reorders the list.
    const std::string path = (*m_pRecentFileList)[index];
    if (OpenDocumentFile(path)) return true;
    m_pRecentFileList->Remove(index);
    return false;
}

CWinApp* AfxGetApp() { return g_app; }

int AfxMessageBox(std::string_view text, unsigned type) {
    // A window of no widget of its own puts the box over the main window.
    return CWnd().MessageBox(text, nullptr, type);
}

void AfxPrintNotice(std::string_view line) {
    std::fprintf(stderr, "%s: %.*s\n",
                 QCoreApplication::applicationName().toLocal8Bit().constData(),
                 static_cast<int>(line.size()), line.data());
}

int AfxWinMain(int argc, char** argv) {
    CWinApp* app = AfxGetApp();
    const std::string program = ProgramName(argc > 0 ? argv[0] : nullptr);
    if (AnswerInformationOption(argc, argv, program)) return 0;
    if (!DisplayAvailable(RequestedPlatform(argc, argv))) {
        std::fprintf(stderr, "%s: no display to show the window on (DISPLAY is not set)\n",
                     program.c_str());
        return 1;
    }
    if (!app) {
        std::fprintf(stderr, "%s: no application object\n", program.c_str());
        return 1;
    }

    g_programName = program;
    const QtMessageHandler previousHandler = qInstallMessageHandler(HoldStartupMessage);
    QApplication qtApp(argc, argv);
    qInstallMessageHandler(previousHandler);
    ReplayStartupMessages();

    const QStringList arguments = QCoreApplication::arguments();
    app->m_arguments.clear();
    for (qsizetype i = 1; i < arguments.size(); ++i)
        app->m_arguments.push_back(arguments[i].toStdString());

    if (!app->InitInstance()) {
        app->CloseAllDocuments();
        app->ExitInstance();
        return 1;
    }
    app->Run();
    app->CloseAllDocuments();
    return app->ExitInstance();
}
