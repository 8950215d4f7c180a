#pragma once

// The help engine: how the help commands reach the application's help file,
// an HTML page with one section (anchor) per topic. A topic is found by the
// help context of what help is asked on (a control's id, a command, a
// window's context id: a form's template, a bar's id) in the resource
// table's help topics; the row with id 0 names the contents. The application
// gives the file's path at start-up.

#include <string>

class HelpViewer;
class QWidget;

// The viewer the help is handed to; null brings back the desktop's. A viewer
// set here must stay alive until it is replaced.
void AfxSetHelpViewer(HelpViewer* viewer);

// The help file; empty until it is given.
void AfxSetHelpFilePath(const std::string& path);
const std::string& AfxGetHelpFilePath();

// The topic of help context `contextId`; empty when the table has none.
std::string AfxGetHelpTopic(unsigned contextId);

// The topic of the contents.
std::string AfxGetHelpContentsTopic();

// The topic of a command, as its menu item or toolbar button asks for it; the
// contents when the command has none (or is 0).
std::string AfxGetCommandHelpTopic(unsigned command);

// The help context of `widget` itself: its control id, its tool button's
// command or its window's context id; 0 when it has none.
unsigned AfxGetHelpContext(const QWidget* widget);

// The topic of the nearest of `widget` and its parents that has one; the
// contents when none has.
std::string AfxGetWidgetHelpTopic(const QWidget* widget);

// Shows `topic` of the help file. When the file is not there or the viewer
// cannot show it, a message box names the file. Returns whether it was shown.
bool AfxShowHelp(const std::string& topic);
