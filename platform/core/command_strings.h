#pragma once
// The two parts of a command's string resource: the prompt that the status
// bar shows (before the newline) and the short name that a tool tip shows
// (after it). Either is empty when the string has none.

#include <string>

std::string AfxLoadPrompt(unsigned id);
std::string AfxLoadToolTip(unsigned id);
