// SIGTERM and SIGHUP while TerminationSignals is there: each reaches the event
// loop with its number, after the handler has returned; one the process
// ignored stays ignored; and the handlers that were there come back.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <csignal>
#include <vector>

#include "platform/winapp/termination_signals.h"

using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

// Runs the event loop until `count` signals have come, or 10 s have passed.
void ProcessUntil(const std::vector<int>& seen, std::size_t count) {
    const QDeadlineTimer deadline(10000);
    while (seen.size() < count && !deadline.hasExpired()) {
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 100);
    }
}

volatile std::sig_atomic_t g_earlierHandlerCalls = 0;

void EarlierHandler(int) { g_earlierHandlerCalls = g_earlierHandlerCalls + 1; }

TEST(TerminationSignalsTest, EachSignalReachesTheEventLoopWithItsNumber) {
    std::vector<int> seen;
    const TerminationSignals handled([&](int signal) { seen.push_back(signal); });
    ASSERT_EQ(std::raise(SIGTERM), 0);
    ASSERT_EQ(std::raise(SIGHUP), 0);
    EXPECT_THAT(seen, IsEmpty()) << "called in the handler, not from the loop";
    ProcessUntil(seen, 2);
    EXPECT_THAT(seen, ElementsAre(SIGTERM, SIGHUP));
}

TEST(TerminationSignalsTest, AnIgnoredSignalStaysIgnoredAndTheEarlierHandlersComeBack) {
    std::signal(SIGHUP, SIG_IGN);
    std::signal(SIGTERM, EarlierHandler);
    g_earlierHandlerCalls = 0;
    std::vector<int> seen;
    {
        const TerminationSignals handled([&](int signal) { seen.push_back(signal); });
        ASSERT_EQ(std::raise(SIGHUP), 0);
        ASSERT_EQ(std::raise(SIGTERM), 0);
        ProcessUntil(seen, 1);
        // A second one would have come by now, had the ignored one come.
        QCoreApplication::processEvents(QEventLoop::AllEvents, 100);
    }
    EXPECT_THAT(seen, ElementsAre(SIGTERM));
    EXPECT_EQ(g_earlierHandlerCalls, 0);
    ASSERT_EQ(std::raise(SIGTERM), 0);
    EXPECT_EQ(g_earlierHandlerCalls, 1);
    EXPECT_EQ(std::signal(SIGHUP, SIG_DFL), SIG_IGN);
    std::signal(SIGTERM, SIG_DFL);
}

}  // namespace
