#pragma once

// The command that opens the Coax Sweep window. The window and Qt Charts live
// in a module of their own (lib/quil/modules/coax-sweep.so beside the program's bin/
// folder, in the build tree too), loaded the first time the window is asked
// for, so that the program's start-up time and memory carry neither. There
// is one window, a child window of the main window: it is brought forward
// when asked for again, closes with the main window, and closing it leaves
// the program running.

#include <memory>

namespace quil {

class CoaxSweepLauncher {
public:
    CoaxSweepLauncher();
    ~CoaxSweepLauncher();
    CoaxSweepLauncher(const CoaxSweepLauncher&) = delete;
    CoaxSweepLauncher& operator=(const CoaxSweepLauncher&) = delete;

    // Shows the window and brings it forward, making it first when there is
    // none; F1 in it shows the help topic of helpContext. A module that
    // cannot be loaded is said in a message box.
    void Show(unsigned helpContext);

private:
    struct Impl;
    std::unique_ptr<Impl> m;
};

}  // namespace quil
