#include "sweep/coax_sweep_launcher.h"

#include "sweep/module_window.h"

namespace quil {

struct CoaxSweepLauncher::Impl {
    ModuleWindow window{QStringLiteral(QUIL_SWEEP_MODULE), "quil_create_coax_sweep_window",
                        QStringLiteral("Coax Sweep")};
};

CoaxSweepLauncher::CoaxSweepLauncher() : m(std::make_unique<Impl>()) {}

CoaxSweepLauncher::~CoaxSweepLauncher() = default;

void CoaxSweepLauncher::Show(unsigned helpContext) { m->window.Show(helpContext); }

}  // namespace quil
