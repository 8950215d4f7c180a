#pragma once

// TemplateOwner: the application as the documents, frames and views below it
// see it. The application that adds a document template owns it, and what
// the template makes reaches the application through it rather than through
// a global: a frame's commands go on to it after the frame, opened and saved
// files join its recent-file list, and Save As asks it for a file name.

#include <string>

#include "platform/core/cmd_target.h"

class CRecentFileList;

class TemplateOwner : public CCmdTarget {
public:
    // The recent-file list a frame's menu shows; null while there is none.
    virtual const CRecentFileList* GetRecentFileList() const = 0;

    // Puts the file, as an absolute path, first in the recent-file list.
    virtual void AddToRecentFileList(const std::string& pathName) = 0;

    // Asks for a file name in the file dialog (an existing file to open, or
    // a name to save to), starting from `fileName`. False when cancelled.
    virtual bool DoPromptFileName(std::string& fileName, bool openFileDialog) = 0;
};
