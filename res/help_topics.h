#pragma once
// The help topics: which section (anchor) of help/quil.html the help
// commands open for each control, command, form and dialog, and for the contents.

#include <span>

#include "platform/core/resources.h"

extern const std::span<const HelpTopic> kHelpTopics;
