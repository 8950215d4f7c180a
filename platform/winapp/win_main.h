#pragma once

// The program's entry into the framework.

// --help and --version (from the resources' version record) print and return
// 0; otherwise the run of the application object (AfxGetApp): it makes the Qt
// application, which takes Qt's own options, calls InitInstance, runs the
// event loop until the main window closes, closes the documents and returns
// what ExitInstance returns. When Qt cannot start its window system, Qt's
// explanation goes to standard error, with a line of ours where it adds
// something, and the program ends with status 1.
int AfxWinMain(int argc, char** argv);
