#include "sweep/coax_sweep_launcher.h"

#include <QtGlobal>

#include "sweep/module_window.h"

namespace quil {

struct CoaxSweepLauncher::Impl {
    ModuleWindow window{
        QStringLiteral(QUIL_SWEEP_MODULE), "quil_create_coax_sweep_window",
        QT_TRANSLATE_NOOP("ModuleWindow", "The Coax Sweep window cannot be opened: %1")};
};

CoaxSweepLauncher::CoaxSweepLauncher() : m(std::make_unique<Impl>()) {}

CoaxSweepLauncher::~CoaxSweepLauncher() = default;

void CoaxSweepLauncher::Show(unsigned helpContext) { m->window.Show(helpContext); }

}  // namespace quil
