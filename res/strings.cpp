#include "res/strings.h"

#include <QtGlobal>

#include "res/resource.h"

namespace {

// Every recent-file entry has the same prompt.
constexpr std::string_view kOpenRecent = QT_TRANSLATE_NOOP("String", "Open this document");

constinit const StringResource kRows[] = {
    // The document string: window title, document name, new-file type name,
    // filter name, filter extension, file-type id and file-type name. The
    // empty fields leave the file dialogs without a filter of their own.
    {IDR_MAINFRAME, QT_TRANSLATE_NOOP("String", "Quil\n\nQuil\n\n\nQuil.Document\nQuil Document")},

    {AFX_IDS_APP_TITLE, QT_TRANSLATE_NOOP("String", "Quil")},
    {AFX_IDS_IDLEMESSAGE, QT_TRANSLATE_NOOP("String", "For Help, press F1")},
    {AFX_IDS_HELPMODEMESSAGE, QT_TRANSLATE_NOOP("String", "Select an object on which to get Help")},

    {ID_FILE_COAX_SWEEP,
     QT_TRANSLATE_NOOP(
         "String", "Characterise a cable across frequency from two Touchstone files\nCoax Sweep")},
    {ID_FILE_LOAD_SWEEP,
     QT_TRANSLATE_NOOP("String",
                       "Solve a three-terminal load across frequency from three Touchstone "
                       "files\nLoad Sweep")},
    {ID_FILE_NEW, QT_TRANSLATE_NOOP("String", "Create a new document\nNew")},
    {ID_FILE_OPEN, QT_TRANSLATE_NOOP("String", "Open an existing document\nOpen")},
    {ID_FILE_CLOSE, QT_TRANSLATE_NOOP("String", "Close the active document\nClose")},
    {ID_FILE_SAVE, QT_TRANSLATE_NOOP("String", "Save the active document\nSave")},
    {ID_FILE_SAVE_AS,
     QT_TRANSLATE_NOOP("String", "Save the active document with a new name\nSave As")},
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

    {ID_EDIT_CLEAR, QT_TRANSLATE_NOOP("String", "Erase the selection\nErase")},
    {ID_EDIT_CLEAR_ALL, QT_TRANSLATE_NOOP("String", "Erase everything\nErase All")},
    {ID_EDIT_COPY,
     QT_TRANSLATE_NOOP("String", "Copy the selection and put it on the Clipboard\nCopy")},
    {ID_EDIT_CUT,
     QT_TRANSLATE_NOOP("String", "Cut the selection and put it on the Clipboard\nCut")},
    {ID_EDIT_FIND, QT_TRANSLATE_NOOP("String", "Find the specified text\nFind")},
    {ID_EDIT_PASTE, QT_TRANSLATE_NOOP("String", "Insert Clipboard contents\nPaste")},
    {ID_EDIT_REPEAT, QT_TRANSLATE_NOOP("String", "Repeat the last action\nRepeat")},
    {ID_EDIT_REPLACE,
     QT_TRANSLATE_NOOP("String", "Replace specific text with different text\nReplace")},
    {ID_EDIT_SELECT_ALL, QT_TRANSLATE_NOOP("String", "Select the entire document\nSelect All")},
    {ID_EDIT_UNDO, QT_TRANSLATE_NOOP("String", "Undo the last action\nUndo")},
    {ID_EDIT_REDO, QT_TRANSLATE_NOOP("String", "Redo the previously undone action\nRedo")},
    {ID_WINDOW_SPLIT, QT_TRANSLATE_NOOP("String", "Split the active window into panes\nSplit")},

    {ID_APP_ABOUT,
     QT_TRANSLATE_NOOP("String",
                       "Display program information, version number and copyright\nAbout")},
    {ID_APP_EXIT,
     QT_TRANSLATE_NOOP("String", "Quit the application; prompts to save documents\nExit")},
    {ID_HELP_INDEX, QT_TRANSLATE_NOOP("String", "Open the index of Help topics\nHelp Index")},
    {ID_HELP_FINDER, QT_TRANSLATE_NOOP("String", "List Help topics\nHelp Topics")},
    {ID_HELP_USING,
     QT_TRANSLATE_NOOP("String", "Display instructions about how to use help\nHelp")},
    {ID_CONTEXT_HELP,
     QT_TRANSLATE_NOOP("String", "Display help for clicked on buttons, menus and windows\nHelp")},
    {ID_HELP, QT_TRANSLATE_NOOP("String", "Display help for current task or command\nHelp")},
    {ID_NEXT_PANE, QT_TRANSLATE_NOOP("String", "Switch to the next window pane\nNext Pane")},
    {ID_PREV_PANE,
     QT_TRANSLATE_NOOP("String", "Switch back to the previous window pane\nPrevious Pane")},

    {ID_INDICATOR_EXT, QT_TRANSLATE_NOOP("String", "EXT")},
    {ID_INDICATOR_CAPS, QT_TRANSLATE_NOOP("String", "CAP")},
    {ID_INDICATOR_NUM, QT_TRANSLATE_NOOP("String", "NUM")},
    {ID_INDICATOR_SCRL, QT_TRANSLATE_NOOP("String", "SCRL")},
    {ID_INDICATOR_OVR, QT_TRANSLATE_NOOP("String", "OVR")},
    {ID_INDICATOR_REC, QT_TRANSLATE_NOOP("String", "REC")},

    {ID_VIEW_TOOLBAR, QT_TRANSLATE_NOOP("String", "Show or hide the toolbar\nToggle ToolBar")},
    {ID_VIEW_STATUS_BAR,
     QT_TRANSLATE_NOOP("String", "Show or hide the status bar\nToggle StatusBar")},

    {AFX_IDS_SCSIZE, QT_TRANSLATE_NOOP("String", "Change the window size")},
    {AFX_IDS_SCMOVE, QT_TRANSLATE_NOOP("String", "Change the window position")},
    {AFX_IDS_SCMINIMIZE, QT_TRANSLATE_NOOP("String", "Reduce the window to an icon")},
    {AFX_IDS_SCMAXIMIZE, QT_TRANSLATE_NOOP("String", "Enlarge the window to full size")},
    {AFX_IDS_SCNEXTWINDOW, QT_TRANSLATE_NOOP("String", "Switch to the next document window")},
    {AFX_IDS_SCPREVWINDOW, QT_TRANSLATE_NOOP("String", "Switch to the previous document window")},
    {AFX_IDS_SCCLOSE,
     QT_TRANSLATE_NOOP("String", "Close the active window and prompts to save the documents")},
    {AFX_IDS_SCRESTORE, QT_TRANSLATE_NOOP("String", "Restore the window to normal size")},
    {AFX_IDS_SCTASKLIST, QT_TRANSLATE_NOOP("String", "Activate Task List")},
};

}  // namespace

constinit const std::span<const StringResource> kStringTable = kRows;
