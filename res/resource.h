#pragma once
// Resource ids: templates, their controls, commands and strings, each under
// the name the windows use for it. Control ids are local to their template,
// but none repeats, so that any id names one control only.

// Frame resources (title string, menu, accelerators, toolbar, icon).
inline constexpr unsigned IDR_MAINFRAME = 128;

// Templates.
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

// Strings.
inline constexpr unsigned AFX_IDS_APP_TITLE = 57344;
