#include "loadsweep/load_sweep_launcher.h"

namespace quil {

LoadSweepLauncher::LoadSweepLauncher()
    : m_window(QStringLiteral(QUIL_LOAD_SWEEP_MODULE), "quil_create_load_sweep_window",
               QStringLiteral("Load Sweep")) {}

}  // namespace quil
