#pragma once
// Accelerator table 128: the main window's shortcut keys, including the
// classic alternatives for the edit commands and the pane and help keys.

#include "platform/core/resources.h"

extern const AcceleratorTable kMainAccelerators;
