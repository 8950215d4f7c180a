#pragma once
// HelpViewer: what shows a topic of the application's help file. The help
// commands hand over to the one the help engine holds: the desktop's viewer
// unless another was set (tests set one that records what was asked for).

#include <string>

class HelpViewer {
public:
    virtual ~HelpViewer() = default;

    // Shows section `topic` (an anchor; empty for the top) of the HTML file
    // at `file`; false when it could not.
    virtual bool Show(const std::string& file, const std::string& topic) = 0;
};
