#pragma once
// CQuilApp: the application object. Its start-up registers the one
// single-document template (document CQuilDoc, frame CMainFrame, view
// CQuilView on resource 128), carries out the command line and shows the
// main window. Its command table answers New, Open, CoaxZ, Coax Sweep,
// Load Sweep and About.

#include "loadsweep/load_sweep_launcher.h"
#include "platform/winapp/win_app.h"
#include "sweep/coax_sweep_launcher.h"

class CQuilApp : public CWinApp {
public:
    CQuilApp();

    bool InitInstance() override;

protected:
    static const MessageMap messageMap;
    const MessageMap* GetMessageMap() const override;

private:
    // CoaxZ: the coax calculator, a fresh dialog each time.
    void OnFileCoaxz();

    // Coax Sweep: the one Coax Sweep window, brought forward.
    void OnFileCoaxSweep();

    // Load Sweep: the one Load Sweep window, brought forward.
    void OnFileLoadSweep();

    // About: the About box, run modally.
    void OnAppAbout();

    static const MessageEntry messageEntries[];

    quil::CoaxSweepLauncher m_coaxSweep;
    quil::LoadSweepLauncher m_loadSweep;
};
