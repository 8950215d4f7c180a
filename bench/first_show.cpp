// first_show PROGRAM [ARGS...]: starts a windowed program on the X display and
// prints, on one line, the milliseconds from its start to the mapping of its
// first top-level window, and its peak resident memory in KiB. bench/startup
// runs it for quil and for the bare window.
//
// The program is watched from outside, with no hook in it: this process asks
// the server for the map events of every child of the root window before it
// forks, so the time is taken when the server maps the window, not at the next
// turn of a polling loop. Once the program has shown its window and gone idle,
// it is asked to close as a window manager would (WM_DELETE_WINDOW), and its
// peak memory is the maximum resident set size that wait4 reports, the figure
// GNU time prints for %M.

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <poll.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <thread>

namespace {

using Clock = std::chrono::steady_clock;
using std::chrono::milliseconds;

constexpr auto kShowTimeout = std::chrono::seconds(30);
constexpr auto kSettleTimeout = std::chrono::seconds(5);
constexpr auto kExitTimeout = std::chrono::seconds(10);

// The process id that a window's _NET_WM_PID names, if any.
std::optional<pid_t> WindowPid(Display* display, Window window, Atom netWmPid) {
    Atom type = None;
    int format = 0;
    unsigned long count = 0;
    unsigned long remaining = 0;
    unsigned char* data = nullptr;
    std::optional<pid_t> pid;
    if (XGetWindowProperty(display, window, netWmPid, 0, 1, False, XA_CARDINAL, &type, &format,
                           &count, &remaining, &data) == Success &&
        data && type == XA_CARDINAL && format == 32 && count == 1) {
        pid = static_cast<pid_t>(*reinterpret_cast<unsigned long*>(data));
    }
    if (data) XFree(data);
    return pid;
}

// User and system CPU time of a process in clock ticks, from /proc.
long CpuTicks(pid_t pid) {
    std::ifstream file("/proc/" + std::to_string(pid) + "/stat");
    std::string stat((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    // The command name in parentheses may hold blanks; the fields after it do not.
    const auto close = stat.rfind(')');
    if (close == std::string::npos) return -1;
    std::istringstream fields(stat.substr(close + 2));
    std::string field;
    long utime = 0;
    long stime = 0;
    // Fields 3 to 13 come before utime (14) and stime (15).
    for (int i = 3; i <= 13; ++i) fields >> field;
    fields >> utime >> stime;
    return fields ? utime + stime : -1;
}

// Waits until the process has used no CPU for 300 ms, so that its first paint
// is over and counts towards its peak memory; gives up after kSettleTimeout.
void WaitIdle(pid_t pid) {
    const auto deadline = Clock::now() + kSettleTimeout;
    long last = CpuTicks(pid);
    int quiet = 0;
    while (quiet < 3 && Clock::now() < deadline) {
        std::this_thread::sleep_for(milliseconds(100));
        const long now = CpuTicks(pid);
        quiet = now == last ? quiet + 1 : 0;
        last = now;
    }
}

void AskToClose(Display* display, Window window) {
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = static_cast<long>(XInternAtom(display, "WM_DELETE_WINDOW", False));
    event.xclient.data.l[1] = CurrentTime;
    XSendEvent(display, window, False, NoEventMask, &event);
    XFlush(display);
}

// Reaps the process, waiting up to `timeout` (then killing it). Returns false
// when it had to be killed.
bool Reap(pid_t pid, Clock::duration timeout, int& status, rusage& usage) {
    const auto deadline = Clock::now() + timeout;
    while (Clock::now() < deadline) {
        if (wait4(pid, &status, WNOHANG, &usage) == pid) return true;
        std::this_thread::sleep_for(milliseconds(10));
    }
    kill(pid, SIGKILL);
    wait4(pid, &status, 0, &usage);
    return false;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: first_show PROGRAM [ARGS...]\n");
        return 2;
    }
    Display* display = XOpenDisplay(nullptr);
    if (!display) {
        std::fprintf(stderr, "first_show: cannot open the display\n");
        return 2;
    }
    const Window root = DefaultRootWindow(display);
    const Atom netWmPid = XInternAtom(display, "_NET_WM_PID", False);
    XSelectInput(display, root, SubstructureNotifyMask);
    XSync(display, False);

    const auto start = Clock::now();
    const pid_t pid = fork();
    if (pid < 0) {
        std::perror("first_show: fork");
        return 2;
    }
    if (pid == 0) {
        // The program's own output must not mix with the figures on stdout.
        dup2(STDERR_FILENO, STDOUT_FILENO);
        close(ConnectionNumber(display));
        execvp(argv[1], argv + 1);
        std::perror("first_show: exec");
        _exit(127);
    }

    std::optional<Window> shown;
    Clock::time_point shownAt;
    int status = 0;
    rusage usage{};
    const auto deadline = Clock::now() + kShowTimeout;
    while (!shown && Clock::now() < deadline) {
        while (!shown && XPending(display) > 0) {
            XEvent event;
            XNextEvent(display, &event);
            if (event.type == MapNotify && !event.xmap.override_redirect &&
                WindowPid(display, event.xmap.window, netWmPid) == pid) {
                shownAt = Clock::now();
                shown = event.xmap.window;
            }
        }
        if (shown) break;
        if (wait4(pid, &status, WNOHANG, &usage) == pid) {
            std::fprintf(stderr, "first_show: %s ended before showing a window\n", argv[1]);
            return 1;
        }
        pollfd connection{ConnectionNumber(display), POLLIN, 0};
        poll(&connection, 1, 50);
    }
    if (!shown) {
        std::fprintf(stderr, "first_show: %s showed no window in %lld s\n", argv[1],
                     static_cast<long long>(kShowTimeout.count()));
        Reap(pid, Clock::duration::zero(), status, usage);
        return 1;
    }

    WaitIdle(pid);
    AskToClose(display, *shown);
    const bool closed = Reap(pid, kExitTimeout, status, usage);
    XCloseDisplay(display);
    if (!closed || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        std::fprintf(stderr, "first_show: %s did not close cleanly when asked\n", argv[1]);
        return 1;
    }
    const double ms = std::chrono::duration<double, std::milli>(shownAt - start).count();
    std::printf("%.1f %ld\n", ms, usage.ru_maxrss);
    return 0;
}
