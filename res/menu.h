#pragma once
// Menu 128: the main window's menu bar, File, Edit, View and Help, with the
// shortcut text of each accelerated item after a tab.

#include "platform/core/resources.h"

extern const MenuTemplate kMainMenu;
