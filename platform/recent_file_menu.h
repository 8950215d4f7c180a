#pragma once
// RecentFileMenu: the recent-file entries of a menu. While the application's
// recent-file list is empty the menu shows its greyed placeholder; otherwise
// the entries ("&1 path", most recent first) stand in its place. The menu is
// refilled each time it is about to show, so it always shows the list as it
// is then.

#include <QObject>
#include <vector>

class CommandUI;
class QAction;
class QMenu;

class RecentFileMenu : public QObject {
public:
    // Lives as long as `menu` (its parent); the entries route through `commands`.
    RecentFileMenu(QMenu& menu, QAction& placeholder, CommandUI& commands);

    void Update();

private:
    QMenu& m_menu;
    QAction& m_placeholder;
    CommandUI& m_commands;
    std::vector<QAction*> m_entries;
};
