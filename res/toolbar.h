#pragma once
// Toolbar 128: the main window's buttons, 16 by 15 pixels each, cut in order
// from images/toolbar.bmp (New, Open, Save, Cut, Copy, Paste, Print, About,
// Context Help).

#include "platform/core/resources.h"

extern const ToolbarTemplate kMainToolbar;
