#pragma once
// The help engine: how the help commands reach the application's help file,
// an HTML page with one section (anchor) per topic. A topic is found by the
// id of what help is asked on (a control, a command, a form template, a bar)
// in the resource table's help topics; the row with id 0 names the contents.
// The file is the "Help/File" setting of the application when set, else the
// one installed with the program, <program dir>/../share/<program>/help/
// <program>.html (the build tree keeps a copy at the same place).

#include <string>

class HelpViewer;
class QWidget;

// The viewer the help is handed to; null brings back the desktop's. A viewer
// set here must stay alive until it is replaced.
void AfxSetHelpViewer(HelpViewer* viewer);

// The help file's path, whether or not the file is there.
std::string AfxGetHelpFilePath();

// The topic of help context `contextId`; empty when the table has none.
std::string AfxGetHelpTopic(unsigned contextId);

// The topic of the contents.
std::string AfxGetHelpContentsTopic();

// The help context of `widget` itself: its control id, its tool button's
// command, its bar's id or its form's template id; 0 when it has none.
unsigned AfxGetHelpContext(const QWidget* widget);

// The topic of the nearest of `widget` and its parents that has one; the
// contents when none has.
std::string AfxGetWidgetHelpTopic(const QWidget* widget);

// Shows `topic` of the help file. When the file is not there or the viewer
// cannot show it, a message box names the file. Returns whether it was shown.
bool AfxShowHelp(const std::string& topic);
