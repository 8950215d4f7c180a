#pragma once
// Loading an accelerator table into a frame: every row becomes a shortcut of
// the frame's window that routes its command. A row whose command no table
// maps is a disabled item, which Qt does not match, so its key goes on to the
// focused widget (an edit's own copy and paste keys keep working there).

struct AcceleratorTable;
class CommandUI;
class QWidget;

void LoadAccelerators(const AcceleratorTable& table, QWidget& window, CommandUI& commands);
