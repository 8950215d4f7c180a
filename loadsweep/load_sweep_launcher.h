#pragma once

// The command that opens the Load Sweep window, which lives in a module of
// its own (lib/quil/modules/load-sweep.so) loaded the first time the window
// is asked for; there is one window, brought forward when asked for again.

#include "sweep/module_window.h"

namespace quil {

class LoadSweepLauncher {
public:
    LoadSweepLauncher();

    // Shows the window; F1 in it shows the help topic of helpContext.
    void Show(unsigned helpContext) { m_window.Show(helpContext); }

private:
    ModuleWindow m_window;
};

}  // namespace quil
