#include "platform/ui/accelerator_loader.h"

#include <QAction>
#include <QKeySequence>
#include <QWidget>

#include "platform/core/qt_text.h"
#include "platform/core/resources.h"
#include "platform/ui/command_ui.h"

void LoadAccelerators(const AcceleratorTable& table, QWidget& window, CommandUI& commands) {
    for (const AcceleratorEntry& entry : table.entries) {
        const QString keys = ToQString(entry.keys);
        auto* action = new QAction(&window);
        action->setShortcut(QKeySequence::fromString(keys, QKeySequence::PortableText));
        action->setShortcutContext(Qt::WindowShortcut);
        window.addAction(action);
        commands.Add(action, entry.command);
    }
}
