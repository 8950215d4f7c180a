#include "tests/platform/fixture_resources.h"

namespace fixture {
namespace {

// Template order differs from the order on screen on purpose: the tab order
// must follow the template, and the group box, though not first, must be
// drawn behind the edits it frames.
const ControlTemplate kFormControls[] = {
    {IDC_SECOND, ControlKind::Edit, "", 60, 15, 40, 12, 0, "Second value"},
    {IDC_STATIC, ControlKind::Label, "First:", 10, 4, 40, 8},
    {IDC_FIRST, ControlKind::Edit, "", 10, 15, 40, 12, 0, "First value"},
    {IDC_GROUP, ControlKind::GroupBox, "Values", 5, 5, 150, 60},
    {IDC_RESULT, ControlKind::ResultField, "", 110, 15, 30, 11, 0, "Result"},
    {IDC_THIRD, ControlKind::Edit, "", 10, 35, 40, 12, 0, "Third value"},
    {IDC_GO, ControlKind::PushButton, "Go", 60, 35, 39, 14},
    {IDC_HIDDEN, ControlKind::Label, "Hidden", 10, 70, 40, 8, ControlStyle::Hidden},
    {IDC_AMPERSAND, ControlKind::Label, "Fish & Chips", 10, 80, 60, 8, ControlStyle::NoPrefix},
    {IDC_MNEMONIC, ControlKind::Label, "&Name", 10, 90, 40, 8},
    {IDC_NAME, ControlKind::Edit, "", 60, 90, 40, 12, 0, "Name"},
};

const ControlTemplate kDialogControls[] = {
    {1, ControlKind::DefPushButton, "Compute", 150, 7, 50, 14},
    {2, ControlKind::PushButton, "Done", 150, 25, 50, 14},
    {IDC_STATIC, ControlKind::Label, "Value", 7, 9, 30, 8},
    {IDC_DIALOG_EDIT, ControlKind::Edit, "", 40, 7, 40, 12, 0, "Value"},
    {IDC_DIALOG_HIDDEN, ControlKind::Label, "Not shown", 7, 30, 40, 8, ControlStyle::Hidden},
};

const ControlTemplate kEditFirstControls[] = {
    {IDC_STATIC, ControlKind::Label, "Value", 7, 9, 30, 8},
    {IDC_EDIT_FIRST, ControlKind::Edit, "", 40, 7, 40, 12, 0, "Value"},
    {1, ControlKind::DefPushButton, "OK", 150, 7, 50, 14},
};

const ControlTemplate kDejaVuControls[] = {
    {IDC_FIRST, ControlKind::Edit, "", 10, 15, 40, 12},
};

const DialogTemplate kDialogs[] = {
    {IDD_FORM, "", "MS Sans Serif", 8, 200, 120, kFormControls},
    {IDD_DIALOG, "Fixture dialog", "MS Sans Serif", 8, 210, 60, kDialogControls},
    {IDD_EDIT_FIRST, "Edit first", "MS Sans Serif", 8, 210, 40, kEditFirstControls},
    {IDD_DEJAVU, "", "DejaVu Sans", 10, 100, 40, kDejaVuControls},
};

const StringResource kStrings[] = {
    {IDS_APP_TITLE, kAppTitle},
};

const ResourceTable kResources{kDialogs, kStrings};

}  // namespace

const ResourceTable& Resources() { return kResources; }

}  // namespace fixture
