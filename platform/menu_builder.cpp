#include "menu_builder.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

#include "command_strings.h"
#include "command_ui.h"
#include "qt_text.h"
#include "recent_file_menu.h"
#include "resources.h"
#include "standard_ids.h"

namespace {

void AddItem(QMenu& menu, const MenuItemTemplate& item, CommandUI& commands) {
    if (item.flags & MenuFlags::Separator || item.command == 0) {
        menu.addSeparator();
        return;
    }
    // QMenu shows the text after a tab as the item's shortcut text.
    QAction* action = menu.addAction(ToQString(item.text));
    action->setStatusTip(QString::fromStdString(AfxLoadPrompt(item.command)));
    if (item.command == ID_FILE_MRU_FILE1) {
        CommandUI::Tag(action, item.command);
        action->setEnabled(false);
        new RecentFileMenu(menu, *action, commands);
    } else if (item.flags & MenuFlags::Grayed) {
        CommandUI::Tag(action, item.command);
        action->setEnabled(false);
    } else {
        commands.Add(action, item.command);
    }
}

}  // namespace

void BuildMenuBar(const MenuTemplate& menu, QMenuBar& bar, CommandUI& commands) {
    for (const PopupTemplate& popup : menu.popups) {
        QMenu* qmenu = bar.addMenu(ToQString(popup.text));
        for (const MenuItemTemplate& item : popup.items) AddItem(*qmenu, item, commands);
        // The states are brought up to date before the user sees them.
        QObject::connect(qmenu, &QMenu::aboutToShow, &commands, [&commands] { commands.Update(); });
    }
}
