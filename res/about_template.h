#pragma once
// Dialog template 100: the About box, a modal popup with a caption, laid out
// in dialog units of 8-point "MS Sans Serif".

#include "platform/core/resources.h"

extern const DialogTemplate kAboutTemplate;
