#pragma once
// The framework's own ids: the standard File commands, the recent-file
// entries and Exit, and the strings it shows itself (the application title,
// the status bar's idle and help-mode texts). The application's resources
// use these numbers for the same commands and strings.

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
