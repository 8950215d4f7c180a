// ReadTouchstoneFile on real paths in a scratch folder: a file is read as its
// text, telling its progress and stopping when told; a huge file is refused
// at once; and a missing file, a folder, a device and a pipe nobody writes
// into are refused at once with the reason.

#include "touchstone/touchstone.h"

#include <fcntl.h>
#include <sys/fsuid.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <future>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace {

using quil::ReadTouchstoneFile;
using quil::TouchstoneResult;

class TouchstoneFile : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "touchstone-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        m_folder = pattern;
    }
    void TearDown() override { std::filesystem::remove_all(m_folder); }

    std::string Write(const std::string& name, const std::string& text) {
        const std::string path = (m_folder / name).string();
        std::ofstream(path, std::ios::binary) << text;
        return path;
    }

    std::filesystem::path m_folder;
};

TEST_F(TouchstoneFile, ReadsAFileAndNamesItsPathInARefusal) {
    const TouchstoneResult read =
        ReadTouchstoneFile(Write("load.s1p", "# MHz Z RI\r\n7.15 1 -0.5\r\n"));
    ASSERT_EQ(read.error.English(), "");
    ASSERT_EQ(read.sweep.frequencyHz.size(), 1u);
    EXPECT_EQ(read.sweep.frequencyHz[0], 7.15e6);
    EXPECT_EQ(read.sweep.impedance[0], quil::Impedance(50, -25));

    const std::string bad = Write("bad.s1p", "# MHz Z RI\n7.15 1 x\n");
    EXPECT_EQ(ReadTouchstoneFile(bad).error.English(), bad + ":2: \"x\" is not a number");
    const std::string empty = Write("empty.s1p", "");
    EXPECT_EQ(ReadTouchstoneFile(empty).error.English(), empty + ": no data");
}

// A file of some 3.6 MB: progress climbs from 0 to 1, told at least once a
// megabyte, and the sweep is the one read without it. A progress that says
// stop, while the bytes are read or while they are parsed, ends the read.
TEST_F(TouchstoneFile, TellsItsProgressAndStopsWhenTold) {
    std::string text = "# MHz Z RI R 50\n";
    for (int i = 0; i < 200'000; ++i) {
        text += std::to_string(1 + i * 0.001) + " 1 -0.5\n";
    }
    const std::string path = Write("long.s1p", text);
    std::vector<double> told;
    const TouchstoneResult read = ReadTouchstoneFile(path, [&told](double done) {
        told.push_back(done);
        return true;
    });
    ASSERT_EQ(read.error.English(), "");
    EXPECT_EQ(read.sweep.frequencyHz, ReadTouchstoneFile(path).sweep.frequencyHz);
    ASSERT_GE(told.size(), text.size() / (1 << 20));
    EXPECT_EQ(told.front(), 0);
    EXPECT_EQ(told.back(), 1);
    EXPECT_TRUE(std::is_sorted(told.begin(), told.end()));

    for (const double stopAt : {0.1, 0.5}) {
        SCOPED_TRACE(stopAt);
        double last = 0;
        const TouchstoneResult stopped = ReadTouchstoneFile(path, [&](double done) {
            last = done;
            return done < stopAt;
        });
        EXPECT_EQ(stopped.error.English(), path + ": reading stopped");
        EXPECT_TRUE(stopped.sweep.frequencyHz.empty());
        EXPECT_LT(last, 1);
    }
}

TEST_F(TouchstoneFile, RefusesWhatIsNoReadableFileWithTheReason) {
    const std::string missing = (m_folder / "missing.s1p").string();
    EXPECT_EQ(ReadTouchstoneFile(missing).error.English(),
              missing + ": cannot open: No such file or directory");
    EXPECT_EQ(ReadTouchstoneFile(m_folder.string()).error.English(),
              m_folder.string() + ": cannot read: Is a directory");
    EXPECT_EQ(ReadTouchstoneFile("/dev/zero").error.English(),
              "/dev/zero: cannot read: not a regular file");
}

// Sparse files of a terabyte, more than any memory: the first lines refuse
// one at once where they can, and the size the rest.
TEST_F(TouchstoneFile, RefusesAHugeFileAtOnce) {
    constexpr off_t kTerabyte = off_t{1} << 40;
    const std::string zeros = Write("zeros.s1p", "");
    if (truncate(zeros.c_str(), kTerabyte) != 0) GTEST_SKIP() << "no sparse file of 1 TiB here";
    EXPECT_EQ(ReadTouchstoneFile(zeros).error.English(), zeros + ":1: data before the option line");
    const std::string bad = Write("bad.s1p", "\xef\xbb\xbf! a header\n# MHz S RI\n1 0.5 x\n");
    ASSERT_EQ(truncate(bad.c_str(), kTerabyte), 0);
    EXPECT_EQ(ReadTouchstoneFile(bad).error.English(), bad + ":3: \"x\" is not a number");
    const std::string ports = Write("ports.s2p", "# MHz S RI\n");
    ASSERT_EQ(truncate(ports.c_str(), kTerabyte), 0);
    EXPECT_EQ(ReadTouchstoneFile(ports, {}, 3).error.English(),
              ports + ": a file of 2 ports (by its name) has no port 3");
    const std::string headed = Write("headed.s1p", "! a header\n# MHz S RI\n1 0.5 0\n");
    ASSERT_EQ(truncate(headed.c_str(), kTerabyte), 0);
    const TouchstoneResult read = ReadTouchstoneFile(headed);
    EXPECT_EQ(read.error.English(), headed + ": cannot read: too large to hold in memory");
    EXPECT_TRUE(read.sweep.frequencyHz.empty());
}

// A file larger than the first part read on its own is read whole, and
// refused where its first lines cannot tell.
TEST_F(TouchstoneFile, ReadsALargeFileWholeBeyondItsFirstLines) {
    std::string text = "# Hz Z RI R 50\n";
    std::size_t points = 0;
    while (text.size() < (std::size_t{17} << 20)) {
        text += std::to_string(++points) + " 1 -0.5\n";
    }
    const TouchstoneResult read = ReadTouchstoneFile(Write("large.s1p", text));
    ASSERT_EQ(read.error.English(), "");
    EXPECT_EQ(read.sweep.frequencyHz.size(), points);
    EXPECT_EQ(read.sweep.impedance.back(), quil::Impedance(50, -25));
    const std::string bad = Write("large-bad.s1p", text + "0 1 0\n");
    EXPECT_EQ(ReadTouchstoneFile(bad).error.English(),
              bad + ":" + std::to_string(points + 2) +
                  ": frequencies must increase: \"0\" follows \"" + std::to_string(points) + "\"");
}

// Root passes every permission check, so under root the thread checks files
// as the user nobody while this lives; the scratch folder is open to all.
class AsOrdinaryUser {
public:
    AsOrdinaryUser() {
        if (geteuid() != 0) return;
        m_previous = static_cast<uid_t>(setfsuid(kNobody));
        // setfsuid answers with the previous user; an invalid one changes nothing.
        m_switched = static_cast<uid_t>(setfsuid(static_cast<uid_t>(-1))) == kNobody;
    }
    ~AsOrdinaryUser() {
        if (m_switched) setfsuid(m_previous);
    }
    AsOrdinaryUser(const AsOrdinaryUser&) = delete;
    AsOrdinaryUser& operator=(const AsOrdinaryUser&) = delete;

    bool ChecksPermissions() const { return geteuid() != 0 || m_switched; }

private:
    static constexpr uid_t kNobody = 65534;
    uid_t m_previous = 0;
    bool m_switched = false;
};

TEST_F(TouchstoneFile, RefusesAFileItMayNotRead) {
    const std::string locked = Write("locked.s1p", "# RI\n1 0.5 0\n");
    ASSERT_EQ(chmod(m_folder.c_str(), 0755), 0);
    ASSERT_EQ(chmod(locked.c_str(), 0), 0);
    const AsOrdinaryUser ordinary;
    if (!ordinary.ChecksPermissions()) GTEST_SKIP() << "root, and the file-system user stays root";
    EXPECT_EQ(ReadTouchstoneFile(locked).error.English(),
              locked + ": cannot open: Permission denied");
}

// A reader that waited for a writer would hang; after a generous bound the
// test opens the writing end itself, which lets such a reader go, and fails.
TEST_F(TouchstoneFile, RefusesAPipeWithoutWaitingForAWriter) {
    const std::string fifo = (m_folder / "pipe.s1p").string();
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    auto reading = std::async(std::launch::async, [&] { return ReadTouchstoneFile(fifo); });
    if (reading.wait_for(std::chrono::seconds(20)) != std::future_status::ready) {
        ADD_FAILURE() << "ReadTouchstoneFile waited for a writer of the pipe";
        const int writer = open(fifo.c_str(), O_WRONLY | O_NONBLOCK);
        if (writer >= 0) close(writer);
    }
    EXPECT_EQ(reading.get().error.English(), fifo + ": cannot read: not a regular file");
}

}  // namespace
