#pragma once

// The application's name and the program's notices. The name is the one the
// application object gives QCoreApplication; it titles the main window and
// captions message boxes. A notice is one line on standard error after the
// program's file name, for what the user should know but need not answer:
// the program goes on.

#include <string>
#include <string_view>

std::string AfxGetAppName();

// The name the program was started by, without its folder ("quil").
std::string AfxGetProgramName();

void AfxPrintNotice(std::string_view line);
