// session_manager COMMAND [ARGS...]: a desktop session of one program, as an
// X11 session manager ends it at log-out. It runs COMMAND with
// SESSION_MANAGER naming this manager; once the program registers, asks it to
// save itself for a shutdown without interaction, and prints "saved" on
// standard output when it has. A line (or the end) on standard input then
// tells the program to die; "exit STATUS" follows when it has ended, with the
// status as the shell gives it. Every wait is bounded (20 s): a program that
// does not answer is killed, and the manager ends with status 1.

#include <X11/ICE/ICElib.h>
#include <X11/SM/SMlib.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

constexpr auto kPatience = std::chrono::seconds(20);

struct Session {
    SmsConn client = nullptr;
    IceConn closing = nullptr;  // the client's, once it has said goodbye
    bool registered = false;
    bool saved = false;
    bool closed = false;
};

Session g_session;

Status RegisterClient(SmsConn conn, SmPointer, char* previousId) {
    std::free(previousId);
    char* id = SmsGenerateClientID(conn);
    const Status accepted = SmsRegisterClientReply(conn, id);
    std::free(id);
    g_session.registered = true;
    return accepted;
}

void InteractRequest(SmsConn conn, SmPointer, int) { SmsInteract(conn); }

void InteractDone(SmsConn, SmPointer, Bool) {}

void SaveYourselfRequest(SmsConn, SmPointer, int, Bool, int, Bool, Bool) {}

void SaveYourselfPhase2Request(SmsConn conn, SmPointer) { SmsSaveYourselfPhase2(conn); }

void SaveYourselfDone(SmsConn, SmPointer, Bool) { g_session.saved = true; }

// The connection itself is closed once its messages are processed.
void CloseConnection(SmsConn conn, SmPointer, int count, char** reasons) {
    SmFreeReasons(count, reasons);
    g_session.closing = SmsGetIceConnection(conn);
    SmsCleanUp(conn);
    g_session.client = nullptr;
    g_session.closed = true;
}

void SetProperties(SmsConn, SmPointer, int count, SmProp** properties) {
    for (int i = 0; i < count; ++i) SmFreeProperty(properties[i]);
    std::free(properties);
}

void DeleteProperties(SmsConn, SmPointer, int count, char** names) {
    for (int i = 0; i < count; ++i) std::free(names[i]);
    std::free(names);
}

void GetProperties(SmsConn conn, SmPointer) { SmsReturnProperties(conn, 0, nullptr); }

Status NewClient(SmsConn conn, SmPointer, unsigned long* mask, SmsCallbacks* callbacks, char**) {
    g_session.client = conn;
    callbacks->register_client = {RegisterClient, nullptr};
    callbacks->interact_request = {InteractRequest, nullptr};
    callbacks->interact_done = {InteractDone, nullptr};
    callbacks->save_yourself_request = {SaveYourselfRequest, nullptr};
    callbacks->save_yourself_phase2_request = {SaveYourselfPhase2Request, nullptr};
    callbacks->save_yourself_done = {SaveYourselfDone, nullptr};
    callbacks->close_connection = {CloseConnection, nullptr};
    callbacks->set_properties = {SetProperties, nullptr};
    callbacks->delete_properties = {DeleteProperties, nullptr};
    callbacks->get_properties = {GetProperties, nullptr};
    *mask = SmsRegisterClientProcMask | SmsInteractRequestProcMask | SmsInteractDoneProcMask |
            SmsSaveYourselfRequestProcMask | SmsSaveYourselfP2RequestProcMask |
            SmsSaveYourselfDoneProcMask | SmsCloseConnectionProcMask | SmsSetPropertiesProcMask |
            SmsDeletePropertiesProcMask | SmsGetPropertiesProcMask;
    return 1;
}

// Anyone on this machine may connect: the test's program has no ICE cookie.
Bool AnyHost(char*) { return True; }

struct Listener {
    int count = 0;
    IceListenObj* objects = nullptr;
    std::vector<IceConn> connections;

    // Waits up to 100 ms for anything to read, then processes the messages
    // that came and accepts new connections. False when the wait failed.
    bool Step() {
        std::vector<pollfd> fds;
        for (int i = 0; i < count; ++i)
            fds.push_back({IceGetListenConnectionNumber(objects[i]), POLLIN, 0});
        for (IceConn conn : connections) fds.push_back({IceConnectionNumber(conn), POLLIN, 0});
        if (::poll(fds.data(), fds.size(), 100) < 0) return false;
        std::vector<IceConn> open;
        for (std::size_t i = 0; i < connections.size(); ++i) {
            IceConn conn = connections[i];
            if (fds[count + i].revents & (POLLIN | POLLHUP | POLLERR)) {
                const bool broken =
                    IceProcessMessages(conn, nullptr, nullptr) != IceProcessMessagesSuccess ||
                    IceConnectionStatus(conn) == IceConnectRejected;
                if (broken && g_session.client && SmsGetIceConnection(g_session.client) == conn) {
                    SmsCleanUp(g_session.client);
                    g_session.client = nullptr;
                    g_session.closed = true;
                }
                if (broken || conn == g_session.closing) {
                    if (conn == g_session.closing) g_session.closing = nullptr;
                    IceSetShutdownNegotiation(conn, False);
                    IceCloseConnection(conn);
                    continue;
                }
            }
            open.push_back(conn);
        }
        for (int i = 0; i < count; ++i) {
            if (!(fds[i].revents & POLLIN)) continue;
            IceAcceptStatus status;
            if (IceConn conn = IceAcceptConnection(objects[i], &status)) open.push_back(conn);
        }
        connections = open;
        return true;
    }

    // Steps until `done` or the patience runs out; false then.
    template <class Done>
    bool Until(Done done) {
        const auto deadline = std::chrono::steady_clock::now() + kPatience;
        while (!done()) {
            if (std::chrono::steady_clock::now() > deadline || !Step()) return false;
        }
        return true;
    }
};

int GiveUp(pid_t child, const char* what) {
    std::fprintf(stderr, "session_manager: %s\n", what);
    if (child > 0) {
        ::kill(child, SIGKILL);
        ::waitpid(child, nullptr, 0);
    }
    return 1;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: session_manager COMMAND [ARGS...]\n");
        return 2;
    }
    char error[256] = "";
    if (!SmsInitialize("quil-tests", "1.0", NewClient, nullptr, AnyHost, sizeof error, error))
        return GiveUp(0, error);
    Listener listener;
    if (!IceListenForConnections(&listener.count, &listener.objects, sizeof error, error))
        return GiveUp(0, error);
    for (int i = 0; i < listener.count; ++i) IceSetHostBasedAuthProc(listener.objects[i], AnyHost);
    char* address = IceComposeNetworkIdList(listener.count, listener.objects);
    const std::string sessionManager = address;
    std::free(address);

    const pid_t child = ::fork();
    if (child < 0) return GiveUp(0, "cannot start the command");
    if (child == 0) {
        ::setenv("SESSION_MANAGER", sessionManager.c_str(), 1);
        ::execvp(argv[1], argv + 1);
        std::perror(argv[1]);
        std::_Exit(127);
    }

    if (!listener.Until([] { return g_session.registered; }))
        return GiveUp(child, "the program did not register with the session");
    SmsSaveYourself(g_session.client, SmSaveBoth, True, SmInteractStyleNone, False);
    if (!listener.Until([] { return g_session.saved || g_session.closed; }) || !g_session.saved)
        return GiveUp(child, "the program did not save itself");
    std::printf("saved\n");
    std::fflush(stdout);

    // Whatever the line says, or none: the session is over.
    std::getchar();
    if (g_session.client) SmsDie(g_session.client);
    int status = 0;
    const bool ended = listener.Until([&] { return ::waitpid(child, &status, WNOHANG) == child; });
    if (!ended) return GiveUp(child, "the program did not end when told to die");
    std::printf("exit %d\n", WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status));
    for (IceConn conn : listener.connections) {
        IceSetShutdownNegotiation(conn, False);
        IceCloseConnection(conn);
    }
    IceFreeListenObjs(listener.count, listener.objects);
    return 0;
}
