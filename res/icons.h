#pragma once
// Icons 128 (the application) and 129 (its document), each at 32 by 32 and
// 16 by 16 pixels in 16 colours, drawn by scripts/make-images.

#include <span>

#include "platform/core/resources.h"

extern const std::span<const IconResource> kIcons;
