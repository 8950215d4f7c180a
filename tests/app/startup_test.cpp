// Start-up as the command line asks for it (nothing, a readings file and
// files that open as one, a file that cannot be opened or is refused), the
// document string, the command-line record, and exit
// with the recent-file list stored in the settings.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <QTimer>
#include <cerrno>
#include <functional>
#include <optional>

#include "app/quil_doc.h"
#include "calc/bridge_solver.h"
#include "calc/readings_file.h"
#include "platform/core/notice.h"
#include "platform/core/standard_ids.h"
#include "platform/docview/doc_template.h"
#include "platform/docview/document.h"
#include "platform/help/help_engine.h"
#include "platform/ui/wnd.h"
#include "platform/winapp/command_line_info.h"
#include "tests/app/app_fixture.h"
#include "tests/support/hang_guard.h"
#include "tests/support/modal.h"
#include "tests/support/read_only_path.h"
#include "tests/support/unprivileged_file_access.h"

using quil::test::ExpectModal;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::Not;

namespace {

bool AnyWindowShown() {
    for (const QWidget* widget : QApplication::topLevelWidgets()) {
        if (widget->isVisible()) return true;
    }
    return false;
}

// What the form shows after start-up: the readings' initial values, no results.
std::map<unsigned, QString> InitialFormTexts() { return FormTextsOf({}, false); }

using StartupTest = AppFixture;

// Runs the application's event loop with `first` as its first event, for as
// long as the loop goes on but not beyond 20 s, when the test fails with
// `after` in its message. Returns what Run returns.
int RunWith(CWinApp& app, const std::function<void()>& first, const char* after) {
    QTimer guard;
    guard.setSingleShot(true);
    QObject::connect(&guard, &QTimer::timeout, [after] {
        ADD_FAILURE() << "the event loop went on after " << after;
        QCoreApplication::quit();
    });
    guard.start(20000);
    QTimer::singleShot(0, first);
    return app.Run();
}

TEST_F(StartupTest, NoArgumentShowsAnUntitledDocumentWithTheFormAtItsInitialValues) {
    ASSERT_TRUE(StartQuietly());
    ASSERT_NE(Frame(), nullptr);
    EXPECT_EQ(AfxGetMainWnd(), Frame());
    EXPECT_TRUE(Frame()->GetWidget()->isVisible());
    EXPECT_EQ(Title(), "Untitled - Quil");
    EXPECT_EQ(Frame()->GetActiveDocument()->GetPathName(), "");
    EXPECT_NE(dynamic_cast<CQuilDoc*>(Frame()->GetActiveDocument()), nullptr);
    EXPECT_EQ(FormTexts(), InitialFormTexts());
    EXPECT_THAT(RecentFiles(), IsEmpty());
}

struct OpenableCase {
    const char* what;
    // Makes the file in `folder`; its absolute path.
    QString (*make)(const QString& folder);
    // Whether the form shows the saved readings with their results; else
    // it is at its start-up values.
    bool readings;

    friend void PrintTo(const OpenableCase& c, std::ostream* os) { *os << c.what; }
};

class FileArgumentTest : public AppFixture, public ::testing::WithParamInterface<OpenableCase> {};

TEST_P(FileArgumentTest, OpensThatFileAsTheDocument) {
    const QString path = GetParam().make(m_files.path());
    const FileState state = StateOf(path);
    {
        const quil::test::HangGuard guard(std::string("starting with ") + GetParam().what);
        ASSERT_TRUE(StartQuietly({path.toStdString()}));
    }
    EXPECT_TRUE(Frame()->GetWidget()->isVisible());
    EXPECT_EQ(Title(), QFileInfo(path).fileName().toStdString() + " - Quil");
    EXPECT_EQ(Frame()->GetActiveDocument()->GetPathName(), path.toStdString());
    EXPECT_FALSE(Frame()->GetActiveDocument()->IsModified());
    EXPECT_EQ(FormTexts(),
              GetParam().readings ? FormTextsOf(OtherReadings(), true) : InitialFormTexts());
    EXPECT_EQ(StateOf(path), state);
    EXPECT_THAT(RecentFiles(), ElementsAre(path.toStdString()));
}

QString WriteFile(const QString& path, const QByteArray& content) {
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(content);
    return path;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FileArgumentTest,
    ::testing::Values(
        OpenableCase{"a readings file",
                     [](const QString& folder) {
                         return WriteFile(
                             folder + "/bridge readings.quil",
                             QByteArray::fromStdString(quil::FormatReadingsFile(OtherReadings())));
                     },
                     true},
        // As earlier versions saved every document.
        OpenableCase{"a file of no bytes",
                     [](const QString& folder) { return WriteFile(folder + "/old.quil", {}); },
                     false},
        // Nothing ever writes into it.
        OpenableCase{"a named pipe",
                     [](const QString& folder) {
                         const QString path = folder + "/pipe";
                         EXPECT_EQ(::mkfifo(QFile::encodeName(path), 0600), 0);
                         return path;
                     },
                     false}),
    [](const auto& info) { return CaseName(info.param.what); });

TEST_F(StartupTest, ARelativeFileArgumentIsKeptAsAnAbsolutePath) {
    const QString path = MakeFile("relative.quil");
    const QString previous = QDir::currentPath();
    QDir::setCurrent(m_files.path());
    const bool started = StartQuietly({"./relative.quil"});
    QDir::setCurrent(previous);
    ASSERT_TRUE(started);
    EXPECT_EQ(Title(), "relative.quil - Quil");
    EXPECT_EQ(Frame()->GetActiveDocument()->GetPathName(), path.toStdString());
    EXPECT_THAT(RecentFiles(), ElementsAre(path.toStdString()));
}

TEST_F(StartupTest, AnOptionMarkerLetsAFileNameStartWithADash) {
    const QString path = MakeFile("-dash");
    const QString previous = QDir::currentPath();
    QDir::setCurrent(m_files.path());
    testing::internal::CaptureStderr();
    const bool started = StartQuietly({"--unknown-option", "--", "-dash"});
    const std::string told = testing::internal::GetCapturedStderr();
    QDir::setCurrent(previous);
    ASSERT_TRUE(started);
    EXPECT_THAT(told, HasSubstr(AfxGetProgramName() +
                                ": unknown option --unknown-option ignored; see --help\n"));
    EXPECT_EQ(Title(), "-dash - Quil");
    EXPECT_EQ(Frame()->GetActiveDocument()->GetPathName(), path.toStdString());
}

struct UnopenableCase {
    const char* name;
    enum { Missing, Folder, Unreadable, OtherFormat, Endless } kind;
    Reason reason;

    friend void PrintTo(const UnopenableCase& c, std::ostream* os) { *os << c.name; }
};

class UnopenableStartupTest : public AppFixture,
                              public ::testing::WithParamInterface<UnopenableCase> {};

TEST_P(UnopenableStartupTest, ReportsTheFileAndEndsWithNoWindow) {
    const UnopenableCase& c = GetParam();
    const QString path =
        c.kind == UnopenableCase::Endless ? QStringLiteral("/dev/zero") : FilePath(c.name);
    if (c.kind == UnopenableCase::Folder) {
        ASSERT_TRUE(QDir().mkpath(path));
    }
    if (c.kind == UnopenableCase::OtherFormat) MakeFile(c.name, "kept as it is\n");
    if (c.kind == UnopenableCase::Unreadable) {
        MakeFile(c.name, "kept as it is");
        // Reachable by others, but not readable by them.
        ASSERT_TRUE(QFile::setPermissions(path, QFile::WriteOwner));
        ASSERT_TRUE(QFile::setPermissions(m_files.path(), QFile::ReadOwner | QFile::WriteOwner |
                                                              QFile::ExeOwner | QFile::ReadGroup |
                                                              QFile::ExeGroup | QFile::ReadOther |
                                                              QFile::ExeOther));
    }
    const FileState state = StateOf(path);

    bool started = true;
    quil::test::ModalSeen seen;
    {
        std::optional<quil::test::UnprivilegedFileAccess> ordinary;
        if (c.kind == UnopenableCase::Unreadable) ordinary.emplace();
        if (ordinary && !ordinary->Active()) GTEST_SKIP() << "no way to give up root's file access";
        const quil::test::HangGuard guard(std::string("starting with ") + c.name);
        seen = ExpectModal([&] { started = Start({path.toStdString()}); });
    }
    EXPECT_FALSE(started);
    EXPECT_EQ(seen.title, "Quil");
    EXPECT_THAT(seen.text, HasSubstr(path.toStdString()));
    EXPECT_THAT(seen.text, HasSubstr(c.reason.Text()));
    EXPECT_EQ(AfxGetMainWnd(), nullptr);
    EXPECT_FALSE(AnyWindowShown());
    EXPECT_THAT(RecentFiles(), IsEmpty());
    EXPECT_EQ(StateOf(path), state);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, UnopenableStartupTest,
    ::testing::Values(
        UnopenableCase{"MissingFile", UnopenableCase::Missing, "does not exist"},
        UnopenableCase{"Folder", UnopenableCase::Folder, "folder"},
        UnopenableCase{"UnreadableFile", UnopenableCase::Unreadable, Reason::OfError(EACCES)},
        UnopenableCase{"NotesOfAnotherFormat", UnopenableCase::OtherFormat,
                       "Line 1: This is not a Quil readings file"},
        // Reading it would never end.
        UnopenableCase{"DeviceWithoutEnd", UnopenableCase::Endless, "larger than 1048576 bytes"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(StartupTest, ExitClosesTheMainWindowEndsTheLoopAndStoresTheRecentFiles) {
    const QString first = MakeFile("first.txt");
    const QString second = MakeFile("second.txt");
    ASSERT_TRUE(StartQuietly({first.toStdString()}));
    ASSERT_TRUE(Open(second));

    EXPECT_EQ(RunWith(
                  *m_app, [&] { EXPECT_TRUE(Route(ID_APP_EXIT)); }, "Exit"),
              0);
    EXPECT_FALSE(Frame()->GetWidget()->isVisible());
    m_app->CloseAllDocuments();
    EXPECT_EQ(AfxGetMainWnd(), nullptr);
    EXPECT_EQ(m_app->ExitInstance(), 0);

    QFile settings(SettingsFile());
    ASSERT_TRUE(settings.open(QIODevice::ReadOnly)) << SettingsFile().toStdString();
    EXPECT_EQ(QString::fromUtf8(settings.readAll()),
              "[Recent%20File%20List]\nFile1=" + second + "\nFile2=" + first + "\n");
}

// Closing the main window, as its close box does, stores the list there and
// then: nothing between the window and the end of the program can lose it.
TEST_F(StartupTest, ClosingTheMainWindowStoresTheRecentFilesAtOnce) {
    const QString opened = MakeFile("opened.txt");
    ASSERT_TRUE(StartQuietly({opened.toStdString()}));
    EXPECT_EQ(RunWith(
                  *m_app, [&] { Frame()->GetWidget()->close(); }, "the window closed"),
              0);
    EXPECT_EQ(StateOf(SettingsFile()).content.toStdString(),
              "[Recent%20File%20List]\nFile1=" + opened.toStdString() + "\n");
}

// A settings file left by an earlier run, by hand or by a crash: start-up
// goes on, keeps what is a path of the list, and mends the list, which is
// what the exit then stores.
struct StoredListCase {
    const char* what;
    QByteArray stored;
    std::vector<std::string> read;

    friend void PrintTo(const StoredListCase& c, std::ostream* os) { *os << c.what; }
};

class StoredListTest : public AppFixture, public ::testing::WithParamInterface<StoredListCase> {
protected:
    // The recent-file list as the settings file holds it, File1 first; fails
    // the test when its entries are not File1 to FileN.
    std::vector<std::string> StoredList() const {
        QSettings stored(SettingsFile(), QSettings::IniFormat);
        stored.beginGroup("Recent File List");
        std::vector<std::string> list;
        QStringList keys;
        for (int i = 1; stored.contains(QString("File%1").arg(i)); ++i) {
            keys << QString("File%1").arg(i);
            // A name that is not UTF-8 is stored as its bytes.
            const QVariant value = stored.value(keys.back());
            list.push_back(value.typeId() == QMetaType::QByteArray
                               ? value.toByteArray().toStdString()
                               : value.toString().toStdString());
        }
        EXPECT_EQ(stored.childKeys(), keys);
        return list;
    }
};

TEST_P(StoredListTest, StartsAndStoresTheMendedList) {
    ASSERT_TRUE(QDir().mkpath(QFileInfo(SettingsFile()).absolutePath()));
    {
        QFile file(SettingsFile());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(GetParam().stored);
    }
    ASSERT_TRUE(StartQuietly());
    EXPECT_EQ(Title(), "Untitled - Quil");
    EXPECT_EQ(RecentFiles(), GetParam().read);

    // The run's own file goes first; the list keeps four.
    const QString added = MakeFile("added.txt");
    ASSERT_TRUE(Open(added));
    std::vector<std::string> expected{added.toStdString()};
    for (const std::string& path : GetParam().read) {
        if (expected.size() < 4) expected.push_back(path);
    }
    EXPECT_EQ(RecentFiles(), expected);
    m_app->CloseAllDocuments();
    testing::internal::CaptureStderr();
    EXPECT_EQ(m_app->ExitInstance(), 0);
    EXPECT_THAT(testing::internal::GetCapturedStderr(), Not(HasSubstr("recent-file list")));
    EXPECT_EQ(StoredList(), expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, StoredListTest,
    ::testing::Values(
        StoredListCase{"more than four, one empty",
                       "[Recent%20File%20List]\nFile1=/r/1\nFile2=\nFile3=/r/3\nFile4=/r/4\n"
                       "File5=/r/5\nFile6=/r/6\n",
                       {"/r/1", "/r/3", "/r/4"}},
        StoredListCase{"the same path twice",
                       "[Recent%20File%20List]\nFile1=/r/a\nFile2=/r/b\nFile3=/r/a\n",
                       {"/r/a", "/r/b"}},
        StoredListCase{"one path spelt two ways",
                       "[Recent%20File%20List]\nFile1=/r/./a\nFile2=/r/x/../a\nFile3=//r/b/\n",
                       {"/r/a", "/r/b"}},
        StoredListCase{"values that are not paths",
                       "[Recent%20File%20List]\nFile1=/r/1\nFile2=@Variant(\\0\\0\\0\\x1a\\0\\0\\0"
                       "\\x1\\0\\0\\0\\x2)\nFile3=/r/3, /r/4\nFile4=/r/5\n",
                       {"/r/1", "/r/5"}},
        StoredListCase{"names that are not full paths, one a value cut short",
                       "[Recent%20File%20List]\nFile1=/r/1\nFile2=@ByteArray(/r/2\n"
                       "File3=r/3\nFile4=/r/4\n",
                       {"/r/1", "/r/4"}},
        StoredListCase{"binary garbage", QByteArray("\x00\xff\xfe\x01[[\n=\n\x7f", 11), {}},
        StoredListCase{"a file cut short",
                       "[Recent%20File%20List]\nFile1=/r/1\nFile2=\"/r/2",
                       {"/r/1", "/r/2"}},
        // The system would read a name only up to a zero byte in it.
        StoredListCase{"names stored as their bytes, one with a zero byte in it",
                       "[Recent%20File%20List]\nFile1=@ByteArray(/r/\\xe9t\\xe9)\n"
                       "File2=@ByteArray(/r/a\\0\\x62)\nFile3=/r/\xc3\xa9\n",
                       {"/r/\xe9t\xe9", "/r/\xc3\xa9"}},
        StoredListCase{"garbled lines",
                       "[Recent%20File%20List]\nFile1=/r/1\n=\n\x01\x02\nFile2\n[\nFile3=/r/3\n",
                       {"/r/1"}}),
    [](const auto& info) { return CaseName(info.param.what); });

// Tried when the window closes and again at exit, and told once.
TEST_F(StartupTest, SettingsThatCannotBeStoredAreReportedOnce) {
    const QString folder = QFileInfo(SettingsFile()).absolutePath();
    ASSERT_TRUE(QDir().mkpath(folder));
    const QByteArray stored = "[Recent%20File%20List]\nFile1=/r/1\n";
    {
        QFile file(SettingsFile());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(stored);
    }
    const quil::test::ReadOnlyPath lockedFile(SettingsFile());
    const quil::test::ReadOnlyPath lockedFolder(folder);
    if (!lockedFile.Refuses() || !lockedFolder.Refuses())
        GTEST_SKIP() << "running as root where files cannot be made immutable";

    ASSERT_TRUE(StartQuietly());
    EXPECT_THAT(RecentFiles(), ElementsAre("/r/1"));
    ASSERT_TRUE(Open(MakeFile("added.txt")));
    testing::internal::CaptureStderr();
    {
        const quil::test::HangGuard guard("storing the settings in a read-only folder");
        RunWith(
            *m_app, [&] { Frame()->GetWidget()->close(); }, "the window closed");
        m_app->CloseAllDocuments();
        EXPECT_EQ(m_app->ExitInstance(), 0);
    }
    const std::string err = testing::internal::GetCapturedStderr();
    const std::string line = AfxGetProgramName() + ": cannot store the recent-file list in " +
                             SettingsFile().toStdString() + "\n";
    EXPECT_THAT(err, HasSubstr(line));
    EXPECT_EQ(err.find(line), err.rfind(line)) << "said more than once";
    EXPECT_EQ(StateOf(SettingsFile()).content, stored);
}

TEST_F(StartupTest, TheHelpFileIsTheOneTheSettingsNameElseTheOneInstalledWithTheProgram) {
    ASSERT_TRUE(StartQuietly());
    const QString program = QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName();
    const QString installed = QCoreApplication::applicationDirPath() + "/../share/" + program +
                              "/help/" + program + ".html";
    EXPECT_EQ(AfxGetHelpFilePath(), QDir::cleanPath(installed).toStdString());
    m_app.reset();

    ASSERT_TRUE(QDir().mkpath(QFileInfo(SettingsFile()).absolutePath()));
    {
        QFile file(SettingsFile());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("[Help]\nFile=/elsewhere/manual.html\n");
    }
    ASSERT_TRUE(StartQuietly());
    EXPECT_EQ(AfxGetHelpFilePath(), "/elsewhere/manual.html");
}

TEST_F(StartupTest, TheApplicationIsNamedByItsTitleString) {
    ASSERT_TRUE(StartQuietly());
    EXPECT_EQ(AfxGetAppName(), "Quil");
    EXPECT_EQ(AfxGetApp(), m_app.get());
}

TEST(DocumentStringTest, SplitsResource128IntoItsSevenFields) {
    AfxSetResources(QuilResources());
    const CSingleDocTemplate docTemplate(IDR_MAINFRAME, RuntimeClass<CQuilDoc>{},
                                         RuntimeClass<CFrameWnd>{}, RuntimeClass<CView>{});
    const std::pair<CSingleDocTemplate::DocStringIndex, const char*> fields[] = {
        {CSingleDocTemplate::windowTitle, "Quil"},
        {CSingleDocTemplate::docName, ""},
        {CSingleDocTemplate::fileNewName, "Quil"},
        {CSingleDocTemplate::filterName, ""},
        {CSingleDocTemplate::filterExt, ""},
        {CSingleDocTemplate::regFileTypeId, "Quil.Document"},
        {CSingleDocTemplate::regFileTypeName, "Quil Document"},
    };
    for (const auto& [index, expected] : fields) {
        std::string text = "stale";
        EXPECT_EQ(docTemplate.GetDocString(text, index), *expected != '\0') << index;
        EXPECT_EQ(text, expected) << index;
    }
}

TEST(CommandLineInfoTest, TheFirstFileNameOpensAndWhatIsLeftOutIsToldOnStandardError) {
    struct Case {
        std::vector<std::string> arguments;
        CCommandLineInfo::ShellCommand command;
        const char* fileName;
        std::vector<std::string> told;
    };
    const Case cases[] = {
        {{}, CCommandLineInfo::FileNew, "", {}},
        {{"a.txt"}, CCommandLineInfo::FileOpen, "a.txt", {}},
        {{"-x", "a.txt", "b.txt"},
         CCommandLineInfo::FileOpen,
         "a.txt",
         {"unknown option -x ignored; see --help",
          "only the first file is opened; ignoring b.txt"}},
        {{"a.txt", "b c.txt", "d.txt"},
         CCommandLineInfo::FileOpen,
         "a.txt",
         {"only the first file is opened; ignoring b c.txt",
          "only the first file is opened; ignoring d.txt"}},
        {{"--", "-a"}, CCommandLineInfo::FileOpen, "-a", {}},
        {{"-"}, CCommandLineInfo::FileOpen, "-", {}},
        {{"--verbose"},
         CCommandLineInfo::FileNew,
         "",
         {"unknown option --verbose ignored; see --help"}},
        {{"--frobnicate", "--", "--frobnicate"},
         CCommandLineInfo::FileOpen,
         "--frobnicate",
         {"unknown option --frobnicate ignored; see --help"}},
        // Bytes as the file system has them, UTF-8 or not.
        {{"\xe9t\xe9.txt"}, CCommandLineInfo::FileOpen, "\xe9t\xe9.txt", {}},
        {{"--caf\xe9", "\xc3\xa9t\xc3\xa9.txt", "\xff\xfe"},
         CCommandLineInfo::FileOpen,
         "\xc3\xa9t\xc3\xa9.txt",
         {"unknown option --caf\xe9 ignored; see --help",
          "only the first file is opened; ignoring \xff\xfe"}},
    };
    AfxSetResources(QuilResources());
    const std::string program = AfxGetProgramName();
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.arguments));
        CQuilApp app;
        app.m_arguments = c.arguments;
        CCommandLineInfo info;
        testing::internal::CaptureStderr();
        app.ParseCommandLine(info);
        const std::string told = testing::internal::GetCapturedStderr();
        EXPECT_EQ(info.m_nShellCommand, c.command);
        EXPECT_EQ(info.m_strFileName, c.fileName);
        std::string expected;
        for (const std::string& line : c.told) expected += program + ": " + line + "\n";
        EXPECT_EQ(told, expected);
    }
}

}  // namespace
