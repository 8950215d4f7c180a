#include "sweep/module_window.h"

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

struct ModuleWindow::Impl {
    using Create = QWidget* (*)(QWidget* parent);

    // Loads the module once; it stays loaded, since windows and work made by
    // its code may outlive any one window.
    bool Load() {
        if (create) return true;
        library.setFileName(QDir::cleanPath(QCoreApplication::applicationDirPath() +
                                            QStringLiteral("/../") + path));
        if (!library.load()) {
            error = library.errorString();
            return false;
        }
        create = reinterpret_cast<Create>(library.resolve(entry));
        if (!create) error = library.errorString();
        return create != nullptr;
    }

    QString path;
    const char* entry;
    const char* cannotOpen;
    QLibrary library;
    Create create = nullptr;
    QString error;
    QPointer<QWidget> window;
};

ModuleWindow::ModuleWindow(QString modulePath, const char* entry, const char* cannotOpen)
    : m(std::make_unique<Impl>()) {
    m->path = std::move(modulePath);
    m->entry = entry;
    m->cannotOpen = cannotOpen;
}

ModuleWindow::~ModuleWindow() = default;

void ModuleWindow::Show(unsigned helpContext) {
    if (!m->window) {
        if (!m->Load()) {
            AfxMessageBox(AfxFormatText(AfxTranslate("ModuleWindow", m->cannotOpen),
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
