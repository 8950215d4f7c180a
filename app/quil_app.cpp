#include "app/quil_app.h"

#include <memory>

#include "app/about_dialog.h"
#include "app/main_frame.h"
#include "app/quil_doc.h"
#include "coax/coax_dialog.h"
#include "form/quil_view.h"
#include "platform/core/standard_ids.h"
#include "platform/docview/doc_template.h"
#include "platform/ui/wnd.h"
#include "platform/winapp/command_line_info.h"
#include "res/resource.h"

const CCmdTarget::MessageEntry CQuilApp::messageEntries[] = {
    OnCommand(ID_FILE_COAXZ, &CQuilApp::OnFileCoaxz),
    OnCommand(ID_FILE_COAX_SWEEP, &CQuilApp::OnFileCoaxSweep),
    OnCommand(ID_FILE_LOAD_SWEEP, &CQuilApp::OnFileLoadSweep),
    OnCommand(ID_FILE_NEW, &CQuilApp::OnFileNew),
    OnCommand(ID_FILE_OPEN, &CQuilApp::OnFileOpen),
    OnCommand(ID_APP_ABOUT, &CQuilApp::OnAppAbout),
};

const CCmdTarget::MessageMap CQuilApp::messageMap{&CWinApp::messageMap, CQuilApp::messageEntries};

const CCmdTarget::MessageMap* CQuilApp::GetMessageMap() const { return &messageMap; }

CQuilApp::CQuilApp() = default;

bool CQuilApp::InitInstance() {
    Enable3dControls();
    SetRegistryKey("Local AppWizard-Generated Applications");
    LoadStdProfileSettings(4);

    AddDocTemplate(std::make_unique<CSingleDocTemplate>(IDR_MAINFRAME, RuntimeClass<CQuilDoc>{},
                                                        RuntimeClass<CMainFrame>{},
                                                        RuntimeClass<CQuilView>{}));

    CCommandLineInfo cmdInfo;
    ParseCommandLine(cmdInfo);
    if (!ProcessShellCommand(cmdInfo)) return false;

    AfxGetMainWnd()->ShowWindow(SW_SHOW);
    AfxGetMainWnd()->UpdateWindow();
    return true;
}

void CQuilApp::OnFileCoaxz() {
    CCoaxDialog dialog;
    dialog.DoModal();
}

void CQuilApp::OnFileCoaxSweep() { m_coaxSweep.Show(ID_FILE_COAX_SWEEP); }

void CQuilApp::OnFileLoadSweep() { m_loadSweep.Show(ID_FILE_LOAD_SWEEP); }

void CQuilApp::OnAppAbout() {
    CAboutDialog dialog;
    dialog.DoModal();
}
