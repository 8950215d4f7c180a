#include "platform/winapp/win_main.h"

#include <QApplication>
#include <QString>
#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "platform/core/notice.h"
#include "platform/core/resources.h"
#include "platform/winapp/command_line.h"
#include "platform/winapp/translations.h"
#include "platform/winapp/win_app.h"

namespace {

bool IsSet(const char* variable) {
    const char* value = std::getenv(variable);
    return value && *value;
}

// The value of Qt's option -NAME (or --NAME) on the command line; empty when
// it is not there.
std::string QtOptionValue(int argc, char** argv, const char* name) {
    const std::string one = std::string("-") + name;
    const std::string two = "-" + one;
    for (int i = 1; i + 1 < argc; ++i) {
        if (argv[i] == one || argv[i] == two) return argv[i + 1];
    }
    return {};
}

// Whether Qt would find no window system for want of an X11 display: it
// tries X11 alone (by default, when no Wayland display is set either) and
// neither DISPLAY nor -display names one. The platform setting may list
// several platforms to try in turn ("wayland;xcb"), each with options after
// a colon.
bool LacksDisplay(int argc, char** argv, const std::string& platforms) {
    if (IsSet("DISPLAY") || !QtOptionValue(argc, argv, "display").empty()) return false;
    if (platforms.empty()) return !IsSet("WAYLAND_DISPLAY");
    std::size_t start = 0;
    while (start <= platforms.size()) {
        const std::size_t end = std::min(platforms.find(';', start), platforms.size());
        const std::string entry = platforms.substr(start, end - start);
        const std::string name = entry.substr(0, entry.find(':'));
        if (!name.empty() && name != "xcb") return false;
        start = end + 1;
    }
    return true;
}

// Our line after Qt's own explanation when Qt cannot start its window
// system, for what Qt does not say: that no display is set, or which
// setting named the platform it could not start. Empty when Qt's words say
// it all, as for a display that is set but cannot be reached.
std::string StartupFailureLine(int argc, char** argv) {
    const std::string option = QtOptionValue(argc, argv, "platform");
    const char* variable = std::getenv("QT_QPA_PLATFORM");
    const std::string platforms = !option.empty() ? option : variable ? variable : "";
    if (LacksDisplay(argc, argv, platforms))
        return "no display to show the window on (DISPLAY is not set)";
    if (!option.empty())
        return "cannot show the window on platform \"" + option + "\", which -platform names";
    if (!platforms.empty())
        return "cannot show the window on platform \"" + platforms +
               "\", which QT_QPA_PLATFORM names";
    return {};
}

// While the Qt application is being made: Qt's messages go out through the
// handler Qt had, as they would without us. A fatal one, which Qt follows
// with an abort and a core dump, is followed instead by our line and the end
// of the program with status 1.
QtMessageHandler g_qtHandler = nullptr;  // Qt's default handler unless one was set
std::string g_startupFailureLine;

void PassStartupMessage(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    g_qtHandler(type, context, text);
    if (type != QtFatalMsg) return;
    if (!g_startupFailureLine.empty()) AfxPrintNotice(g_startupFailureLine);
    std::fflush(stderr);
    std::_Exit(1);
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
            "  --version   show the version and exit\n"
            "\n"
            "Qt's own options, such as -platform NAME, -display DISPLAY and -style STYLE,\n"
            "work as in any Qt program.\n",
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

// What was printed, written out; false, with the system's reason on standard
// error, when it could not be (a full device, a closed standard output).
bool WrittenOut() {
    errno = 0;
    if (std::fflush(stdout) == 0 && !std::ferror(stdout)) return true;
    AfxPrintNotice(std::string("cannot write to standard output: ") +
                   std::strerror(errno != 0 ? errno : EIO));
    return false;
}

}  // namespace

int AfxWinMain(int argc, char** argv) {
    CWinApp* app = AfxGetApp();
    if (argc > 0 && AnswerInformationOption(argc, argv)) return WrittenOut() ? 0 : 2;
    if (!app) {
        AfxPrintNotice("no application object");
        return 1;
    }

    // Before Qt takes its options out of argv.
    g_startupFailureLine = StartupFailureLine(argc, argv);
    g_qtHandler = qInstallMessageHandler(PassStartupMessage);
    QApplication qtApp(argc, argv);
    qInstallMessageHandler(g_qtHandler);
    // Before any window is built, so that every text comes in the user's language.
    AfxInstallTranslations();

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
    const int status = app->ExitInstance();
    // Ended by a signal after all, now that the clean-up is done, so that
    // whoever sent it sees the program end by it.
    if (const int signal = app->GetEndingSignal()) {
        std::signal(signal, SIG_DFL);
        std::raise(signal);
    }
    return status;
}
