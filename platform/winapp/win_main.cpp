#include "platform/winapp/win_main.h"

#include <QApplication>
#include <QMessageLogger>
#include <QString>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "platform/core/notice.h"
#include "platform/core/resources.h"
#include "platform/winapp/command_line.h"
#include "platform/winapp/win_app.h"

namespace {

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

std::vector<HeldMessage> g_heldMessages;

void HoldStartupMessage(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (type == QtFatalMsg) {
        const char* display = std::getenv("DISPLAY");
        AfxPrintNotice(std::string("cannot open the display") + (display ? " " : "") +
                       (display ? display : ""));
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

// --help and --version; true when one was answered.
bool AnswerInformationOption(int argc, char** argv) {
    const CommandLine line = ReadCommandLine(std::vector<std::string>(argv + 1, argv + argc));
    if (line.help) {
        std::printf(
            "Usage: %s [FILE]\n"
            "Starts %s with FILE as its document, or with a new untitled document.\n"
            "\n"
            "  -h, --help  show this help and exit\n"
            "  --version   show the version and exit\n",
            AfxGetProgramName().c_str(), AfxGetAppName().c_str());
        return true;
    }
    if (line.version) {
        const VersionInfo* version = AfxGetVersionInfo();
        std::printf("%s%s%s\n", AfxGetAppName().c_str(), version ? " " : "",
                    version ? std::string(version->fileVersion).c_str() : "");
        return true;
    }
    return false;
}

}  // namespace

int AfxWinMain(int argc, char** argv) {
    CWinApp* app = AfxGetApp();
    if (argc > 0 && AnswerInformationOption(argc, argv)) return 0;
    if (!DisplayAvailable(RequestedPlatform(argc, argv))) {
        AfxPrintNotice("no display to show the window on (DISPLAY is not set)");
        return 1;
    }
    if (!app) {
        AfxPrintNotice("no application object");
        return 1;
    }

    const QtMessageHandler previousHandler = qInstallMessageHandler(HoldStartupMessage);
    QApplication qtApp(argc, argv);
    qInstallMessageHandler(previousHandler);
    ReplayStartupMessages();

    // Qt has taken its own options out of argv. The rest keep their bytes:
    // QCoreApplication::arguments() would make UTF-8 text of them, and a file
    // name that is not UTF-8 would then name no file.
    app->m_arguments.assign(argv + 1, argv + argc);

    if (!app->InitInstance()) {
        app->CloseAllDocuments();
        app->ExitInstance();
        return 1;
    }
    app->Run();
    app->CloseAllDocuments();
    return app->ExitInstance();
}
