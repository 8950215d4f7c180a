#pragma once

// Building a frame's menu bar from a menu template: one popup per template
// popup, "&" marking mnemonics and the text after a tab shown as the item's
// shortcut (the keys themselves belong to the accelerator table). Items with
// a command become command items with the command's prompt as status text;
// greyed items stay disabled, and the recent-file placeholder gives way to
// the entries of the recent-file list.

#include "platform/ui/recent_file_menu.h"

struct MenuTemplate;
class CommandUI;
class QMenuBar;

void BuildMenuBar(const MenuTemplate& menu, QMenuBar& bar, CommandUI& commands,
                  RecentFileMenu::ListSource recentFiles);
