#include "res/coax_template.h"

#include <QtGlobal>

#include "res/resource.h"

namespace {

using enum ControlKind;
using ControlStyle::Hidden;

// In template order, which is also the tab order: Compute, Done, the edits.
// The captions of the length edit and the velocity-factor result are made
// hidden, so those two fields show no caption of their own.
constinit const ControlTemplate kControls[] = {
    {IDOK, DefPushButton, QT_TRANSLATE_NOOP("Dialog", "Compute"), 223, 7, 50, 31},
    {IDCANCEL, PushButton, QT_TRANSLATE_NOOP("Dialog", "Done"), 223, 46, 50, 14},
    {IDC_STATIC, Label,
     QT_TRANSLATE_NOOP(
         "Dialog", "Step 2 - Measure open-circuited cable's input impedance and enter it as Zoc"),
     7, 52, 205, 18},
    {IDC_STATIC, Label, QT_TRANSLATE_NOOP("Dialog", "Zsc"), 7, 38, 24, 10},
    {IDC_ZSC_REAL, Edit, "", 37, 35, 34, 15, 0, QT_TRANSLATE_NOOP("Dialog", "Zsc resistance")},
    {IDC_STATIC, Label, QT_TRANSLATE_NOOP("Dialog", "+ J"), 78, 37, 15, 9},
    {IDC_ZSC_IMAG, Edit, "", 99, 35, 34, 15, 0, QT_TRANSLATE_NOOP("Dialog", "Zsc reactance")},
    {IDC_STATIC, Label, QT_TRANSLATE_NOOP("Dialog", "Zoc"), 7, 74, 14, 8},
    {IDC_STATIC, Label,
     QT_TRANSLATE_NOOP(
         "Dialog", "Step1 - Measure short-circuited cable's input impedance and enter it as Zsc"),
     7, 14, 205, 18},
    {IDC_ZOC_REAL, Edit, "", 37, 70, 34, 15, 0, QT_TRANSLATE_NOOP("Dialog", "Zoc resistance")},
    {IDC_STATIC, Label, QT_TRANSLATE_NOOP("Dialog", "+ J"), 76, 70, 14, 9},
    {IDC_ZOC_IMAG, Edit, "", 99, 70, 34, 15, 0, QT_TRANSLATE_NOOP("Dialog", "Zoc reactance")},
    {IDC_STATIC, Label,
     QT_TRANSLATE_NOOP(
         "Dialog",
         "Step 3  - Measure the physical length of the cable in feet and enter it as Length."),
     7, 89, 198, 20},
    {IDC_STATIC, Label, QT_TRANSLATE_NOOP("Dialog", "Length"), 7, 112, 27, 11, Hidden},
    {IDC_LENGTH, Edit, "", 37, 110, 34, 15, 0, QT_TRANSLATE_NOOP("Dialog", "Length in feet")},
    {IDC_STATIC, Label, QT_TRANSLATE_NOOP("Dialog", "Feet"), 74, 112, 28, 11, Hidden},
    {IDC_STATIC, Label, QT_TRANSLATE_NOOP("Dialog", "Characteristic Impedance Zo"), 7, 133, 94, 10},
    {IDC_STATIC, Label, QT_TRANSLATE_NOOP("Dialog", "Velocity Factor"), 52, 151, 49, 9, Hidden},
    {IDC_STATIC, Label, QT_TRANSLATE_NOOP("Dialog", "Loss"), 79, 165, 22, 11},
    {IDC_ZO_MAG, ResultField, "", 105, 132, 37, 12, 0, QT_TRANSLATE_NOOP("Dialog", "Zo magnitude")},
    {IDC_VF, ResultField, "", 105, 151, 37, 12, 0, QT_TRANSLATE_NOOP("Dialog", "Velocity factor")},
    {IDC_LOSS, ResultField, "", 105, 166, 37, 12, 0, QT_TRANSLATE_NOOP("Dialog", "Loss in dB")},
    {IDC_STATIC, Label, QT_TRANSLATE_NOOP("Dialog", "dB"), 145, 167, 13, 10},
    {IDC_STATIC, Label, QT_TRANSLATE_NOOP("Dialog", "/_"), 147, 135, 12, 12},
    {IDC_ZO_ANGLE, ResultField, "", 163, 132, 37, 12, 0, QT_TRANSLATE_NOOP("Dialog", "Zo angle")},
    {IDC_COAX_FREQUENCY, Edit, "", 175, 110, 34, 15, 0,
     QT_TRANSLATE_NOOP("Dialog", "Frequency in MHz")},
    {IDC_STATIC, Label, QT_TRANSLATE_NOOP("Dialog", "MHz"), 219, 113, 20, 10},
    {IDC_STATIC, Label, QT_TRANSLATE_NOOP("Dialog", "Frequency"), 138, 114, 37, 8},
};

}  // namespace

constinit const DialogTemplate kCoaxTemplate{
    .id = IDD_COAX,
    .caption = QT_TRANSLATE_NOOP("Dialog", "Calculate Zo, VF and Loss of a Coax"),
    .fontFamily = "MS Sans Serif",
    .pointSize = 8,
    .cx = 280,
    .cy = 191,
    .controls = kControls,
};
