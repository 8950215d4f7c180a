/*
 * Turns each entry of an accelerator table into a QAction on the window, its keys read as portable
 * text, and adds it to the CommandUI, which enables it and routes its command.
 */
#include "accelerator_loader.h"

#include <QAction>
#include <QKeySequence>
#include <QWidget>

#include "command_ui.h"
#include "resources.h"

void LoadAccelerators(const AcceleratorTable& table, QWidget& window, CommandUI& commands) {
    for (const AcceleratorEntry& entry : table.entries) {
        const QString keys =
            QString::fromUtf8(entry.keys.data(), static_cast<qsizetype>(entry.keys.size()));
        auto* action = new QAction(&window);
        action->setShortcut(QKeySequence::fromString(keys, QKeySequence::PortableText));
        action->setShortcutContext(Qt::WindowShortcut);
        window.addAction(action);
        commands.Add(action, entry.command);
    }
}
