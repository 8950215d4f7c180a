// New, Open, Save and Save As through the main frame's command routing, with
// Qt's file dialog answered as a user would: the readings saved and opened
// again to the same doubles, what New and a file of no readings leave on the
// form, files that are refused with their line and fault, files of every kind
// that cannot be opened or saved, each reported with nothing else changed,
// and a save stopped by a rejected entry of the form.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>
#include <QDirIterator>
#include <QMessageBox>
#include <QPushButton>
#include <cerrno>
#include <cstring>
#include <optional>
#include <tuple>

#include "platform/core/standard_ids.h"
#include "platform/docview/document.h"
#include "tests/app/app_fixture.h"
#include "tests/support/hang_guard.h"
#include "tests/support/modal.h"
#include "tests/support/read_only_path.h"
#include "tests/support/unprivileged_file_access.h"

using quil::test::ExpectModal;
using quil::test::ExpectModalsInTurn;
using quil::test::ExpectNoModal;
using quil::test::HangGuard;
using quil::test::ModalSeen;
using quil::test::ReadOnlyPath;
using quil::test::UnprivilegedFileAccess;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::StartsWith;

namespace {

bool SameBits(double a, double b) { return std::memcmp(&a, &b, sizeof a) == 0; }

class FileCommandsTest : public AppFixture {
protected:
    void SetUp() override {
        AppFixture::SetUp();
        ASSERT_TRUE(StartQuietly());
    }

    std::string PathName() const { return Frame()->GetActiveDocument()->GetPathName(); }

    // Runs a command that brings up the file dialog and answers it with `path`.
    ModalSeen ThroughFileDialog(unsigned id, const QString& path) {
        return ExpectModal([&] { EXPECT_TRUE(Route(id)); }, TypeFileName(path));
    }

    // Saves the document to its file, which it has: no window comes.
    void Save() {
        ExpectNoModal([&] { EXPECT_TRUE(Route(ID_FILE_SAVE)); });
        ASSERT_FALSE(Document()->IsModified());
    }
};

TEST_F(FileCommandsTest, NewStartsFromTheStartUpReadingsWithNoResults) {
    const QString path = MakeFile("opened.quil", ReadingsFile(OtherReadings()));
    ASSERT_TRUE(Open(path));
    ASSERT_EQ(FormTexts(), FormTextsOf(OtherReadings(), true));
    ExpectNoModal([&] { EXPECT_TRUE(Route(ID_FILE_NEW)); });
    EXPECT_EQ(FormTexts(), FormTextsOf({}, false));
    EXPECT_EQ(Title(), "Untitled - Quil");
    EXPECT_EQ(PathName(), "");
    EXPECT_FALSE(Document()->IsModified());
    EXPECT_THAT(RecentFiles(), ElementsAre(path.toStdString()));
}

// Typed into the form, saved, and back after New through File Open: the
// file holds each double's shortest text, and opening it gives the same bits.
TEST_F(FileCommandsTest, SavedReadingsOpenAgainAsTheSameDoublesWithTheirResults) {
    struct Typed {
        unsigned id;
        const char* text;
        double quil::BridgeReadings::*field;
        double value;
    };
    const Typed typed[] = {
        {IDC_R1, "0.1", &quil::BridgeReadings::resistance1, 0.1},
        {IDC_X1, "1e-300", &quil::BridgeReadings::dialReactance1, 1e-300},
        {IDC_R2, "-0", &quil::BridgeReadings::resistance2, -0.0},
        // More digits than the form shows: the file keeps them.
        {IDC_X2, "4999.999999999999", &quil::BridgeReadings::dialReactance2, 4999.999999999999},
        {IDC_R3, "1000", &quil::BridgeReadings::resistance3, 1000},
        {IDC_X3, "0.30000000000000004", &quil::BridgeReadings::dialReactance3, 0.1 + 0.2},
        {IDC_OFFSET1, "5e-324", &quil::BridgeReadings::dialOffset1, 5e-324},
        {IDC_OFFSET2, "12.5", &quil::BridgeReadings::dialOffset2, 12.5},
        {IDC_OFFSET3, "5000", &quil::BridgeReadings::dialOffset3, 5000},
        {IDC_FREQUENCY, "0.4", &quil::BridgeReadings::frequencyMhz, 0.4},
    };
    quil::BridgeReadings expected;
    for (const Typed& t : typed) {
        Type(t.id, t.text);
        expected.*t.field = t.value;
    }
    const QString path = FilePath("readings.quil");
    ThroughFileDialog(ID_FILE_SAVE, path);
    EXPECT_EQ(ContentOf(path), ReadingsFile(expected));
    EXPECT_EQ(ContentOf(path),
              "Quil readings 1\n"
              "resistance1 = 0.1\n"
              "dialReactance1 = 1e-300\n"
              "resistance2 = -0\n"
              "dialReactance2 = 4999.999999999999\n"
              "resistance3 = 1000\n"
              "dialReactance3 = 0.30000000000000004\n"
              "dialOffset1 = 5e-324\n"
              "dialOffset2 = 12.5\n"
              "dialOffset3 = 5000\n"
              "frequencyMhz = 0.4\n");
    EXPECT_EQ(Title(), "readings.quil - Quil");
    EXPECT_FALSE(Document()->IsModified());

    ExpectNoModal([&] { EXPECT_TRUE(Route(ID_FILE_NEW)); });
    ASSERT_EQ(FormTexts(), FormTextsOf({}, false));
    ThroughFileDialog(ID_FILE_OPEN, path);
    for (const Typed& t : typed) {
        EXPECT_TRUE(SameBits(Document()->GetReadings().*t.field, t.value))
            << t.text << " came back as " << Document()->GetReadings().*t.field;
    }
    EXPECT_EQ(FormTexts(), FormTextsOf(expected, true));
    EXPECT_EQ(Title(), "readings.quil - Quil");
    EXPECT_FALSE(Document()->IsModified());
}

// A file of no bytes, as earlier versions saved every document, and a pipe
// nobody writes into: the form stays as it is, readings and results.
TEST_F(FileCommandsTest, AFileWithNoReadingsOpensLeavingTheFormAsItIs) {
    struct Case {
        const char* what;
        std::function<QString()> make;
    };
    const Case cases[] = {
        {"a file of no bytes", [this] { return MakeFile("old.quil"); }},
        {"a named pipe with no writer",
         [this] {
             const QString path = FilePath("pipe");
             EXPECT_EQ(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
             return path;
         }},
    };
    ASSERT_TRUE(Open(MakeFile("first.quil", ReadingsFile())));
    TypeAndCompute();
    Save();
    const auto before = FormTexts();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const QString path = c.make();
        const FileState state = StateOf(path);
        const HangGuard guard(std::string("File Open of ") + c.what);
        ThroughFileDialog(ID_FILE_OPEN, path);
        EXPECT_EQ(Title(), QFileInfo(path).fileName().toStdString() + " - Quil");
        EXPECT_EQ(PathName(), path.toStdString());
        EXPECT_EQ(FormTexts(), before);
        EXPECT_FALSE(Document()->IsModified());
        EXPECT_EQ(StateOf(path), state);
        EXPECT_EQ(RecentFiles().front(), path.toStdString());
    }
}

TEST_F(FileCommandsTest, AFileOfALaterVersionOpensWithTheReadingsItKnows) {
    const QString path = MakeFile("later.quil",
                                  "Quil readings 1\r\n"
                                  "# written by a later Quil\r\n"
                                  "resistance1 = 75\r\n"
                                  "sweepStepKhz = 10\r\n"
                                  "cableName = RG-213\r\n"
                                  "frequencyMhz = 21.1\r\n");
    ThroughFileDialog(ID_FILE_OPEN, path);
    quil::BridgeReadings expected;
    expected.resistance1 = 75;
    expected.frequencyMhz = 21.1;
    EXPECT_EQ(FormTexts(), FormTextsOf(expected, true));
    EXPECT_EQ(Title(), "later.quil - Quil");
}

// Files that open but are not readings this program can take: one message
// with the file, the line and the fault, and the document, the form (with a
// text typed since), the title and the recent files as they were.
TEST_F(FileCommandsTest, ARefusedFileIsReportedWithItsLineAndChangesNothing) {
    const QByteArray header = "Quil readings 1\n";
    // A writer the test holds open, which never writes.
    int writer = -1;
    struct Case {
        const char* what;
        std::function<QString()> make;
        const char* message;
    };
    const Case cases[] = {
        {"notes of another format", [&] { return MakeFile("notes.txt", "R1 = 300\n"); },
         "Line 1: This is not a Quil readings file: its first line is not \"Quil readings 1\"."},
        {"a binary file", [&] { return MakeFile("binary.bin", QByteArray("\x00\xff\x01\xfe", 4)); },
         "Line 1: This is not a Quil readings file"},
        {"a later version of the format",
         [&] { return MakeFile("v2.quil", "Quil readings 2\nresistance1 = 1\n"); },
         "Line 1: The file is of version 2 of the Quil readings format; this Quil reads "
         "version 1."},
        {"a value that is not a number",
         [&] { return MakeFile("nan.quil", header + "resistance1 = 300\ndialReactance1 = 4OO\n"); },
         "Line 3: The value of dialReactance1 is not a number."},
        {"a value outside the form's range",
         [&] { return MakeFile("range.quil", header + "frequencyMhz = 75\n"); },
         "Line 2: frequencyMhz is 75, outside its range of 0.4 to 60."},
        {"a reading given twice",
         [&] { return MakeFile("twice.quil", header + "resistance1 = 1\n\nresistance1 = 2\n"); },
         "Line 4: resistance1 is given a second time (first on line 2)."},
        // Sparse, so it takes no room on the disk.
        {"a file of 5 GiB",
         [&] {
             const QString path = MakeFile("huge.bin");
             EXPECT_TRUE(QFile::resize(path, 5LL << 30));
             return path;
         },
         "It is larger than 1048576 bytes, the most a document may hold."},
        // Endless: reading it would never finish.
        {"a device without end", [] { return QStringLiteral("/dev/zero"); },
         "It is larger than 1048576 bytes"},
        {"a pipe still being written to",
         [&] {
             const QString path = FilePath("busy pipe");
             EXPECT_EQ(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
             writer = ::open(QFile::encodeName(path).constData(), O_RDWR | O_NONBLOCK);
             EXPECT_GE(writer, 0);
             return path;
         },
         "It has not come to its end"},
    };
    const QString opened = MakeFile("opened.quil", ReadingsFile(OtherReadings()));
    ASSERT_TRUE(Open(opened));
    TypeAndCompute();
    Save();
    // Typed, not computed: a refused file leaves it there, and the change.
    Type(IDC_R2, "999");
    const Shown before = WhatIsShown();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const QString path = c.make();
        const FileState state = StateOf(path);
        const HangGuard guard(std::string("File Open of ") + c.what);
        const auto seen =
            ExpectModalsInTurn([&] { EXPECT_TRUE(Route(ID_FILE_OPEN)); },
                               {TypeFileName(path), ClickButton(QMessageBox::No), {}});
        EXPECT_EQ(seen[1].text, "Save changes to " + opened.toStdString() + "?");
        EXPECT_EQ(seen[2].title, "Quil");
        EXPECT_THAT(seen[2].text,
                    StartsWith("Cannot open " + path.toStdString() + ": " + c.message));
        EXPECT_EQ(WhatIsShown(), before);
        EXPECT_TRUE(Document()->IsModified());
        EXPECT_EQ(StateOf(path), state);
        if (writer >= 0) ::close(writer);
        writer = -1;
    }
}

// A file that was there, and then cannot be opened, chosen again through
// File Open or through its recent-file entry.
struct UnopenableCase {
    const char* what;
    // Turns the readable file at the path into what the case is about.
    void (*spoil)(const QString& path);
    // Needs file access as an ordinary user's, for whom permissions count.
    bool asOrdinaryUser;
    // The reason the message gives.
    Reason reason;
    // What the file dialog itself does with it: nothing (the file goes to
    // the document), enters it as a folder, or says it is not found.
    enum { Passes, EntersFolder, NotFound } inDialog;

    friend void PrintTo(const UnopenableCase& c, std::ostream* os) { *os << c.what; }
};

enum class OpenWay { FileOpen, RecentEntry };

class UnopenableFileTest
    : public FileCommandsTest,
      public ::testing::WithParamInterface<std::tuple<UnopenableCase, OpenWay>> {};

TEST_P(UnopenableFileTest, IsReportedAndChangesNothing) {
    const UnopenableCase& c = std::get<0>(GetParam());
    const OpenWay way = std::get<1>(GetParam());
    const QString path = MakeFile("chosen.txt", ReadingsFile(OtherReadings()));
    const QString other = MakeFile("other.txt");
    if (way == OpenWay::RecentEntry) {
        ASSERT_TRUE(Open(path));
    }
    ASSERT_TRUE(Open(other));
    TypeAndCompute();
    Save();
    // Others may need to reach the file, when it cannot be read.
    ASSERT_TRUE(QFile::setPermissions(
        m_files.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadGroup |
                            QFile::ExeGroup | QFile::ReadOther | QFile::ExeOther));
    c.spoil(path);
    const FileState state = StateOf(path);
    const Shown before = WhatIsShown();

    std::optional<UnprivilegedFileAccess> ordinary;
    if (c.asOrdinaryUser) ordinary.emplace();
    if (ordinary && !ordinary->Active()) GTEST_SKIP() << "no way to give up root's file access";
    const bool dialogWarns = way == OpenWay::FileOpen && c.inDialog == UnopenableCase::NotFound;
    ModalSeen seen;
    {
        const HangGuard guard(std::string("opening ") + c.what);
        if (way == OpenWay::RecentEntry) {
            seen = ExpectModal([&] { EXPECT_TRUE(Route(ID_FILE_MRU_FILE1 + 1)); });
        } else if (c.inDialog == UnopenableCase::Passes) {
            seen = ExpectModalsInTurn([&] { EXPECT_TRUE(Route(ID_FILE_OPEN)); },
                                      {TypeFileName(path), {}})
                       .back();
        } else {
            ExpectModal([&] { EXPECT_TRUE(Route(ID_FILE_OPEN)); },
                        [&](QWidget* modal) {
                            auto* dialog = qobject_cast<QFileDialog*>(modal);
                            if (dialogWarns) {
                                seen = ExpectModal([&] { TypeFileName(path)(modal); });
                            } else {
                                TypeFileName(path)(modal);
                                EXPECT_EQ(dialog->directory().absolutePath(), path);
                            }
                            EXPECT_TRUE(dialog->isVisible()) << "the dialog took it";
                            dialog->reject();
                        });
        }
    }
    ordinary.reset();

    if (way == OpenWay::RecentEntry || c.inDialog != UnopenableCase::EntersFolder) {
        // The file dialog's own warning names the file without its folder.
        EXPECT_EQ(seen.title, dialogWarns ? "Open" : "Quil");
        EXPECT_THAT(seen.text, HasSubstr(dialogWarns ? "chosen.txt\n" : path.toStdString()));
        EXPECT_THAT(seen.text, HasSubstr(dialogWarns ? "not found" : c.reason.Text()));
    }
    EXPECT_EQ(StateOf(path), state);
    Shown expected = before;
    // An entry that cannot be opened leaves the list.
    if (way == OpenWay::RecentEntry) expected.recentFiles = {other.toStdString()};
    EXPECT_EQ(WhatIsShown(), expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, UnopenableFileTest,
    ::testing::Combine(
        ::testing::Values(
            UnopenableCase{"a file that has gone",
                           [](const QString& path) { ASSERT_TRUE(QFile::remove(path)); }, false,
                           "does not exist", UnopenableCase::NotFound},
            UnopenableCase{"a folder",
                           [](const QString& path) {
                               ASSERT_TRUE(QFile::remove(path));
                               ASSERT_TRUE(QDir().mkpath(path));
                           },
                           false, "folder", UnopenableCase::EntersFolder},
            UnopenableCase{"a file that cannot be read",
                           [](const QString& path) {
                               ASSERT_TRUE(QFile::setPermissions(path, QFile::WriteOwner));
                           },
                           true, Reason::OfError(EACCES), UnopenableCase::Passes}),
        ::testing::Values(OpenWay::FileOpen, OpenWay::RecentEntry)),
    [](const auto& info) {
        return CaseName(std::get<0>(info.param).what) +
               (std::get<1>(info.param) == OpenWay::FileOpen ? "ThroughFileOpen"
                                                             : "ThroughItsRecentEntry");
    });

// A file named through a symbolic link and "..": "link/../name" is the file
// beside the link's target, where the system resolves the link first, not
// the one beside the link. The document, its Save and its recent-file entry
// all mean the file that was read.
enum class LinkedPathWay {
    CommandLine,
    AsRecentEntriesOpen,
    // As an earlier run or a hand-edited settings file may have stored it.
    StoredRecentList,
};

class LinkedPathTest : public AppFixture, public ::testing::WithParamInterface<LinkedPathWay> {};

TEST_P(LinkedPathTest, SaveWritesTheFileThatWasOpened) {
    ASSERT_TRUE(QDir().mkpath(FilePath("target/inner")));
    const QString besideLink = MakeFile("name", "beside the link");
    // A document of no readings, as earlier versions saved every one.
    const QString besideTarget = MakeFile("target/name", "");
    ASSERT_TRUE(QFile::link(FilePath("target/inner"), FilePath("link")));
    const QString path = FilePath("link/../name");
    const std::string opened = QFileInfo(besideTarget).canonicalFilePath().toStdString();

    switch (GetParam()) {
        case LinkedPathWay::CommandLine:
            ASSERT_TRUE(StartQuietly({path.toStdString()}));
            break;
        case LinkedPathWay::AsRecentEntriesOpen:
            ASSERT_TRUE(StartQuietly());
            ASSERT_TRUE(Open(path));
            break;
        case LinkedPathWay::StoredRecentList: {
            ASSERT_TRUE(QDir().mkpath(QFileInfo(SettingsFile()).absolutePath()));
            QSettings stored(SettingsFile(), QSettings::IniFormat);
            stored.setValue("Recent File List/File1", path);
            stored.sync();
            ASSERT_TRUE(StartQuietly());
            EXPECT_THAT(RecentFiles(), ElementsAre(opened));
            ExpectNoModal([&] { EXPECT_TRUE(Route(ID_FILE_MRU_FILE1)); });
            break;
        }
    }
    EXPECT_EQ(Title(), "name - Quil");
    EXPECT_EQ(Frame()->GetActiveDocument()->GetPathName(), opened);
    EXPECT_THAT(RecentFiles(), ElementsAre(opened));

    ExpectNoModal([&] { EXPECT_TRUE(Route(ID_FILE_SAVE)); });
    EXPECT_EQ(StateOf(besideTarget).kind, "file");
    EXPECT_TRUE(ContentOf(besideTarget).startsWith("Quil readings 1\n"));
    EXPECT_EQ(ContentOf(besideLink).toStdString(), "beside the link");
    EXPECT_TRUE(QFileInfo(FilePath("link")).isSymLink());
}

INSTANTIATE_TEST_SUITE_P(Ways, LinkedPathTest,
                         ::testing::Values(LinkedPathWay::CommandLine,
                                           LinkedPathWay::AsRecentEntriesOpen,
                                           LinkedPathWay::StoredRecentList),
                         [](const auto& info) {
                             switch (info.param) {
                                 case LinkedPathWay::CommandLine:
                                     return "OnTheCommandLine";
                                 case LinkedPathWay::AsRecentEntriesOpen:
                                     return "AsTheRecentEntriesOpenIt";
                                 case LinkedPathWay::StoredRecentList:
                                     return "FromTheStoredRecentFileList";
                             }
                             return "";
                         });

TEST_F(FileCommandsTest, CancellingTheOpenDialogChangesNothing) {
    TypeAndCompute();
    const auto before = FormTexts();
    ExpectModal([&] { EXPECT_TRUE(Route(ID_FILE_OPEN)); },
                [](QWidget* modal) { qobject_cast<QFileDialog*>(modal)->reject(); });
    EXPECT_EQ(Title(), "Untitled - Quil");
    EXPECT_EQ(FormTexts(), before);
    EXPECT_THAT(RecentFiles(), IsEmpty());
}

TEST_F(FileCommandsTest, SaveOfAnUntitledDocumentAsksForANameAndWritesTheReadings) {
    TypeAndCompute();
    const QString path = FilePath("saved.quil");
    const ModalSeen seen = ThroughFileDialog(ID_FILE_SAVE, path);
    EXPECT_EQ(seen.title, "Save As");
    quil::BridgeReadings typed;
    typed.resistance1 = 250;
    typed.frequencyMhz = 7.1;
    EXPECT_EQ(ContentOf(path), ReadingsFile(typed));
    EXPECT_EQ(Title(), "saved.quil - Quil");
    EXPECT_EQ(PathName(), path.toStdString());
    EXPECT_FALSE(Document()->IsModified());
    EXPECT_THAT(RecentFiles(), ElementsAre(path.toStdString()));
    // Nothing is left behind beside it.
    EXPECT_THAT(QDir(m_files.path()).entryList(QDir::Files), ElementsAre("saved.quil"));
}

// A file of no bytes from an earlier version, saved again: now it holds the readings.
TEST_F(FileCommandsTest, SaveOfAnOpenedFileReplacesItWithTheReadingsWithoutAsking) {
    const QString path = MakeFile("old.quil");
    ASSERT_TRUE(Open(path));
    Type(IDC_OFFSET2, "3.25");
    ExpectNoModal([&] { EXPECT_TRUE(Route(ID_FILE_SAVE)); });
    quil::BridgeReadings typed;
    typed.dialOffset2 = 3.25;
    EXPECT_EQ(ContentOf(path), ReadingsFile(typed));
    EXPECT_EQ(Title(), "old.quil - Quil");
    EXPECT_FALSE(Document()->IsModified());
}

TEST_F(FileCommandsTest, SaveAsOverAnExistingFileAsksToReplaceItThenWritesTheReadings) {
    const QString opened = MakeFile("opened.quil", ReadingsFile(OtherReadings()));
    const QString target = MakeFile("target.txt", "second");
    ASSERT_TRUE(Open(opened));

    ModalSeen confirm;
    ExpectModal([&] { EXPECT_TRUE(Route(ID_FILE_SAVE_AS)); },
                [&](QWidget* modal) {
                    confirm = ExpectModal([&] { TypeFileName(target)(modal); },
                                          ClickButton(QMessageBox::Yes));
                });
    EXPECT_THAT(confirm.text, HasSubstr("target.txt"));
    EXPECT_EQ(ContentOf(target), ReadingsFile(OtherReadings()));
    EXPECT_EQ(ContentOf(opened), ReadingsFile(OtherReadings()));
    EXPECT_EQ(Title(), "target.txt - Quil");
    EXPECT_EQ(PathName(), target.toStdString());
    EXPECT_THAT(RecentFiles(), ElementsAre(target.toStdString(), opened.toStdString()));
}

// Save reads the form as Compute does: an entry it rejects brings its prompt
// and stops the save before a name is asked for or a file is written.
TEST_F(FileCommandsTest, ARejectedEntryStopsTheSaveAtItsPrompt) {
    struct Case {
        unsigned id;
        const char* typed;
        const char* prompt;
    };
    const Case cases[] = {
        {IDC_R1, "abc", "Please enter a number."},
        {IDC_FREQUENCY, "0.3", "Please enter a number between 0.4 and 60."},
        {IDC_OFFSET3, "-1", "Please enter a number between 0 and 5000."},
    };
    const QString opened = MakeFile("opened.quil", ReadingsFile(OtherReadings()));
    for (const bool titled : {false, true}) {
        if (titled) {
            ASSERT_TRUE(Open(opened));
        }
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.typed) + (titled ? " in a titled document" : ""));
            Type(c.id, c.typed);
            const Shown before = WhatIsShown();
            const auto seen = ExpectModal([&] { EXPECT_TRUE(Route(ID_FILE_SAVE)); });
            EXPECT_EQ(seen.text, c.prompt);
            EXPECT_EQ(WhatIsShown(), before);
            EXPECT_TRUE(Document()->IsModified());
            EXPECT_EQ(ContentOf(opened), ReadingsFile(OtherReadings()));
            Type(c.id, "1");
        }
    }
    EXPECT_THAT(QDir(m_files.path()).entryList(QDir::Files), ElementsAre("opened.quil"));
}

// A file the document was saved to or is to be saved to, which then cannot
// be written: the save through Save (Ctrl+S) or Save As is reported, and the
// file, the folders and the window are as they were.
class UnsavableFileTest;

enum class SaveWay { Save, SaveAs };

struct UnsavableCase {
    const char* what;
    QString name;  // the file, in the fixture's folder
    // Turns the file (written and opened before) into what the case is about.
    void (*spoil)(UnsavableFileTest& test, const QString& path);
    Reason reason;
    // Whether Save As can name it in the file dialog (which enters a folder).
    bool inDialog = true;

    friend void PrintTo(const UnsavableCase& c, std::ostream* os) { *os << c.what; }
};

class UnsavableFileTest : public FileCommandsTest,
                          public ::testing::WithParamInterface<std::tuple<UnsavableCase, SaveWay>> {
public:
    using AppFixture::MakeFile;

    // Makes `path` read-only until the test ends; skips the test when that
    // cannot be done here.
    void Lock(const QString& path) {
        m_locks.push_back(std::make_unique<ReadOnlyPath>(path));
        if (!m_locks.back()->Refuses())
            Skip("running as root where files cannot be made immutable");
    }

    // Skips the test once its case is set up: the case cannot be made here.
    void Skip(std::string reason) { m_skip = std::move(reason); }

    // Every file and folder under the fixture's folder with its state.
    std::map<QString, FileState> Tree() const {
        std::map<QString, FileState> tree;
        QDirIterator it(m_files.path(),
                        QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                        QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString path = it.next();
            tree[QDir(m_files.path()).relativeFilePath(path)] = StateOf(path);
        }
        return tree;
    }

protected:
    std::string m_skip;

    void TearDown() override {
        m_locks.clear();
        FileCommandsTest::TearDown();
    }

private:
    std::vector<std::unique_ptr<ReadOnlyPath>> m_locks;
};

// Answers the Save As dialog with `path`, and its question whether to
// replace the file when there is one.
std::function<void(QWidget*)> SaveAsAnswer(const QString& path) {
    return [path](QWidget* modal) {
        if (StateOf(path).kind == "missing") {
            TypeFileName(path)(modal);
            return;
        }
        const ModalSeen confirm =
            ExpectModal([&] { TypeFileName(path)(modal); },
                        [](QWidget* box) {
                            qobject_cast<QMessageBox*>(box)->button(QMessageBox::Yes)->click();
                        });
        EXPECT_THAT(confirm.text, HasSubstr(QFileInfo(path).fileName().toStdString()));
    };
}

TEST_P(UnsavableFileTest, IsReportedAndChangesNothing) {
    const UnsavableCase& c = std::get<0>(GetParam());
    const SaveWay way = std::get<1>(GetParam());
    const QString path = FilePath(c.name);
    ASSERT_TRUE(QDir().mkpath(QFileInfo(path).absolutePath()));
    MakeFile(c.name, ReadingsFile(OtherReadings()));
    ASSERT_TRUE(Open(way == SaveWay::Save ? path : MakeFile("other.txt")));
    TypeAndCompute();
    c.spoil(*this, path);
    if (!m_skip.empty()) GTEST_SKIP() << m_skip;
    const auto tree = Tree();
    const Shown before = WhatIsShown();

    const HangGuard guard(std::string("saving onto ") + c.what);
    const ModalSeen seen = way == SaveWay::Save
                               ? ExpectModal([&] { EXPECT_TRUE(Route(ID_FILE_SAVE)); })
                               : ExpectModalsInTurn([&] { EXPECT_TRUE(Route(ID_FILE_SAVE_AS)); },
                                                    {SaveAsAnswer(path), {}})
                                     .back();
    EXPECT_EQ(seen.title, "Quil");
    EXPECT_THAT(seen.text, HasSubstr(path.toStdString()));
    EXPECT_THAT(seen.text, HasSubstr(c.reason.Text()));
    EXPECT_EQ(Tree(), tree);
    EXPECT_EQ(WhatIsShown(), before);
}

const UnsavableCase kUnsavableCases[] = {
    UnsavableCase{
        "in a read-only folder", "locked/chosen.txt",
        [](UnsavableFileTest& t, const QString& path) { t.Lock(QFileInfo(path).absolutePath()); },
        // Root is refused by the immutable attribute, others by the
        // permissions, for which Qt has words of its own.
        ::geteuid() == 0 ? Reason::OfError(EPERM) : Reason("Permission denied")},
    UnsavableCase{"a read-only file", "chosen.txt",
                  [](UnsavableFileTest& t, const QString& path) { t.Lock(path); }, "not writable"},
    UnsavableCase{"in a folder that has gone", "gone/chosen.txt",
                  [](UnsavableFileTest&, const QString& path) {
                      ASSERT_TRUE(QDir(QFileInfo(path).absolutePath()).removeRecursively());
                  },
                  "No such file or directory"},
    UnsavableCase{"under what is now a regular file", "sub/chosen.txt",
                  [](UnsavableFileTest& t, const QString& path) {
                      const QString folder = QFileInfo(path).absolutePath();
                      ASSERT_TRUE(QDir(folder).removeRecursively());
                      t.MakeFile("sub", "not a folder");
                  },
                  Reason::OfError(ENOTDIR)},
    // A name of the longest length a folder entry may have: the file
    // itself can exist, but no temporary file with a longer name can
    // go beside it.
    UnsavableCase{"a longest-named file", QString(255, u'n'),
                  [](UnsavableFileTest&, const QString&) {}, Reason::OfError(ENAMETOOLONG)},
    UnsavableCase{"what is now a folder", "folder.quil",
                  [](UnsavableFileTest&, const QString& path) {
                      ASSERT_TRUE(QFile::remove(path));
                      ASSERT_TRUE(QDir().mkpath(path));
                  },
                  "folder", false},
    // Replacing it would take the pipe from whoever uses it.
    UnsavableCase{"what is now a named pipe", "pipe",
                  [](UnsavableFileTest&, const QString& path) {
                      ASSERT_TRUE(QFile::remove(path));
                      ASSERT_EQ(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
                  },
                  "not a regular file"},
    // A copy of /dev/zero's node: replacing the real one would break
    // the machine.
    UnsavableCase{"what is now a device", "zero",
                  [](UnsavableFileTest& t, const QString& path) {
                      ASSERT_TRUE(QFile::remove(path));
                      if (::mknod(QFile::encodeName(path).constData(), S_IFCHR | 0600,
                                  makedev(1, 5)) != 0) {
                          t.Skip("making a device node needs root");
                      }
                  },
                  "not a regular file"},
};

// Each case through Save, and through Save As where the dialog can name it.
std::vector<std::tuple<UnsavableCase, SaveWay>> UnsavableParams() {
    std::vector<std::tuple<UnsavableCase, SaveWay>> params;
    for (const UnsavableCase& c : kUnsavableCases) {
        params.emplace_back(c, SaveWay::Save);
        if (c.inDialog) params.emplace_back(c, SaveWay::SaveAs);
    }
    return params;
}

INSTANTIATE_TEST_SUITE_P(Cases, UnsavableFileTest, ::testing::ValuesIn(UnsavableParams()),
                         [](const auto& info) {
                             return CaseName(std::get<0>(info.param).what) +
                                    (std::get<1>(info.param) == SaveWay::Save ? "ThroughSave"
                                                                              : "ThroughSaveAs");
                         });

}  // namespace
