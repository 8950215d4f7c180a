#pragma once
// Dialog template 130: the coax calculator, a modal popup with a caption,
// laid out in dialog units of 8-point "MS Sans Serif". Every edit and result
// field carries the name a screen reader announces for it.

#include "platform/core/resources.h"

extern const DialogTemplate kCoaxTemplate;
