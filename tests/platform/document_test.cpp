// CDocument's open and save over the archive: Serialize is given the file's
// bytes whole, a fault it records fails the open or the save with that
// reason, and a failed save leaves the old file and nothing beside it; a save
// onto a name the system cannot follow is refused with its reason; what
// an open reads is bounded; the modified flag after each.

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
#include "tests/support/modal.h"

using quil::test::ExpectModal;
using quil::test::ExpectNoModal;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

namespace {

// Loads the file's bytes whole; stores `toStore`, then the fault it is told to.
class BytesDocument : public CDocument {
public:
    void Serialize(CArchive& ar) override {
        if (ar.IsStoring()) {
            ar.Write(toStore.data(), static_cast<std::size_t>(toStore.size()));
            if (!fault.empty()) ar.SetError(fault);
            return;
        }
        QByteArray read;
        char chunk[1000];
        while (const std::size_t count = ar.Read(chunk, sizeof chunk)) read.append(chunk, count);
        if (!fault.empty()) {
            ar.SetError(fault);
            return;
        }
        loaded = read;
    }

    QByteArray toStore;
    QByteArray loaded = "nothing yet";
    std::string fault;
};

class DocumentTest : public testing::Test {
protected:
    void SetUp() override {
        AfxSetResources(fixture::Resources());
        ASSERT_TRUE(m_folder.isValid());
    }

    QString MakeFile(const QString& name, const QByteArray& content) const {
        QFile file(m_folder.filePath(name));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(content);
        return file.fileName();
    }

    static QByteArray ContentOf(const QString& path) {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
    }

    QTemporaryDir m_folder;
    BytesDocument m_document;
};

TEST_F(DocumentTest, AnOpenGivesSerializeTheFilesBytesWholeUpTo1MiB) {
    QByteArray bytes(static_cast<qsizetype>(CDocument::kMaxFileSize), '\0');
    for (qsizetype i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<char>(i * 7 % 256);
    const QString path = MakeFile("largest", bytes);
    m_document.SetModifiedFlag();
    ExpectNoModal([&] { EXPECT_TRUE(m_document.OnOpenDocument(path.toStdString())); });
    EXPECT_EQ(m_document.loaded, bytes);
    EXPECT_FALSE(m_document.IsModified());

    const QString larger = MakeFile("larger", bytes + "x");
    const auto seen =
        ExpectModal([&] { EXPECT_FALSE(m_document.OnOpenDocument(larger.toStdString())); });
    EXPECT_THAT(seen.text, HasSubstr("larger than 1048576 bytes"));
    EXPECT_EQ(m_document.loaded, bytes);
}

TEST_F(DocumentTest, AFaultOfSerializeFailsTheOpenWithItsReason) {
    const QString path = MakeFile("refused", "some bytes");
    m_document.SetModifiedFlag();
    m_document.fault = "Line 2: not what this document reads.";
    const auto seen =
        ExpectModal([&] { EXPECT_FALSE(m_document.OnOpenDocument(path.toStdString())); });
    EXPECT_EQ(seen.text,
              "Cannot open " + path.toStdString() + ": Line 2: not what this document reads.");
    EXPECT_TRUE(m_document.IsModified());
}

TEST_F(DocumentTest, ASaveWritesWhatSerializeStoresAndClearsTheChanges) {
    const QString path = MakeFile("saved", "old");
    m_document.toStore = QByteArray("new\0bytes", 9);
    m_document.SetModifiedFlag();
    ExpectNoModal([&] { EXPECT_TRUE(m_document.OnSaveDocument(path.toStdString())); });
    EXPECT_EQ(ContentOf(path), m_document.toStore);
    EXPECT_FALSE(m_document.IsModified());
}

// The new bytes have gone into the temporary file when the fault comes:
// the save is not committed.
TEST_F(DocumentTest, AFaultOfSerializeFailsTheSaveAndKeepsTheOldFile) {
    const QString path = MakeFile("kept", "old");
    m_document.toStore = "half of it";
    m_document.fault = "The readings cannot be written.";
    m_document.SetModifiedFlag();
    const auto seen =
        ExpectModal([&] { EXPECT_FALSE(m_document.OnSaveDocument(path.toStdString())); });
    EXPECT_EQ(seen.text, "Cannot save " + path.toStdString() + ": The readings cannot be written.");
    EXPECT_EQ(ContentOf(path), "old");
    EXPECT_THAT(QDir(m_folder.path()).entryList(QDir::Files), ElementsAre("kept"));
    EXPECT_TRUE(m_document.IsModified());
}

// A name the system cannot follow is refused as Open refuses it; the link
// stays a link.
TEST_F(DocumentTest, ASaveOntoALoopOfSymbolicLinksIsRefusedWithTheSystemsReason) {
    const QString loop = m_folder.filePath("loop");
    ASSERT_TRUE(QFile::link(loop, loop));
    m_document.toStore = "new";
    m_document.SetModifiedFlag();
    const auto seen =
        ExpectModal([&] { EXPECT_FALSE(m_document.OnSaveDocument(loop.toStdString())); });
    EXPECT_EQ(seen.text, "Cannot save " + loop.toStdString() + ": " + std::strerror(ELOOP) + ".");
    EXPECT_EQ(QFileInfo(loop).symLinkTarget(), loop);
    EXPECT_THAT(QDir(m_folder.path()).entryList(QDir::Files | QDir::System), ElementsAre("loop"));
    EXPECT_TRUE(m_document.IsModified());
}

}  // namespace
