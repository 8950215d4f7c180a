#pragma once

// The file dialog of Open and Save As: Qt's own dialog (the same on every
// desktop), offering all files.

#include <string>

class QWidget;

// Asks for an existing file to open, or for a name to save to, over
// `parent`, starting from `fileName`, which takes the choice. False when the
// dialog was cancelled.
bool AfxPromptFileName(QWidget* parent, std::string& fileName, bool openFileDialog);
