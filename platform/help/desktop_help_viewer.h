#pragma once
// DesktopHelpViewer: hands the help file's URL (file://...#topic) to the
// desktop, which opens it in the user's web browser.

#include "platform/help/help_viewer.h"

class DesktopHelpViewer : public HelpViewer {
public:
    bool Show(const std::string& file, const std::string& topic) override;
};
