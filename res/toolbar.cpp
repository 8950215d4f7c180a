#include "res/toolbar.h"

#include "res/resource.h"

namespace {

constinit const unsigned kButtons[] = {
    // Files.
    ID_FILE_NEW,
    ID_FILE_OPEN,
    ID_FILE_SAVE,
    ID_SEPARATOR,
    // Clipboard.
    ID_EDIT_CUT,
    ID_EDIT_COPY,
    ID_EDIT_PASTE,
    ID_SEPARATOR,
    // Printing.
    ID_FILE_PRINT,
    ID_SEPARATOR,
    // Help.
    ID_APP_ABOUT,
    ID_CONTEXT_HELP,
};

}  // namespace

constinit const ToolbarTemplate kMainToolbar{
    .id = IDR_MAINFRAME,
    .buttonWidth = 16,
    .buttonHeight = 15,
    .bitmap = ":/images/toolbar.bmp",
    .buttons = kButtons,
};
