// Files read to their end without waiting, on real files in a scratch folder:
// a file whole, also past the size first expected and across many reads; one
// byte over the limit refused, the limit itself kept; a pipe with no writer
// opened at once and its reading ended as soon as a read would wait, with
// what came so far; a read that fails says its errno; the progress callback
// told the bytes so far and able to stop the reading.

#include "base/read_without_waiting.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

using quil::OpenWithoutWaiting;
using quil::ReadEnd;
using quil::ReadToEnd;

class ReadWithoutWaiting : public testing::Test {
protected:
    void SetUp() override {
        char folder[] = "/tmp/quil-read-XXXXXX";
        ASSERT_NE(mkdtemp(folder), nullptr);
        m_folder = folder;
    }
    void TearDown() override {
        for (int fd : m_open) ::close(fd);
        std::filesystem::remove_all(m_folder);
    }

    std::string Write(const std::string& name, const std::string& bytes) {
        const std::string path = m_folder + "/" + name;
        std::ofstream(path, std::ios::binary) << bytes;
        return path;
    }

    int Open(const std::string& path) {
        const int fd = OpenWithoutWaiting(path);
        if (fd >= 0) m_open.push_back(fd);
        return fd;
    }

    std::string m_folder;
    std::vector<int> m_open;
};

TEST_F(ReadWithoutWaiting, ReadsAFileWholeWhateverSizeWasExpected) {
    std::string bytes(100000, '\0');
    for (std::size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<char>(i * 7);
    const std::string path = Write("data", bytes);
    for (const std::size_t expected :
         {std::size_t{0}, std::size_t{10}, bytes.size(), bytes.size() * 3}) {
        const int fd = Open(path);
        ASSERT_GE(fd, 0);
        const quil::ReadOutcome read = ReadToEnd(fd, expected, SIZE_MAX, 4096);
        EXPECT_EQ(read.end, ReadEnd::Complete) << expected;
        EXPECT_EQ(read.bytes, bytes) << expected;
    }
    const int fd = Open(Write("empty", ""));
    const quil::ReadOutcome empty = ReadToEnd(fd, 0, SIZE_MAX, 4096);
    EXPECT_EQ(empty.end, ReadEnd::Complete);
    EXPECT_EQ(empty.bytes, "");
}

TEST_F(ReadWithoutWaiting, KeepsTheLimitAndRefusesOneByteMore) {
    const std::string path = Write("data", std::string(1000, 'x'));
    // Expected sizes above, at and below the limit, so that both the first
    // guess and the growth of the buffer meet it.
    for (const std::size_t expected : {std::size_t{0}, std::size_t{999}, std::size_t{5000}}) {
        const quil::ReadOutcome kept = ReadToEnd(Open(path), expected, 1000, 64);
        EXPECT_EQ(kept.end, ReadEnd::Complete) << expected;
        EXPECT_EQ(kept.bytes.size(), 1000u) << expected;
        EXPECT_EQ(ReadToEnd(Open(path), expected, 999, 64).end, ReadEnd::TooLarge) << expected;
    }
}

TEST_F(ReadWithoutWaiting, EndsAtOnceOnAPipeStillBeingWrittenTo) {
    const std::string path = m_folder + "/pipe";
    ASSERT_EQ(mkfifo(path.c_str(), 0600), 0);
    // No writer yet: the open does not wait for one.
    const int reader = Open(path);
    ASSERT_GE(reader, 0);
    const int writer = ::open(path.c_str(), O_WRONLY | O_CLOEXEC);
    ASSERT_GE(writer, 0);
    m_open.push_back(writer);
    ASSERT_EQ(::write(writer, "part", 4), 4);
    const quil::ReadOutcome read = ReadToEnd(reader, 0, SIZE_MAX, 4096);
    EXPECT_EQ(read.end, ReadEnd::WouldWait);
    EXPECT_EQ(read.error, EAGAIN);
    EXPECT_EQ(read.bytes, "part");
}

TEST_F(ReadWithoutWaiting, SaysTheErrnoOfAFailedRead) {
    const int fd = Open(m_folder);
    ASSERT_GE(fd, 0);
    const quil::ReadOutcome read = ReadToEnd(fd, 0, SIZE_MAX, 4096);
    EXPECT_EQ(read.end, ReadEnd::Failed);
    EXPECT_EQ(read.error, EISDIR);
    EXPECT_EQ(OpenWithoutWaiting(m_folder + "/none"), -1);
    EXPECT_EQ(errno, ENOENT);
}

TEST_F(ReadWithoutWaiting, TellsItsProgressAndStopsWhenTold) {
    const std::string path = Write("data", std::string(10000, 'x'));
    std::vector<std::size_t> told;
    const quil::ReadOutcome whole =
        ReadToEnd(Open(path), 10000, SIZE_MAX, 4096, [&](std::size_t done) {
            told.push_back(done);
            return true;
        });
    EXPECT_EQ(whole.end, ReadEnd::Complete);
    EXPECT_EQ(told, (std::vector<std::size_t>{0, 4096, 8192, 10000}));

    const quil::ReadOutcome stopped =
        ReadToEnd(Open(path), 10000, SIZE_MAX, 4096, [](std::size_t done) { return done < 4096; });
    EXPECT_EQ(stopped.end, ReadEnd::Stopped);
    EXPECT_EQ(stopped.bytes.size(), 4096u);
}

}  // namespace
