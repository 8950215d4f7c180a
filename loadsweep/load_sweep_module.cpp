// The Load Sweep window as a module of its own, which the program loads the
// first time the window is asked for, so that Qt Charts and the window's code
// take no part in its start-up. The one entry point makes the window.

#include <QWidget>

#include "loadsweep/load_sweep_window.h"

namespace quil {

extern "C" Q_DECL_EXPORT QWidget* quil_create_load_sweep_window(QWidget* parent) {
    return new LoadSweepWindow(parent);
}

}  // namespace quil
