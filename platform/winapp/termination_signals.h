#pragma once

// TerminationSignals: SIGTERM and SIGHUP, which would end the program on the
// spot, turned into a call on the event loop. The handler only writes the
// signal's number into a socket pair, whose other end wakes the loop; the
// call then runs as any event does. A signal the program was started with
// ignored (as nohup starts it) stays ignored; where no socket pair can be
// made, both signals act as they did. The handlers that were there come back
// when the object goes. One object at a time.

#include <functional>
#include <memory>

class TerminationSignals {
public:
    explicit TerminationSignals(std::function<void(int signal)> onSignal);
    ~TerminationSignals();
    TerminationSignals(const TerminationSignals&) = delete;
    TerminationSignals& operator=(const TerminationSignals&) = delete;

private:
    struct Impl;
    std::unique_ptr<Impl> m_impl;
};
