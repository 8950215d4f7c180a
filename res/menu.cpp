#include "res/menu.h"

#include "res/resource.h"

namespace {

constexpr MenuItemTemplate kSeparator{"", 0, MenuFlags::Separator};

constinit const MenuItemTemplate kFileItems[] = {
    {"CoaxZ", ID_FILE_COAXZ},
    {"Coax S&weep...", ID_FILE_COAX_SWEEP},
    {"&New\tCtrl+N", ID_FILE_NEW},
    {"&Open...\tCtrl+O", ID_FILE_OPEN},
    {"&Save\tCtrl+S", ID_FILE_SAVE},
    {"Save &As...", ID_FILE_SAVE_AS},
    kSeparator,
    // Stands in for the recent-file list while the list is empty.
    {"Recent File", ID_FILE_MRU_FILE1, MenuFlags::Grayed},
    kSeparator,
    {"E&xit", ID_APP_EXIT},
};

constinit const MenuItemTemplate kEditItems[] = {
    {"&Undo\tCtrl+Z", ID_EDIT_UNDO},
    kSeparator,
    // The clipboard commands.
    {"Cu&t\tCtrl+X", ID_EDIT_CUT},
    {"&Copy\tCtrl+C", ID_EDIT_COPY},
    {"&Paste\tCtrl+V", ID_EDIT_PASTE},
};

constinit const MenuItemTemplate kViewItems[] = {
    {"&Toolbar", ID_VIEW_TOOLBAR},
    {"&Status Bar", ID_VIEW_STATUS_BAR},
};

constinit const MenuItemTemplate kHelpItems[] = {
    {"&Help Topics", ID_HELP_FINDER},
    kSeparator,
    {"&About Quil...", ID_APP_ABOUT},
};

constinit const PopupTemplate kPopups[] = {
    {"&File", kFileItems},
    {"&Edit", kEditItems},
    {"&View", kViewItems},
    {"&Help", kHelpItems},
};

}  // namespace

constinit const MenuTemplate kMainMenu{IDR_MAINFRAME, kPopups};
