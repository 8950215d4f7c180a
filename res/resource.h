#pragma once
// Resource ids: templates, their controls, commands and strings, each under
// the name the windows use for it. Control ids are local to their template,
// but none repeats, so that any id names one control only.

// The framework's own command, string, button, bar and pane ids (File
// commands, recent files, Exit, the title and status texts, OK and Cancel, the
// toolbar and status bar, the status-bar panes) come with its header under
// the same names.
#include "platform/core/standard_ids.h"

// Frame resources (title string, menu, accelerators, toolbar, icon).
inline constexpr unsigned IDR_MAINFRAME = 128;
// The document type: its icon.
inline constexpr unsigned IDR_QUILTYPE = 129;

// Templates.
inline constexpr unsigned IDD_ABOUTBOX = 100;
inline constexpr unsigned IDD_QUIL_FORM = 101;
inline constexpr unsigned IDD_COAX = 130;

// Measurement form: the measurement rows (resistance, dial reading,
// corrected reactance, dial offset), the frequency and Compute.
inline constexpr unsigned IDC_MEASUREMENTS = 1000;
inline constexpr unsigned IDC_OFFSET1 = 1001;
inline constexpr unsigned IDC_R1 = 1002;
inline constexpr unsigned IDC_X1 = 1003;
inline constexpr unsigned IDC_R2 = 1004;
inline constexpr unsigned IDC_X2 = 1005;
inline constexpr unsigned IDC_R3 = 1006;
inline constexpr unsigned IDC_X3 = 1007;
inline constexpr unsigned IDC_FREQUENCY = 1008;
inline constexpr unsigned IDC_X1C = 1009;
inline constexpr unsigned IDC_X2C = 1010;
inline constexpr unsigned IDC_COMPUTE = 1011;
inline constexpr unsigned IDC_X3C = 1029;
inline constexpr unsigned IDC_OFFSET2 = 1030;
inline constexpr unsigned IDC_OFFSET3 = 1031;

// Measurement form: the branch and net impedances, each as real part,
// imaginary part, magnitude and angle.
inline constexpr unsigned IDC_ZAB_REAL = 1013;
inline constexpr unsigned IDC_ZAB_IMAG = 1014;
inline constexpr unsigned IDC_ZAB_MAG = 1015;
inline constexpr unsigned IDC_ZAB_ANGLE = 1016;
inline constexpr unsigned IDC_ZBC_REAL = 1017;
inline constexpr unsigned IDC_ZBC_IMAG = 1018;
inline constexpr unsigned IDC_ZBC_MAG = 1019;
inline constexpr unsigned IDC_ZBC_ANGLE = 1020;
inline constexpr unsigned IDC_ZAC_REAL = 1021;
inline constexpr unsigned IDC_ZAC_IMAG = 1022;
inline constexpr unsigned IDC_ZAC_MAG = 1023;
inline constexpr unsigned IDC_ZAC_ANGLE = 1024;
inline constexpr unsigned IDC_ZNET_REAL = 1025;
inline constexpr unsigned IDC_ZNET_IMAG = 1026;
inline constexpr unsigned IDC_ZNET_MAG = 1027;
inline constexpr unsigned IDC_ZNET_ANGLE = 1028;

// Coax calculator: Compute and Done are the dialog's IDOK and IDCANCEL.
inline constexpr unsigned IDC_ZSC_REAL = 1032;
inline constexpr unsigned IDC_ZSC_IMAG = 1033;
inline constexpr unsigned IDC_ZOC_REAL = 1034;
inline constexpr unsigned IDC_ZOC_IMAG = 1035;
inline constexpr unsigned IDC_LENGTH = 1036;
inline constexpr unsigned IDC_LOSS = 1039;
inline constexpr unsigned IDC_VF = 1040;
inline constexpr unsigned IDC_ZO_MAG = 1041;
inline constexpr unsigned IDC_ZO_ANGLE = 1042;
inline constexpr unsigned IDC_COAX_FREQUENCY = 1043;

// Commands.
inline constexpr unsigned ID_FILE_COAXZ = 32771;
inline constexpr unsigned ID_FILE_COAX_SWEEP = 32772;
inline constexpr unsigned ID_FILE_LOAD_SWEEP = 32773;
inline constexpr unsigned ID_FILE_CLOSE = 57602;
inline constexpr unsigned ID_FILE_PRINT = 57607;
inline constexpr unsigned ID_FILE_MRU_FILE2 = 57617;
inline constexpr unsigned ID_FILE_MRU_FILE3 = 57618;
inline constexpr unsigned ID_FILE_MRU_FILE4 = 57619;
inline constexpr unsigned ID_FILE_MRU_FILE5 = 57620;
inline constexpr unsigned ID_FILE_MRU_FILE6 = 57621;
inline constexpr unsigned ID_FILE_MRU_FILE7 = 57622;
inline constexpr unsigned ID_FILE_MRU_FILE8 = 57623;
inline constexpr unsigned ID_FILE_MRU_FILE9 = 57624;
inline constexpr unsigned ID_FILE_MRU_FILE10 = 57625;
inline constexpr unsigned ID_FILE_MRU_FILE11 = 57626;
inline constexpr unsigned ID_FILE_MRU_FILE12 = 57627;
inline constexpr unsigned ID_FILE_MRU_FILE13 = 57628;
inline constexpr unsigned ID_FILE_MRU_FILE14 = 57629;
inline constexpr unsigned ID_FILE_MRU_FILE15 = 57630;
inline constexpr unsigned ID_EDIT_CLEAR = 57632;
inline constexpr unsigned ID_EDIT_CLEAR_ALL = 57633;
inline constexpr unsigned ID_EDIT_COPY = 57634;
inline constexpr unsigned ID_EDIT_CUT = 57635;
inline constexpr unsigned ID_EDIT_FIND = 57636;
inline constexpr unsigned ID_EDIT_PASTE = 57637;
inline constexpr unsigned ID_EDIT_REPEAT = 57640;
inline constexpr unsigned ID_EDIT_REPLACE = 57641;
inline constexpr unsigned ID_EDIT_SELECT_ALL = 57642;
inline constexpr unsigned ID_EDIT_UNDO = 57643;
inline constexpr unsigned ID_EDIT_REDO = 57644;
inline constexpr unsigned ID_WINDOW_SPLIT = 57653;
inline constexpr unsigned ID_APP_ABOUT = 57664;
inline constexpr unsigned ID_HELP_INDEX = 57666;
inline constexpr unsigned ID_HELP_FINDER = 57667;
inline constexpr unsigned ID_HELP_USING = 57668;
inline constexpr unsigned ID_CONTEXT_HELP = 57669;
inline constexpr unsigned ID_HELP = 57670;
inline constexpr unsigned ID_DEFAULT_HELP = 57671;
inline constexpr unsigned ID_NEXT_PANE = 57680;
inline constexpr unsigned ID_PREV_PANE = 57681;
inline constexpr unsigned ID_VIEW_TOOLBAR = 59392;
inline constexpr unsigned ID_VIEW_STATUS_BAR = 59393;

// Status-bar indicators beyond the three lock panes the platform defines;
// the frame shows none of them, but their texts are in the string table.
inline constexpr unsigned ID_INDICATOR_EXT = 59136;
inline constexpr unsigned ID_INDICATOR_OVR = 59140;
inline constexpr unsigned ID_INDICATOR_REC = 59141;

// Strings beyond the framework's own (title, idle and help-mode texts).
// Prompts of the window's system commands (size, move, minimise, ...).
inline constexpr unsigned AFX_IDS_SCSIZE = 61184;
inline constexpr unsigned AFX_IDS_SCMOVE = 61185;
inline constexpr unsigned AFX_IDS_SCMINIMIZE = 61186;
inline constexpr unsigned AFX_IDS_SCMAXIMIZE = 61187;
inline constexpr unsigned AFX_IDS_SCNEXTWINDOW = 61188;
inline constexpr unsigned AFX_IDS_SCPREVWINDOW = 61189;
inline constexpr unsigned AFX_IDS_SCCLOSE = 61190;
inline constexpr unsigned AFX_IDS_SCRESTORE = 61202;
inline constexpr unsigned AFX_IDS_SCTASKLIST = 61203;
