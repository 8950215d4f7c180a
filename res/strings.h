#pragma once
// The string table: the document string, the application title, the
// status-bar messages and indicator texts, and the prompt of each command,
// "status text\ntool tip" (the fly-by text before the newline, the button's
// tool tip after it).

#include <span>

#include "platform/core/resources.h"

extern const std::span<const StringResource> kStringTable;
