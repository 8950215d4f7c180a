#pragma once

// RecentFileMenu: the recent-file entries of a menu. While the recent-file
// list is empty (or there is none) the menu shows its greyed placeholder;
// otherwise the entries ("&1 path", most recent first) stand in its place.
// The menu is refilled each time it is about to show, so it always shows the
// list as it is then.

#include <QObject>
#include <functional>
#include <vector>

class CRecentFileList;
class CommandUI;
class QAction;
class QMenu;

class RecentFileMenu : public QObject {
public:
    // Where the list is found each time the menu shows; it may give null.
    using ListSource = std::function<const CRecentFileList*()>;

    // Lives as long as `menu` (its parent); the entries route through `commands`.
    RecentFileMenu(QMenu& menu, QAction& placeholder, CommandUI& commands, ListSource list);

    void Update();

private:
    QMenu& m_menu;
    QAction& m_placeholder;
    CommandUI& m_commands;
    ListSource m_list;
    std::vector<QAction*> m_entries;
};
