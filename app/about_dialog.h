#pragma once
// CAboutDialog: the About box, built from dialog template 100: the
// application icon, "Quil Version 2.0", a notice line and OK. OK, Escape and
// the close box end it; it has no fields.

#include "platform/ui/dialog.h"

class CAboutDialog : public CDialog {
public:
    CAboutDialog();
};
