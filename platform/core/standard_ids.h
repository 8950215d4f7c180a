#pragma once

// The framework's own ids: the standard File commands, the recent-file
// entries and Exit, the strings it shows itself (the application title, the
// status bar's idle and help-mode texts), the standard dialog buttons, the
// standard bars and the status bar's panes. The application's resources use
// these numbers for the same commands, strings and controls.

#include <cstddef>

inline constexpr unsigned AFX_IDS_APP_TITLE = 0xE000;        // 57344
inline constexpr unsigned AFX_IDS_IDLEMESSAGE = 0xE001;      // 57345
inline constexpr unsigned AFX_IDS_HELPMODEMESSAGE = 0xE002;  // 57346

inline constexpr unsigned ID_FILE_NEW = 0xE100;         // 57600
inline constexpr unsigned ID_FILE_OPEN = 0xE101;        // 57601
inline constexpr unsigned ID_FILE_SAVE = 0xE103;        // 57603
inline constexpr unsigned ID_FILE_SAVE_AS = 0xE104;     // 57604
inline constexpr unsigned ID_FILE_MRU_FILE1 = 0xE110;   // 57616, the first of 16
inline constexpr unsigned ID_FILE_MRU_FILE16 = 0xE11F;  // 57631
inline constexpr unsigned ID_APP_EXIT = 0xE141;         // 57665

// The longest recent-file list there are entry commands for.
inline constexpr std::size_t kMaxRecentFileCommands = ID_FILE_MRU_FILE16 - ID_FILE_MRU_FILE1 + 1;

// The default and cancel buttons of a dialog, and the results of its modal
// loop or of a message box.
inline constexpr int IDOK = 1;
inline constexpr int IDCANCEL = 2;
inline constexpr int IDYES = 6;
inline constexpr int IDNO = 7;

// The control ids of a frame's standard bars (also the View commands that
// show and hide them).
inline constexpr unsigned AFX_IDW_TOOLBAR = 0xE800;     // 59392
inline constexpr unsigned AFX_IDW_STATUS_BAR = 0xE801;  // 59393

// Status-bar pane ids: the message pane, and the key-lock indicators.
inline constexpr unsigned ID_SEPARATOR = 0;
inline constexpr unsigned ID_INDICATOR_CAPS = 0xE701;  // 59137
inline constexpr unsigned ID_INDICATOR_NUM = 0xE702;   // 59138
inline constexpr unsigned ID_INDICATOR_SCRL = 0xE703;  // 59139
