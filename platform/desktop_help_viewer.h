#pragma once
// DesktopHelpViewer: hands the help file's URL (file://...#topic) to the
// desktop, which opens it in the user's web browser.

#include "help_viewer.h"

class DesktopHelpViewer : public HelpViewer {
public:
    bool Show(const std::string& file, const std::string& topic) override;
};
