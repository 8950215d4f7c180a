// New, Open, Save and Save As through the main frame's command routing, with
// Qt's file dialog answered as a user would: what the form keeps, what the
// files hold afterwards, the window title, and failed saves that leave the
// previous file alone.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <unistd.h>
#include <QMessageBox>
#include <QPushButton>

#include "platform/document.h"
#include "platform/standard_ids.h"
#include "tests/app/app_fixture.h"
#include "tests/support/modal.h"

using quil::test::ExpectModal;
using quil::test::ExpectNoModal;
using quil::test::ModalSeen;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

namespace {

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
};

TEST_F(FileCommandsTest, NewAfterAComputeKeepsTheTypedValuesAndTheResults) {
    TypeAndCompute();
    const auto before = FormTexts();
    // Typed but not computed: the initial update that New runs again shows
    // what the form holds instead.
    Type(IDC_R2, "999");
    ExpectNoModal([&] { EXPECT_TRUE(Route(ID_FILE_NEW)); });
    EXPECT_EQ(FormTexts(), before);
    EXPECT_EQ(Title(), "Untitled - Quil");
}

TEST_F(FileCommandsTest, NewAfterAnOpenForgetsTheFile) {
    const QString path = MakeFile("opened.txt");
    ASSERT_TRUE(Open(path));
    ASSERT_EQ(Title(), "opened.txt - Quil");
    ExpectNoModal([&] { EXPECT_TRUE(Route(ID_FILE_NEW)); });
    EXPECT_EQ(Title(), "Untitled - Quil");
    EXPECT_EQ(PathName(), "");
    EXPECT_THAT(RecentFiles(), ElementsAre(path.toStdString()));
}

TEST_F(FileCommandsTest, OpenReadsNothingAndLeavesTheFormAsItWas) {
    struct Case {
        const char* name;
        QByteArray content;
    };
    const Case cases[] = {
        {"empty.quil", QByteArray()},
        {"notes.txt", "R1 = 300\n"},
        {"binary.bin", QByteArray("\x00\xff\x01\xfe", 4)},
    };
    TypeAndCompute();
    const auto before = FormTexts();
    for (const Case& c : cases) {
        const QString path = MakeFile(c.name, c.content);
        Type(IDC_R2, "999");
        const ModalSeen seen = ThroughFileDialog(ID_FILE_OPEN, path);
        EXPECT_EQ(seen.title, "Open");
        EXPECT_EQ(Title(), std::string(c.name) + " - Quil");
        EXPECT_EQ(PathName(), path.toStdString());
        EXPECT_EQ(ContentOf(path), c.content) << c.name;
        EXPECT_EQ(FormTexts(), before) << c.name;
        EXPECT_EQ(RecentFiles().front(), path.toStdString());
    }
}

TEST_F(FileCommandsTest, CancellingTheOpenDialogChangesNothing) {
    TypeAndCompute();
    const auto before = FormTexts();
    ExpectModal([&] { EXPECT_TRUE(Route(ID_FILE_OPEN)); },
                [](QWidget* modal) { qobject_cast<QFileDialog*>(modal)->reject(); });
    EXPECT_EQ(Title(), "Untitled - Quil");
    EXPECT_EQ(FormTexts(), before);
    EXPECT_THAT(RecentFiles(), IsEmpty());
}

TEST_F(FileCommandsTest, SaveOfAnUntitledDocumentAsksForANameAndWritesZeroBytes) {
    TypeAndCompute();
    const QString path = FilePath("saved.quil");
    const ModalSeen seen = ThroughFileDialog(ID_FILE_SAVE, path);
    EXPECT_EQ(seen.title, "Save As");
    ASSERT_TRUE(QFile::exists(path));
    EXPECT_EQ(QFileInfo(path).size(), 0);
    EXPECT_EQ(Title(), "saved.quil - Quil");
    EXPECT_EQ(PathName(), path.toStdString());
    EXPECT_THAT(RecentFiles(), ElementsAre(path.toStdString()));
    // Nothing is left behind beside it.
    EXPECT_THAT(QDir(m_files.path()).entryList(QDir::Files), ElementsAre("saved.quil"));
}

TEST_F(FileCommandsTest, SaveOfAnOpenedFileTruncatesItWithoutAsking) {
    const QString path = MakeFile("full.txt", QByteArray(4096, 'x'));
    ASSERT_TRUE(Open(path));
    ExpectNoModal([&] { EXPECT_TRUE(Route(ID_FILE_SAVE)); });
    EXPECT_EQ(QFileInfo(path).size(), 0);
    EXPECT_EQ(Title(), "full.txt - Quil");
}

TEST_F(FileCommandsTest, SaveAsOverAnExistingFileAsksToReplaceItThenTruncatesIt) {
    const QString opened = MakeFile("opened.txt", "first");
    const QString target = MakeFile("target.txt", "second");
    ASSERT_TRUE(Open(opened));

    ModalSeen confirm;
    ExpectModal([&] { EXPECT_TRUE(Route(ID_FILE_SAVE_AS)); },
                [&](QWidget* modal) {
                    confirm = ExpectModal(
                        [&] { TypeFileName(target)(modal); },
                        [](QWidget* box) {
                            qobject_cast<QMessageBox*>(box)->button(QMessageBox::Yes)->click();
                        });
                });
    EXPECT_THAT(confirm.text, HasSubstr("target.txt"));
    EXPECT_EQ(QFileInfo(target).size(), 0);
    EXPECT_EQ(ContentOf(opened), "first");
    EXPECT_EQ(Title(), "target.txt - Quil");
    EXPECT_EQ(PathName(), target.toStdString());
    EXPECT_THAT(RecentFiles(), ElementsAre(target.toStdString(), opened.toStdString()));
}

TEST_F(FileCommandsTest, NoCommandEverAsksToSaveChanges) {
    TypeAndCompute();
    ExpectNoModal([&] {
        EXPECT_TRUE(Route(ID_FILE_NEW));
        ASSERT_TRUE(Open(MakeFile("a.txt")));
        EXPECT_TRUE(Route(ID_FILE_NEW));
    });
}

// Sets or clears the immutable attribute of a folder: the one way to make a
// folder unwritable for root. False when the file system or the process's
// capabilities do not allow it.
bool SetImmutable(const QString& folder, bool immutable) {
    const int fd = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY);
    if (fd < 0) return false;
    int flags = 0;
    bool done = ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0;
    if (done) {
        flags = immutable ? flags | FS_IMMUTABLE_FL : flags & ~FS_IMMUTABLE_FL;
        done = ::ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
    }
    ::close(fd);
    return done;
}

// A folder that refuses new files: read-only, and immutable when running
// as root, for whom permissions do not stop writes. Undone at the end.
class ReadOnlyFolder {
public:
    explicit ReadOnlyFolder(QString path) : m_path(std::move(path)) {
        QFile::setPermissions(
            m_path, QFile::ReadOwner | QFile::ExeOwner | QFile::ReadGroup | QFile::ExeGroup);
        m_immutable = ::geteuid() == 0 && SetImmutable(m_path, true);
    }
    ~ReadOnlyFolder() {
        if (m_immutable) SetImmutable(m_path, false);
        QFile::setPermissions(m_path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    ReadOnlyFolder(const ReadOnlyFolder&) = delete;
    ReadOnlyFolder& operator=(const ReadOnlyFolder&) = delete;

    // Whether writes into the folder are really refused.
    bool Refuses() const { return ::geteuid() != 0 || m_immutable; }

private:
    QString m_path;
    bool m_immutable = false;
};

TEST_F(FileCommandsTest, AFailedSaveInAReadOnlyFolderLeavesTheOldFileIntact) {
    const QString folder = FilePath("locked");
    ASSERT_TRUE(QDir().mkpath(folder));
    const QString path = folder + "/kept.txt";
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("precious");
    }
    ASSERT_TRUE(Open(path));
    const ReadOnlyFolder locked(folder);
    if (!locked.Refuses()) GTEST_SKIP() << "running as root where folders cannot be made immutable";

    const ModalSeen seen = ExpectModal([&] { EXPECT_TRUE(Route(ID_FILE_SAVE)); });
    EXPECT_EQ(seen.title, "Quil");
    EXPECT_THAT(seen.text, HasSubstr(path.toStdString()));
    EXPECT_EQ(ContentOf(path), "precious");
    EXPECT_THAT(QDir(folder).entryList(QDir::Files | QDir::Hidden), ElementsAre("kept.txt"));
    EXPECT_EQ(Title(), "kept.txt - Quil");
}

TEST_F(FileCommandsTest, AFailedSaveAsIsReportedAndChangesNothing) {
    struct Case {
        const char* what;
        QString target;
        const char* reason;
    };
    const QString plainFile = MakeFile("plain.txt", "not a folder");
    // A name of the longest length a folder entry may have: the file itself
    // can exist, but no temporary file with a longer name can go beside it.
    const QString longName = MakeFile(QString(255, u'n'), "old content");
    const Case cases[] = {
        {"under a regular file", plainFile + "/inside.quil", "directory"},
        {"beside a longest-named file", longName, "too long"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const QByteArray old = ContentOf(c.target);
        const ModalSeen seen = ExpectModal(
            [&] { ASSERT_FALSE(Frame()->GetActiveDocument()->DoSave(c.target.toStdString())); });
        EXPECT_EQ(seen.title, "Quil");
        EXPECT_THAT(seen.text, HasSubstr(c.target.toStdString()));
        EXPECT_THAT(seen.text, HasSubstr(c.reason));
        EXPECT_EQ(ContentOf(c.target), old);
        EXPECT_EQ(Title(), "Untitled - Quil");
        EXPECT_EQ(PathName(), "");
        EXPECT_THAT(RecentFiles(), IsEmpty());
    }
    EXPECT_EQ(ContentOf(plainFile), "not a folder");
    EXPECT_EQ(QDir(m_files.path()).entryList(QDir::Files).size(), 2);
}

TEST_F(FileCommandsTest, SavingToAFolderIsRefused) {
    const QString folder = FilePath("folder.quil");
    ASSERT_TRUE(QDir().mkpath(folder));
    const ModalSeen seen = ExpectModal(
        [&] { EXPECT_FALSE(Frame()->GetActiveDocument()->OnSaveDocument(folder.toStdString())); });
    EXPECT_THAT(seen.text, HasSubstr(folder.toStdString()));
    EXPECT_THAT(seen.text, HasSubstr("folder"));
    EXPECT_TRUE(QFileInfo(folder).isDir());
}

}  // namespace
