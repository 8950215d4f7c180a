#include "res/menu.h"

#include <QtGlobal>

#include "res/resource.h"

namespace {

constexpr MenuItemTemplate kSeparator{"", 0, MenuFlags::Separator};

constinit const MenuItemTemplate kFileItems[] = {
    {QT_TRANSLATE_NOOP("Menu", "CoaxZ"), ID_FILE_COAXZ},
    {QT_TRANSLATE_NOOP("Menu", "Coax S&weep..."), ID_FILE_COAX_SWEEP},
    {QT_TRANSLATE_NOOP("Menu", "Load Sw&eep..."), ID_FILE_LOAD_SWEEP},
    {QT_TRANSLATE_NOOP("Menu", "&New\tCtrl+N"), ID_FILE_NEW},
    {QT_TRANSLATE_NOOP("Menu", "&Open...\tCtrl+O"), ID_FILE_OPEN},
    {QT_TRANSLATE_NOOP("Menu", "&Save\tCtrl+S"), ID_FILE_SAVE},
    {QT_TRANSLATE_NOOP("Menu", "Save &As..."), ID_FILE_SAVE_AS},
    kSeparator,
    // Stands in for the recent-file list while the list is empty.
    {QT_TRANSLATE_NOOP("Menu", "Recent File"), ID_FILE_MRU_FILE1, MenuFlags::Grayed},
    kSeparator,
    {QT_TRANSLATE_NOOP("Menu", "E&xit"), ID_APP_EXIT},
};

constinit const MenuItemTemplate kEditItems[] = {
    {QT_TRANSLATE_NOOP("Menu", "&Undo\tCtrl+Z"), ID_EDIT_UNDO},
    kSeparator,
    // The clipboard commands.
    {QT_TRANSLATE_NOOP("Menu", "Cu&t\tCtrl+X"), ID_EDIT_CUT},
    {QT_TRANSLATE_NOOP("Menu", "&Copy\tCtrl+C"), ID_EDIT_COPY},
    {QT_TRANSLATE_NOOP("Menu", "&Paste\tCtrl+V"), ID_EDIT_PASTE},
};

constinit const MenuItemTemplate kViewItems[] = {
    {QT_TRANSLATE_NOOP("Menu", "&Toolbar"), ID_VIEW_TOOLBAR},
    {QT_TRANSLATE_NOOP("Menu", "&Status Bar"), ID_VIEW_STATUS_BAR},
};

constinit const MenuItemTemplate kHelpItems[] = {
    {QT_TRANSLATE_NOOP("Menu", "&Help Topics"), ID_HELP_FINDER},
    kSeparator,
    {QT_TRANSLATE_NOOP("Menu", "&About Quil..."), ID_APP_ABOUT},
};

constinit const PopupTemplate kPopups[] = {
    {QT_TRANSLATE_NOOP("Menu", "&File"), kFileItems},
    {QT_TRANSLATE_NOOP("Menu", "&Edit"), kEditItems},
    {QT_TRANSLATE_NOOP("Menu", "&View"), kViewItems},
    {QT_TRANSLATE_NOOP("Menu", "&Help"), kHelpItems},
};

}  // namespace

constinit const MenuTemplate kMainMenu{IDR_MAINFRAME, kPopups};
