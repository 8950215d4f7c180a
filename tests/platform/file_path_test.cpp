// AfxFullPath on a folder with a symbolic link in it: what the system reaches
// by a path, for files that exist and for the part of a path that does not
// exist yet; the bytes of names that are not UTF-8 kept as they are.

#include <gtest/gtest.h>

#include <fcntl.h>
#include <unistd.h>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <string>

#include "platform/core/file_path.h"

namespace {

class FullPathTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(m_folder.isValid());
        m_root = QFile::encodeName(QFileInfo(m_folder.path()).canonicalFilePath()).toStdString();
        ASSERT_TRUE(QDir().mkpath(m_folder.filePath("target/inner")));
        for (const std::string name : {"name", "target/name", "\xe9t\xe9.txt"}) {
            const int fd = ::open((m_root + '/' + name).c_str(), O_WRONLY | O_CREAT, 0600);
            ASSERT_GE(fd, 0) << name;
            ::close(fd);
        }
        ASSERT_EQ(::symlink("target/inner", (m_root + "/link").c_str()), 0);
    }

    QTemporaryDir m_folder;
    std::string m_root;
};

TEST_F(FullPathTest, NamesWhatTheSystemReaches) {
    struct Case {
        const char* what;
        std::string path;  // after the folder
        std::string full;  // after the folder
    };
    const Case cases[] = {
        {"a plain file", "/name", "/name"},
        {"a link followed by ..", "/link/../name", "/target/name"},
        {"a link as the last part", "/link", "/target/inner"},
        {"a folder with a slash after it", "/target/", "/target"},
        {"dots and repeated slashes", "//./target//inner/../name", "/target/name"},
        {"a file yet to be made beyond a link and ..", "/link/../new.txt", "/target/new.txt"},
        {"a missing folder, cleaned as text", "/gone/./x/../y", "/gone/y"},
        {"a name that is not UTF-8", "/\xe9t\xe9.txt", "/\xe9t\xe9.txt"},
        {"a missing name that is not UTF-8 beyond a link", "/link/../\xff.txt", "/target/\xff.txt"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(AfxFullPath(m_root + c.path), m_root + c.full) << c.what;
    }
}

TEST_F(FullPathTest, ARelativePathStartsFromTheWorkingFolder) {
    const QString previous = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(m_folder.filePath("target/inner")));
    const std::string name = AfxFullPath("name");
    const std::string up = AfxFullPath("../name");
    QDir::setCurrent(previous);
    EXPECT_EQ(name, m_root + "/target/inner/name");
    EXPECT_EQ(up, m_root + "/target/name");
}

TEST(FullPathEdgeTest, TheRootStaysAndNothingStaysNothing) {
    EXPECT_EQ(AfxFullPath("/"), "/");
    EXPECT_EQ(AfxFullPath("/.."), "/");
    EXPECT_EQ(AfxFullPath(""), "");
}

}  // namespace
