// The recent-file list: its order, its limit and no duplicates, on its own
// and as the application keeps it; choosing an entry through the routing.
// Entries whose files can no longer be opened are with the other files that
// cannot be opened, in file_commands_test.cpp.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "platform/core/recent_file_list.h"
#include "platform/core/standard_ids.h"
#include "platform/docview/document.h"
#include "tests/app/app_fixture.h"
#include "tests/support/modal.h"

using quil::test::ExpectModal;
using quil::test::ExpectNoModal;
using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

namespace {

TEST(RecentFileListTest, KeepsTheMostRecentFirstEachOnceUpToItsSize) {
    struct Case {
        const char* what;
        std::vector<std::string> added;
        std::vector<std::string> expected;
    };
    const Case cases[] = {
        {"in reverse order of adding", {"a", "b", "c"}, {"c", "b", "a"}},
        {"the oldest dropped beyond four", {"a", "b", "c", "d", "e", "f"}, {"f", "e", "d", "c"}},
        {"a repeated entry moved to the front", {"a", "b", "c", "a"}, {"a", "c", "b"}},
        {"the same file twice in a row kept once", {"a", "a"}, {"a"}},
        {"a full list taking an entry it holds", {"a", "b", "c", "d", "b"}, {"b", "d", "c", "a"}},
        {"an empty path ignored", {"a", ""}, {"a"}},
    };
    for (const Case& c : cases) {
        CRecentFileList list(4);
        for (const std::string& path : c.added) list.Add(path);
        EXPECT_EQ(list.GetEntries(), c.expected) << c.what;
    }
}

TEST(RecentFileListTest, RemovesByIndexAndIgnoresIndicesPastTheEnd) {
    CRecentFileList list(4);
    for (const char* path : {"a", "b", "c"}) list.Add(path);
    list.Remove(1);
    EXPECT_THAT(list.GetEntries(), ElementsAre("c", "a"));
    list.Remove(2);
    EXPECT_THAT(list.GetEntries(), ElementsAre("c", "a"));
    CRecentFileList none(0);
    none.Add("a");
    EXPECT_EQ(none.GetSize(), 0u);
}

class RecentFilesTest : public AppFixture {
protected:
    void SetUp() override {
        AppFixture::SetUp();
        ASSERT_TRUE(StartQuietly());
    }

    // Opens files named by `names` in that order; their absolute paths.
    std::vector<std::string> OpenEach(std::initializer_list<const char*> names) {
        std::vector<std::string> paths;
        for (const char* name : names) {
            const QString path = MakeFile(name);
            EXPECT_TRUE(Open(path)) << name;
            paths.push_back(path.toStdString());
        }
        return paths;
    }
};

TEST_F(RecentFilesTest, OpeningFilesKeepsTheLastFourMostRecentFirst) {
    const auto p = OpenEach({"1.txt", "2.txt", "3.txt", "4.txt", "5.txt"});
    EXPECT_THAT(RecentFiles(), ElementsAre(p[4], p[3], p[2], p[1]));
    ASSERT_TRUE(Open(QString::fromStdString(p[2])));
    EXPECT_THAT(RecentFiles(), ElementsAre(p[2], p[4], p[3], p[1]));
}

TEST_F(RecentFilesTest, ChoosingAnEntryOpensItAndMovesItToTheFront) {
    const auto p = OpenEach({"a.txt", "b.txt", "c.txt"});
    ExpectNoModal([&] { EXPECT_TRUE(Route(ID_FILE_MRU_FILE1 + 2)); });
    EXPECT_EQ(Title(), "a.txt - Quil");
    EXPECT_EQ(Frame()->GetActiveDocument()->GetPathName(), p[0]);
    EXPECT_THAT(RecentFiles(), ElementsAre(p[0], p[2], p[1]));
}

TEST_F(RecentFilesTest, EntriesPastTheEndOfTheListDoNothing) {
    const auto p = OpenEach({"a.txt"});
    ExpectNoModal([&] {
        for (unsigned id = ID_FILE_MRU_FILE1 + 1; id <= ID_FILE_MRU_FILE16; ++id) {
            EXPECT_TRUE(Route(id)) << id;
        }
    });
    EXPECT_THAT(RecentFiles(), ElementsAre(p[0]));
    EXPECT_EQ(Title(), "a.txt - Quil");
}

TEST_F(RecentFilesTest, AFailedOpenLeavesTheListAndTheDocumentAlone) {
    const auto p = OpenEach({"a.txt"});
    ExpectModal(
        [&] { EXPECT_EQ(m_app->OpenDocumentFile(FilePath("none").toStdString()), nullptr); });
    EXPECT_THAT(RecentFiles(), ElementsAre(p[0]));
    EXPECT_EQ(Title(), "a.txt - Quil");
    EXPECT_EQ(Frame()->GetActiveDocument()->GetPathName(), p[0]);
}

// Saving the changes as the question's Yes asks puts the new file first,
// moving the chosen entry: the one that leaves, when it cannot be opened, is
// still the one chosen.
TEST_F(RecentFilesTest, AnEntryThatCannotBeOpenedLeavesEvenWhenSavingTheChangesMovedIt) {
    const auto p = OpenEach({"a.quil", "b.quil", "c.quil"});
    ExpectNoModal([&] { EXPECT_TRUE(Route(ID_FILE_NEW)); });
    Type(IDC_R1, "250");
    ASSERT_TRUE(QFile::remove(QString::fromStdString(p[0])));
    const QString saved = FilePath("saved.quil");
    const auto seen =
        quil::test::ExpectModalsInTurn([&] { EXPECT_TRUE(Route(ID_FILE_MRU_FILE1 + 2)); },
                                       {ClickButton(QMessageBox::Yes), TypeFileName(saved), {}});
    EXPECT_THAT(seen[2].text, ::testing::HasSubstr("does not exist"));
    EXPECT_THAT(RecentFiles(), ElementsAre(saved.toStdString(), p[2], p[1]));
    EXPECT_EQ(Title(), "saved.quil - Quil");
}

// A file whose name is not UTF-8 ("\xe9t\xe9.txt" is "été.txt" in Latin-1), as
// older systems and archives still make them: it opens from the command line
// and from its recent entry in a later run, by the bytes of its name. Qt's
// files cannot be written under such a name, so Save refuses rather than
// write another file.
using NonUtf8NameTest = AppFixture;

TEST_F(NonUtf8NameTest, OpensFromTheCommandLineAndFromItsRecentEntryInALaterRun) {
    const std::string name = "\xe9t\xe9.txt";
    const std::string path = QFile::encodeName(m_files.path()).toStdString() + '/' + name;
    std::ofstream{path};  // a document of no readings, as the earlier program saved
    const auto contents = [&] {
        std::vector<std::pair<std::string, std::string>> found;
        for (const auto& entry :
             std::filesystem::directory_iterator(m_files.path().toStdString())) {
            std::ifstream file(entry.path());
            found.emplace_back(entry.path().filename().native(),
                               std::string(std::istreambuf_iterator<char>(file), {}));
        }
        return found;
    };
    const auto before = contents();
    ASSERT_THAT(before, ElementsAre(std::pair(name, std::string())));

    ASSERT_TRUE(StartQuietly({path}));
    EXPECT_EQ(Title(), (QFile::decodeName(name.c_str()) + " - Quil").toStdString());
    EXPECT_EQ(Frame()->GetActiveDocument()->GetPathName(), path);
    EXPECT_THAT(RecentFiles(), ElementsAre(path));
    m_app->CloseAllDocuments();
    EXPECT_EQ(m_app->ExitInstance(), 0);
    m_app.reset();

    ASSERT_TRUE(StartQuietly());
    EXPECT_THAT(RecentFiles(), ElementsAre(path));
    ExpectNoModal([&] { EXPECT_TRUE(Route(ID_FILE_MRU_FILE1)); });
    EXPECT_EQ(Frame()->GetActiveDocument()->GetPathName(), path);
    EXPECT_THAT(RecentFiles(), ElementsAre(path));

    const auto seen = ExpectModal([&] { EXPECT_TRUE(Route(ID_FILE_SAVE)); });
    EXPECT_THAT(seen.text, HasSubstr("not UTF-8"));
    EXPECT_THAT(seen.text, HasSubstr("Save As"));
    EXPECT_EQ(contents(), before);
}

}  // namespace
