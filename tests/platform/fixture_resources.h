#pragma once
// Small resource tables of the platform tests' own: a form, two dialogs and
// the strings they need, with ids that tell the tests what each control is.

#include "platform/core/resources.h"

namespace fixture {

inline constexpr unsigned IDD_FORM = 900;
inline constexpr unsigned IDC_GROUP = 901;
inline constexpr unsigned IDC_FIRST = 902;      // edit, 0.4 to 60
inline constexpr unsigned IDC_SECOND = 903;     // edit, no range
inline constexpr unsigned IDC_RESULT = 904;     // result field
inline constexpr unsigned IDC_THIRD = 905;      // edit, 0 to 1000
inline constexpr unsigned IDC_GO = 906;         // push button
inline constexpr unsigned IDC_HIDDEN = 907;     // label created hidden
inline constexpr unsigned IDC_AMPERSAND = 908;  // label with no prefix processing
inline constexpr unsigned IDC_MNEMONIC = 909;   // label whose '&' marks a mnemonic
inline constexpr unsigned IDC_NAME = 913;       // the edit after that label

inline constexpr unsigned IDD_DIALOG = 910;  // default button first, then Done, then an edit
inline constexpr unsigned IDC_DIALOG_EDIT = 911;
inline constexpr unsigned IDC_DIALOG_HIDDEN = 912;

inline constexpr unsigned IDD_EDIT_FIRST = 920;  // an edit is the first tab stop
inline constexpr unsigned IDC_EDIT_FIRST = 921;

inline constexpr unsigned IDD_DEJAVU = 930;   // a family that is installed
inline constexpr unsigned IDD_MISSING = 931;  // no such template

inline constexpr unsigned IDS_APP_TITLE = 57344;
inline constexpr char kAppTitle[] = "Fixture Title";

// The templates above; the form and dialogs name a family that is not installed.
const ResourceTable& Resources();

}  // namespace fixture
