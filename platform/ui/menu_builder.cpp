#include "platform/ui/menu_builder.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

#include "platform/core/command_strings.h"
#include "platform/core/qt_text.h"
#include "platform/core/resources.h"
#include "platform/core/standard_ids.h"
#include "platform/core/translation.h"
#include "platform/ui/command_ui.h"

namespace {

void AddItem(QMenu& menu, const MenuItemTemplate& item, CommandUI& commands,
             const RecentFileMenu::ListSource& recentFiles) {
    if (item.flags & MenuFlags::Separator || item.command == 0) {
        menu.addSeparator();
        return;
    }
    // QMenu shows the text after a tab as the item's shortcut text.
    QAction* action = menu.addAction(ToQString(AfxTranslate(TextContext::Menu, item.text)));
    action->setStatusTip(QString::fromStdString(AfxLoadPrompt(item.command)));
    if (item.command == ID_FILE_MRU_FILE1) {
        CommandUI::Tag(action, item.command);
        action->setEnabled(false);
        new RecentFileMenu(menu, *action, commands, recentFiles);
    } else if (item.flags & MenuFlags::Grayed) {
        CommandUI::Tag(action, item.command);
        action->setEnabled(false);
    } else {
        commands.Add(action, item.command);
    }
}

}  // namespace

void BuildMenuBar(const MenuTemplate& menu, QMenuBar& bar, CommandUI& commands,
                  RecentFileMenu::ListSource recentFiles) {
    for (const PopupTemplate& popup : menu.popups) {
        QMenu* qmenu = bar.addMenu(ToQString(AfxTranslate(TextContext::Menu, popup.text)));
        for (const MenuItemTemplate& item : popup.items)
            AddItem(*qmenu, item, commands, recentFiles);
    }
}
