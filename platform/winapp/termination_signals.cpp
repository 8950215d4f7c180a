#include "platform/winapp/termination_signals.h"

#include <signal.h>
#include <sys/socket.h>
#include <unistd.h>
#include <QSocketNotifier>

#include <array>
#include <cerrno>
#include <utility>

namespace {

constexpr std::array kSignals{SIGTERM, SIGHUP};

// The end the handler writes to; -1 while no object is there.
volatile sig_atomic_t g_writeEnd = -1;

void WriteSignal(int signal) {
    const int savedErrno = errno;
    const unsigned char number = static_cast<unsigned char>(signal);
    // Non-blocking: with the pair full, the loop has a signal to read already.
    [[maybe_unused]] const ssize_t written = ::write(g_writeEnd, &number, 1);
    errno = savedErrno;
}

}  // namespace

struct TerminationSignals::Impl {
    std::function<void(int)> onSignal;
    int ends[2] = {-1, -1};
    std::unique_ptr<QSocketNotifier> notifier;
    std::array<struct sigaction, kSignals.size()> previous{};
    std::array<bool, kSignals.size()> installed{};
};

TerminationSignals::TerminationSignals(std::function<void(int signal)> onSignal)
    : m_impl(std::make_unique<Impl>()) {
    m_impl->onSignal = std::move(onSignal);
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0, m_impl->ends) != 0) {
        m_impl->ends[0] = m_impl->ends[1] = -1;
        return;
    }
    g_writeEnd = m_impl->ends[1];
    m_impl->notifier = std::make_unique<QSocketNotifier>(m_impl->ends[0], QSocketNotifier::Read);
    QObject::connect(m_impl->notifier.get(), &QSocketNotifier::activated, [impl = m_impl.get()] {
        unsigned char number = 0;
        while (::read(impl->ends[0], &number, 1) == 1) impl->onSignal(number);
    });

    struct sigaction action {};
    action.sa_handler = WriteSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (std::size_t i = 0; i < kSignals.size(); ++i) {
        struct sigaction& previous = m_impl->previous[i];
        if (::sigaction(kSignals[i], nullptr, &previous) != 0 || previous.sa_handler == SIG_IGN)
            continue;
        m_impl->installed[i] = ::sigaction(kSignals[i], &action, nullptr) == 0;
    }
}

TerminationSignals::~TerminationSignals() {
    for (std::size_t i = 0; i < kSignals.size(); ++i) {
        if (m_impl->installed[i]) ::sigaction(kSignals[i], &m_impl->previous[i], nullptr);
    }
    if (m_impl->ends[0] < 0) return;
    g_writeEnd = -1;
    m_impl->notifier.reset();
    ::close(m_impl->ends[0]);
    ::close(m_impl->ends[1]);
}
