// Start-up as the command line asks for it (nothing, a file, a file that
// cannot be opened), the document string, the command-line record, and exit
// with the recent-file list stored in the settings.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QTimer>

#include "app/quil_doc.h"
#include "calc/bridge_solver.h"
#include "platform/command_line_info.h"
#include "platform/doc_template.h"
#include "platform/document.h"
#include "platform/standard_ids.h"
#include "platform/wnd.h"
#include "tests/app/app_fixture.h"
#include "tests/support/modal.h"

using quil::test::ExpectModal;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

namespace {

bool AnyWindowShown() {
    for (const QWidget* widget : QApplication::topLevelWidgets()) {
        if (widget->isVisible()) return true;
    }
    return false;
}

// What the form shows after start-up: the readings' initial values, no results.
std::map<unsigned, QString> InitialFormTexts() {
    const quil::BridgeReadings initial;
    const std::pair<unsigned, double> edits[] = {
        {IDC_R1, initial.resistance1},      {IDC_X1, initial.dialReactance1},
        {IDC_R2, initial.resistance2},      {IDC_X2, initial.dialReactance2},
        {IDC_R3, initial.resistance3},      {IDC_X3, initial.dialReactance3},
        {IDC_OFFSET1, initial.dialOffset1}, {IDC_OFFSET2, initial.dialOffset2},
        {IDC_OFFSET3, initial.dialOffset3}, {IDC_FREQUENCY, initial.frequencyMhz},
    };
    std::map<unsigned, QString> texts;
    for (const ControlTemplate& row : AfxFindDialogTemplate(IDD_QUIL_FORM)->controls) {
        if (row.kind == ControlKind::ResultField) texts[row.id] = QString();
    }
    for (const auto& [id, value] : edits) texts[id] = QString::number(value, 'g', 15);
    return texts;
}

using StartupTest = AppFixture;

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

TEST_F(StartupTest, AFileArgumentOpensThatFileAsTheDocument) {
    const QString path = MakeFile("bridge notes.txt", "kept as it is\n");
    ASSERT_TRUE(StartQuietly({path.toStdString()}));
    EXPECT_TRUE(Frame()->GetWidget()->isVisible());
    EXPECT_EQ(Title(), "bridge notes.txt - Quil");
    EXPECT_EQ(Frame()->GetActiveDocument()->GetPathName(), path.toStdString());
    EXPECT_EQ(FormTexts(), InitialFormTexts());
    EXPECT_EQ(ContentOf(path), "kept as it is\n");
    EXPECT_THAT(RecentFiles(), ElementsAre(path.toStdString()));
}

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
    const bool started = StartQuietly({"--unknown-option", "--", "-dash"});
    QDir::setCurrent(previous);
    ASSERT_TRUE(started);
    EXPECT_EQ(Title(), "-dash - Quil");
    EXPECT_EQ(Frame()->GetActiveDocument()->GetPathName(), path.toStdString());
}

struct UnopenableCase {
    const char* name;
    bool makeFolder;
    const char* reason;

    friend void PrintTo(const UnopenableCase& c, std::ostream* os) { *os << c.name; }
};

class UnopenableStartupTest : public AppFixture,
                              public ::testing::WithParamInterface<UnopenableCase> {};

TEST_P(UnopenableStartupTest, ReportsTheFileAndEndsWithNoWindow) {
    const UnopenableCase& c = GetParam();
    const QString path = FilePath(c.name);
    if (c.makeFolder) {
        ASSERT_TRUE(QDir().mkpath(path));
    }

    bool started = true;
    const quil::test::ModalSeen seen = ExpectModal([&] { started = Start({path.toStdString()}); });
    EXPECT_FALSE(started);
    EXPECT_EQ(seen.title, "Quil");
    EXPECT_THAT(seen.text, HasSubstr(path.toStdString()));
    EXPECT_THAT(seen.text, HasSubstr(c.reason));
    EXPECT_EQ(m_app->m_pMainWnd, nullptr);
    EXPECT_EQ(AfxGetMainWnd(), nullptr);
    EXPECT_FALSE(AnyWindowShown());
    EXPECT_THAT(RecentFiles(), IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Cases, UnopenableStartupTest,
                         ::testing::Values(UnopenableCase{"missing.quil", false, "does not exist"},
                                           UnopenableCase{"a folder", true, "folder"}),
                         [](const auto& info) {
                             return std::string(info.param.makeFolder ? "Folder" : "MissingFile");
                         });

TEST_F(StartupTest, ExitClosesTheMainWindowEndsTheLoopAndStoresTheRecentFiles) {
    const QString first = MakeFile("first.txt");
    const QString second = MakeFile("second.txt");
    ASSERT_TRUE(StartQuietly({first.toStdString()}));
    ASSERT_TRUE(Open(second));

    // Guards the test against a loop that never ends.
    QTimer guard;
    guard.setSingleShot(true);
    QObject::connect(&guard, &QTimer::timeout, [] {
        ADD_FAILURE() << "the event loop went on after Exit";
        QCoreApplication::quit();
    });
    guard.start(20000);
    QTimer::singleShot(0, [&] { EXPECT_TRUE(Route(ID_APP_EXIT)); });
    EXPECT_EQ(m_app->Run(), 0);
    guard.stop();

    EXPECT_FALSE(Frame()->GetWidget()->isVisible());
    m_app->CloseAllDocuments();
    EXPECT_EQ(m_app->m_pMainWnd, nullptr);
    EXPECT_EQ(m_app->ExitInstance(), 0);

    QFile settings(SettingsFile());
    ASSERT_TRUE(settings.open(QIODevice::ReadOnly)) << SettingsFile().toStdString();
    EXPECT_EQ(QString::fromUtf8(settings.readAll()),
              "[Recent%20File%20List]\nFile1=" + second + "\nFile2=" + first + "\n");
}

TEST_F(StartupTest, TheRecentFilesOfAnEarlierRunAreReadBackUpToTheirLimit) {
    {
        QSettings earlier("Local AppWizard-Generated Applications", "Quil");
        earlier.beginGroup("Recent File List");
        for (int i = 1; i <= 6; ++i)
            earlier.setValue(QString("File%1").arg(i), QString("/r/%1").arg(i));
        earlier.setValue("File2", "");
    }
    ASSERT_TRUE(StartQuietly());
    EXPECT_THAT(RecentFiles(), ElementsAre("/r/1", "/r/3", "/r/4"));
    m_app->CloseAllDocuments();
    m_app->ExitInstance();

    QSettings stored(SettingsFile(), QSettings::IniFormat);
    stored.beginGroup("Recent File List");
    EXPECT_THAT(stored.childKeys(), ElementsAre("File1", "File2", "File3"));
    EXPECT_EQ(stored.value("File3").toString(), "/r/4");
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

TEST(CommandLineInfoTest, TheFirstFileNameOpensAndOptionsAreSkipped) {
    struct Case {
        std::vector<std::string> arguments;
        CCommandLineInfo::ShellCommand command;
        const char* fileName;
    };
    const Case cases[] = {
        {{}, CCommandLineInfo::FileNew, ""},
        {{"a.txt"}, CCommandLineInfo::FileOpen, "a.txt"},
        {{"-x", "a.txt", "b.txt"}, CCommandLineInfo::FileOpen, "a.txt"},
        {{"--", "-a"}, CCommandLineInfo::FileOpen, "-a"},
        {{"-"}, CCommandLineInfo::FileOpen, "-"},
        {{"--verbose"}, CCommandLineInfo::FileNew, ""},
    };
    AfxSetResources(QuilResources());
    for (const Case& c : cases) {
        CQuilApp app;
        app.m_arguments = c.arguments;
        CCommandLineInfo info;
        app.ParseCommandLine(info);
        EXPECT_EQ(info.m_nShellCommand, c.command) << testing::PrintToString(c.arguments);
        EXPECT_EQ(info.m_strFileName, c.fileName) << testing::PrintToString(c.arguments);
    }
}

}  // namespace
