#include "res/form_template.h"

#include "res/resource.h"

namespace {

using enum ControlKind;

// In template order, which is also the tab order of the edits and Compute.
constinit const ControlTemplate kControls[] = {
    {IDC_MEASUREMENTS, GroupBox, "Measurements:", 7, 14, 257, 83},
    {IDC_STATIC, Label, "Reactance Dial Offsets:", 167, 19, 83, 8},
    {IDC_OFFSET1, Edit, "", 207, 29, 32, 12, 0, "Z1 dial offset"},
    {IDC_R1, Edit, "", 30, 29, 30, 12, 0, "Z1 resistance"},
    {IDC_X1, Edit, "", 78, 29, 30, 12, 0, "Z1 dial reading"},
    {IDC_R2, Edit, "", 30, 49, 30, 12, 0, "Z2 resistance"},
    {IDC_X2, Edit, "", 78, 49, 30, 12, 0, "Z2 dial reading"},
    {IDC_R3, Edit, "", 30, 69, 30, 12, 0, "Z3 resistance"},
    {IDC_X3, Edit, "", 79, 69, 30, 12, 0, "Z3 dial reading"},
    {IDC_FREQUENCY, Edit, "", 170, 83, 32, 12, 0, "Frequency"},
    {IDC_STATIC, Label, "+ J", 62, 31, 13, 9},
    {IDC_STATIC, Label, "+ J", 61, 50, 13, 9},
    {IDC_STATIC, Label, "+ J", 61, 70, 13, 9},
    {IDC_STATIC, Label, "Z1", 13, 31, 13, 9},
    {IDC_STATIC, Label, "Z2", 13, 50, 13, 9},
    {IDC_STATIC, Label, "Z3", 13, 69, 13, 9},
    {IDC_STATIC, Label, "Frequency", 133, 84, 37, 10},
    {IDC_STATIC, Label, "Mhz", 203, 84, 18, 11},
    {IDC_STATIC, Label, "Corrected::", 104, 19, 39, 8},
    {IDC_X1C, ResultField, "", 114, 29, 30, 12, 0, "Z1 corrected reactance"},
    {IDC_X2C, ResultField, "", 114, 49, 30, 12, 0, "Z2 corrected reactance"},
    {IDC_X3C, ResultField, "", 114, 69, 30, 12, 0, "Z3 corrected reactance"},
    {IDC_STATIC, Label, "Zab", 7, 102, 18, 11},
    {IDC_ZAB_REAL, ResultField, "", 36, 100, 26, 11, 0, "Zab real part"},
    {IDC_STATIC, Label, "+ J", 72, 102, 18, 11},
    {IDC_ZAB_IMAG, ResultField, "", 95, 100, 26, 11, 0, "Zab imaginary part"},
    {IDC_STATIC, Label, "=", 139, 100, 11, 12},
    {IDC_ZAB_MAG, ResultField, "", 169, 100, 26, 11, 0, "Zab magnitude"},
    {IDC_STATIC, Label, "/_", 206, 101, 14, 10},
    {IDC_ZAB_ANGLE, ResultField, "", 232, 100, 26, 11, 0, "Zab angle"},
    {IDC_STATIC, Label, "Zbc", 7, 124, 18, 11},
    {IDC_ZBC_REAL, ResultField, "", 36, 122, 26, 11, 0, "Zbc real part"},
    {IDC_STATIC, Label, "+ J", 72, 124, 18, 11},
    {IDC_ZBC_IMAG, ResultField, "", 95, 122, 26, 11, 0, "Zbc imaginary part"},
    {IDC_STATIC, Label, "=", 139, 122, 11, 12},
    {IDC_ZBC_MAG, ResultField, "", 169, 122, 26, 11, 0, "Zbc magnitude"},
    {IDC_STATIC, Label, "/_", 206, 123, 14, 10},
    {IDC_ZBC_ANGLE, ResultField, "", 232, 122, 26, 11, 0, "Zbc angle"},
    {IDC_STATIC, Label, "Zac", 7, 145, 18, 11},
    {IDC_ZAC_REAL, ResultField, "", 36, 143, 26, 11, 0, "Zac real part"},
    {IDC_STATIC, Label, "+ J", 72, 145, 18, 11},
    {IDC_ZAC_IMAG, ResultField, "", 95, 143, 26, 11, 0, "Zac imaginary part"},
    {IDC_STATIC, Label, "=", 139, 143, 11, 12},
    {IDC_ZAC_MAG, ResultField, "", 169, 143, 26, 11, 0, "Zac magnitude"},
    {IDC_STATIC, Label, "/_", 206, 143, 14, 10},
    {IDC_ZAC_ANGLE, ResultField, "", 232, 143, 26, 11, 0, "Zac angle"},
    {IDC_STATIC, Label,
     "------------------------Net Impedance of the Parallel Load "
     "-----------------------------",
     36, 160, 221, 8},
    {IDC_ZNET_REAL, ResultField, "", 36, 170, 26, 11, 0, "Net impedance real part"},
    {IDC_STATIC, Label, "+ J", 72, 172, 18, 11},
    {IDC_ZNET_IMAG, ResultField, "", 95, 170, 26, 11, 0, "Net impedance imaginary part"},
    {IDC_STATIC, Label, "=", 139, 170, 11, 12},
    {IDC_ZNET_MAG, ResultField, "", 169, 170, 26, 11, 0, "Net impedance magnitude"},
    {IDC_STATIC, Label, "/_", 206, 171, 14, 10},
    {IDC_ZNET_ANGLE, ResultField, "", 232, 170, 26, 11, 0, "Net impedance angle"},
    {IDC_COMPUTE, PushButton, "Compute", 155, 38, 39, 29},
    {IDC_OFFSET2, Edit, "", 207, 49, 32, 12, 0, "Z2 dial offset"},
    {IDC_OFFSET3, Edit, "", 207, 67, 32, 12, 0, "Z3 dial offset"},
};

}  // namespace

constinit const DialogTemplate kQuilFormTemplate{
    .id = IDD_QUIL_FORM,
    .caption = "",
    .fontFamily = "MS Sans Serif",
    .pointSize = 8,
    .cx = 272,
    .cy = 193,
    .controls = kControls,
};
