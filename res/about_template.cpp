#include "res/about_template.h"

#include <QtGlobal>

#include "res/resource.h"

namespace {

using enum ControlKind;

constinit const ControlTemplate kControls[] = {
    {IDC_STATIC, Icon, "", 11, 17, 20, 20, 0, "", IDR_MAINFRAME},
    {IDC_STATIC, Label, QT_TRANSLATE_NOOP("Dialog", "Quil Version 2.0"), 40, 10, 119, 8,
     ControlStyle::NoPrefix},
    {IDC_STATIC, Label, QT_TRANSLATE_NOOP("Dialog", "Copyright (C) 2026"), 40, 25, 119, 8},
    {IDOK, DefPushButton, QT_TRANSLATE_NOOP("Dialog", "OK"), 178, 7, 50, 14},
};

}  // namespace

constinit const DialogTemplate kAboutTemplate{
    .id = IDD_ABOUTBOX,
    .caption = QT_TRANSLATE_NOOP("Dialog", "About Quil"),
    .fontFamily = "MS Sans Serif",
    .pointSize = 8,
    .cx = 235,
    .cy = 55,
    .controls = kControls,
};
