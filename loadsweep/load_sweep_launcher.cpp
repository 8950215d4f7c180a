#include "loadsweep/load_sweep_launcher.h"

#include <QtGlobal>

namespace quil {

LoadSweepLauncher::LoadSweepLauncher()
    : m_window(QStringLiteral(QUIL_LOAD_SWEEP_MODULE), "quil_create_load_sweep_window",
               QT_TRANSLATE_NOOP("ModuleWindow", "The Load Sweep window cannot be opened: %1")) {}

}  // namespace quil
