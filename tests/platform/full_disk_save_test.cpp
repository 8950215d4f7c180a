// A document saved where its bytes do not fit: on a small file system that is
// full, and past a limit on the size of the files the process writes. The
// save fails with the system's reason, the old file stays whole with nothing
// beside it, and the document keeps its changes.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <cerrno>
#include <cstring>
#include <string>

#include "platform/core/archive.h"
#include "platform/docview/document.h"
#include "tests/platform/fixture_resources.h"
#include "tests/support/full_file_system.h"
#include "tests/support/modal.h"

using quil::test::ExpectModal;
using ::testing::UnorderedElementsAre;

namespace {

// Less than what Qt buffers, so that nothing reaches the disk before the
// save is finished: the write that fails is the last one.
const QByteArray kNew(3000, 'n');
const QByteArray kOld = "the old readings\n";

class StoringDocument : public CDocument {
public:
    void Serialize(CArchive& ar) override {
        if (ar.IsStoring()) ar.Write(kNew.data(), static_cast<std::size_t>(kNew.size()));
    }
};

QByteArray ContentOf(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

// Saves over `path`, expecting the refusal with `reason`; the old file kept.
void ExpectRefused(const QString& path, const std::string& reason) {
    StoringDocument document;
    document.SetModifiedFlag();
    const auto seen =
        ExpectModal([&] { EXPECT_FALSE(document.OnSaveDocument(path.toStdString())); });
    EXPECT_EQ(seen.text, "Cannot save " + path.toStdString() + ": " + reason);
    EXPECT_EQ(ContentOf(path), kOld);
    EXPECT_TRUE(document.IsModified());
}

class FullDiskSaveTest : public testing::Test {
protected:
    void SetUp() override { AfxSetResources(fixture::Resources()); }
};

TEST_F(FullDiskSaveTest, OnAFullFileSystemTheSaveFailsAndKeepsTheOldFile) {
    quil::test::FullFileSystem disk;
    if (!disk.WhyNot().isEmpty()) GTEST_SKIP() << disk.WhyNot().toStdString();
    const QString path = disk.Place("readings.quil", kOld);
    disk.Fill();
    ExpectRefused(path, "No space left on device.");
    EXPECT_THAT(QDir(QFileInfo(path).path()).entryList(QDir::Files),
                UnorderedElementsAre("readings.quil", "filler"));
}

TEST_F(FullDiskSaveTest, PastTheFileSizeLimitTheSaveFailsAndKeepsTheOldFile) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString path = folder.filePath("readings.quil");
    QFile old(path);
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write(kOld);
    old.close();
    {
        const quil::test::FileSizeLimit limit(1000);
        // The system's words, in the runner's language.
        ExpectRefused(path, std::string(std::strerror(EFBIG)) + ".");
    }
    EXPECT_THAT(QDir(folder.path()).entryList(QDir::Files), UnorderedElementsAre("readings.quil"));
}

}  // namespace
