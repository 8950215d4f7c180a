#pragma once

// The program's entry into the framework.

// --help and --version (from the resources' version record) print and return
// 0; with no display to show windows on, one line on standard error and 1;
// otherwise the run of the application object (AfxGetApp): it makes the Qt
// application, calls InitInstance, runs the event loop until the main window
// closes, closes the documents and returns what ExitInstance returns.
int AfxWinMain(int argc, char** argv);
