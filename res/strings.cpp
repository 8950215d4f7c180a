#include "res/strings.h"

#include "res/resource.h"

namespace {

// Every recent-file entry has the same prompt.
constexpr std::string_view kOpenRecent = "Open this document";

constinit const StringResource kRows[] = {
    // The document string: window title, document name, new-file type name,
    // filter name, filter extension, file-type id and file-type name. The
    // empty fields leave the file dialogs without a filter of their own.
    {IDR_MAINFRAME, "Quil\n\nQuil\n\n\nQuil.Document\nQuil Document"},

    {AFX_IDS_APP_TITLE, "Quil"},
    {AFX_IDS_IDLEMESSAGE, "For Help, press F1"},
    {AFX_IDS_HELPMODEMESSAGE, "Select an object on which to get Help"},

    {ID_FILE_COAX_SWEEP,
     "Characterise a cable across frequency from two Touchstone files\nCoax Sweep"},
    {ID_FILE_NEW, "Create a new document\nNew"},
    {ID_FILE_OPEN, "Open an existing document\nOpen"},
    {ID_FILE_CLOSE, "Close the active document\nClose"},
    {ID_FILE_SAVE, "Save the active document\nSave"},
    {ID_FILE_SAVE_AS, "Save the active document with a new name\nSave As"},
    {ID_FILE_MRU_FILE1, kOpenRecent},
    {ID_FILE_MRU_FILE2, kOpenRecent},
    {ID_FILE_MRU_FILE3, kOpenRecent},
    {ID_FILE_MRU_FILE4, kOpenRecent},
    {ID_FILE_MRU_FILE5, kOpenRecent},
    {ID_FILE_MRU_FILE6, kOpenRecent},
    {ID_FILE_MRU_FILE7, kOpenRecent},
    {ID_FILE_MRU_FILE8, kOpenRecent},
    {ID_FILE_MRU_FILE9, kOpenRecent},
    {ID_FILE_MRU_FILE10, kOpenRecent},
    {ID_FILE_MRU_FILE11, kOpenRecent},
    {ID_FILE_MRU_FILE12, kOpenRecent},
    {ID_FILE_MRU_FILE13, kOpenRecent},
    {ID_FILE_MRU_FILE14, kOpenRecent},
    {ID_FILE_MRU_FILE15, kOpenRecent},
    {ID_FILE_MRU_FILE16, kOpenRecent},

    {ID_EDIT_CLEAR, "Erase the selection\nErase"},
    {ID_EDIT_CLEAR_ALL, "Erase everything\nErase All"},
    {ID_EDIT_COPY, "Copy the selection and put it on the Clipboard\nCopy"},
    {ID_EDIT_CUT, "Cut the selection and put it on the Clipboard\nCut"},
    {ID_EDIT_FIND, "Find the specified text\nFind"},
    {ID_EDIT_PASTE, "Insert Clipboard contents\nPaste"},
    {ID_EDIT_REPEAT, "Repeat the last action\nRepeat"},
    {ID_EDIT_REPLACE, "Replace specific text with different text\nReplace"},
    {ID_EDIT_SELECT_ALL, "Select the entire document\nSelect All"},
    {ID_EDIT_UNDO, "Undo the last action\nUndo"},
    {ID_EDIT_REDO, "Redo the previously undone action\nRedo"},
    {ID_WINDOW_SPLIT, "Split the active window into panes\nSplit"},

    {ID_APP_ABOUT, "Display program information, version number and copyright\nAbout"},
    {ID_APP_EXIT, "Quit the application; prompts to save documents\nExit"},
    {ID_HELP_INDEX, "Open the index of Help topics\nHelp Index"},
    {ID_HELP_FINDER, "List Help topics\nHelp Topics"},
    {ID_HELP_USING, "Display instructions about how to use help\nHelp"},
    {ID_CONTEXT_HELP, "Display help for clicked on buttons, menus and windows\nHelp"},
    {ID_HELP, "Display help for current task or command\nHelp"},
    {ID_NEXT_PANE, "Switch to the next window pane\nNext Pane"},
    {ID_PREV_PANE, "Switch back to the previous window pane\nPrevious Pane"},

    {ID_INDICATOR_EXT, "EXT"},
    {ID_INDICATOR_CAPS, "CAP"},
    {ID_INDICATOR_NUM, "NUM"},
    {ID_INDICATOR_SCRL, "SCRL"},
    {ID_INDICATOR_OVR, "OVR"},
    {ID_INDICATOR_REC, "REC"},

    {ID_VIEW_TOOLBAR, "Show or hide the toolbar\nToggle ToolBar"},
    {ID_VIEW_STATUS_BAR, "Show or hide the status bar\nToggle StatusBar"},

    {AFX_IDS_SCSIZE, "Change the window size"},
    {AFX_IDS_SCMOVE, "Change the window position"},
    {AFX_IDS_SCMINIMIZE, "Reduce the window to an icon"},
    {AFX_IDS_SCMAXIMIZE, "Enlarge the window to full size"},
    {AFX_IDS_SCNEXTWINDOW, "Switch to the next document window"},
    {AFX_IDS_SCPREVWINDOW, "Switch to the previous document window"},
    {AFX_IDS_SCCLOSE, "Close the active window and prompts to save the documents"},
    {AFX_IDS_SCRESTORE, "Restore the window to normal size"},
    {AFX_IDS_SCTASKLIST, "Activate Task List"},
};

}  // namespace

constinit const std::span<const StringResource> kStringTable = kRows;
