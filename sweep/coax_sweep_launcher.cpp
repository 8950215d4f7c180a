#include "sweep/coax_sweep_launcher.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibrary>
#include <QPointer>
#include <QShortcut>
#include <QWidget>

#include "platform/core/translation.h"
#include "platform/help/help_engine.h"
#include "platform/ui/wnd.h"

namespace quil {
namespace {

// Where the module is looked for.
QString ModulePath() {
    return QDir::cleanPath(QCoreApplication::applicationDirPath() +
                           QStringLiteral("/../" QUIL_SWEEP_MODULE));
}

}  // namespace

struct CoaxSweepLauncher::Impl {
    using Create = QWidget* (*)(QWidget* parent);

    // Loads the module once; it stays loaded, since windows and work made by
    // its code may outlive any one window.
    bool Load() {
        if (create) return true;
        library.setFileName(ModulePath());
        if (!library.load()) {
            error = library.errorString();
            return false;
        }
        create = reinterpret_cast<Create>(library.resolve("quil_create_coax_sweep_window"));
        if (!create) error = library.errorString();
        return create != nullptr;
    }

    QLibrary library;
    Create create = nullptr;
    QString error;
    QPointer<QWidget> window;
};

CoaxSweepLauncher::CoaxSweepLauncher() : m(std::make_unique<Impl>()) {}

CoaxSweepLauncher::~CoaxSweepLauncher() = default;

void CoaxSweepLauncher::Show(unsigned helpContext) {
    if (!m->window) {
        if (!m->Load()) {
            AfxMessageBox(AfxFormatText(AfxTranslate("CoaxSweepLauncher",
                                                     "The Coax Sweep window cannot be opened: %1"),
                                        {m->error.toStdString()}),
                          MB_OK | MB_ICONWARNING);
            return;
        }
        CWnd* main = AfxGetMainWnd();
        m->window = m->create(main ? main->GetWidget() : nullptr);
        auto* help = new QShortcut(QKeySequence::HelpContents, m->window);
        QObject::connect(help, &QShortcut::activated,
                         [helpContext] { AfxShowHelp(AfxGetHelpTopic(helpContext)); });
    }
    m->window->show();
    m->window->raise();
    m->window->activateWindow();
}

}  // namespace quil
