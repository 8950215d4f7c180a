#pragma once
// Form template 101: the measurement form, a child window with no caption,
// laid out in dialog units of 8-point "MS Sans Serif". Every edit and result
// field carries the name a screen reader announces for it.

#include "platform/core/resources.h"

extern const DialogTemplate kQuilFormTemplate;
