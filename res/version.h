#pragma once
// The version record: what `quil --version` prints and the desktop metadata
// describe the program with.

#include "platform/core/resources.h"

extern const VersionInfo kVersionInfo;
