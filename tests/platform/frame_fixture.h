#pragma once
// A frame as an application builds one: menu, accelerators, toolbar and
// status bar from a resource table of the tests' own, a form view with two
// edits, and a command table that maps some commands and leaves others
// (the Edit commands, Print, the pane commands) to no one; and two dialogs,
// one with a help topic and one without. Help goes to a viewer that records
// what it was asked to show, and the lock indicators read a state the test
// sets.

#include <gtest/gtest.h>

#include <QString>
#include <QTemporaryDir>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/resources.h"
#include "platform/docview/form_view.h"
#include "platform/docview/frame_wnd.h"
#include "platform/ui/status_bar.h"
#include "platform/ui/tool_bar.h"
#include "platform/winapp/win_app.h"
#include "tests/support/fakes.h"

class QAction;
class QMenu;
class QToolBar;
class QWidget;

namespace frame_fixture {

inline constexpr unsigned IDR_FRAME = 800;
inline constexpr unsigned IDD_FORM = 801;
inline constexpr unsigned IDC_WITH_TOPIC = 802;        // an edit with a help topic of its own
inline constexpr unsigned IDC_NO_TOPIC = 803;          // an edit whose help is the form's
inline constexpr unsigned IDD_WITH_TOPIC = 804;        // a dialog with a help topic of its own
inline constexpr unsigned IDD_NO_TOPIC = 805;          // a dialog without one
inline constexpr unsigned IDC_DIALOG_FIELD = 806;      // the edit of both dialogs
inline constexpr unsigned IDR_TOO_MANY_BUTTONS = 810;  // a toolbar whose bitmap is too short

// Commands by their standard ids.
inline constexpr unsigned ID_FILE_NEW = 57600;
inline constexpr unsigned ID_FILE_PRINT = 57607;
inline constexpr unsigned ID_FILE_MRU_FILE1 = 57616;
inline constexpr unsigned ID_EDIT_COPY = 57634;
inline constexpr unsigned ID_EDIT_PASTE = 57637;
inline constexpr unsigned ID_APP_EXIT = 57665;
inline constexpr unsigned ID_HELP_FINDER = 57667;
inline constexpr unsigned ID_CONTEXT_HELP = 57669;
inline constexpr unsigned ID_HELP = 57670;
inline constexpr unsigned ID_NEXT_PANE = 57680;
inline constexpr unsigned ID_VIEW_TOOLBAR = 59392;
inline constexpr unsigned ID_VIEW_STATUS_BAR = 59393;

inline constexpr char kIdleText[] = "For Help, press F1";
inline constexpr char kHelpModeText[] = "Select an object on which to get Help";
inline constexpr char kNewPrompt[] = "Create a new document";
inline constexpr char kNewTip[] = "New";

// The colours of the toolbar bitmap's four images, in order.
inline constexpr unsigned kImageColours[] = {0xFF0000, 0x00FF00, 0x0000FF, 0xFFFF00};

const ResourceTable& Resources();

// Writes the toolbar bitmap the table names (once per program).
void WriteToolbarBitmap();

class FixtureView : public CFormView {
public:
    FixtureView() : CFormView(IDD_FORM) {}
};

class FixtureFrame : public CFrameWnd {
public:
    int newCount = 0;
    CToolBar m_wndToolBar;
    CStatusBar m_wndStatusBar;

protected:
    int OnCreate(CREATESTRUCT* cs) override;

    static const MessageMap messageMap;
    const MessageMap* GetMessageMap() const override { return &messageMap; }

private:
    void OnFileNew() { ++newCount; }
    static const MessageEntry messageEntries[];
};

// The frame with its view, shown and active, as the user sees it.
class FrameServicesTest : public testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // The menu-bar popup whose title is `title` (with its ampersand).
    QMenu* Popup(const QString& title) const;

    // The menu item of command `id`; null when the menus have none.
    QAction* MenuItem(unsigned id) const;

    // The frame's accelerator for `keys` (portable text); null when none.
    QAction* Accelerator(const QString& keys) const;

    QToolBar* ToolBarWidget() const;
    QWidget* ToolButton(unsigned id) const;
    QWidget* Control(unsigned id) const;

    // What the status bar's message pane shows now.
    std::string MessageText() const;

    // Opens `popup` from the menu bar as the user does; it updates its items.
    void ShowPopup(QMenu* popup);
    static void ClosePopups();

    // Lets queued updates run.
    static void ProcessEvents();

    quil::test::FakeLockState* m_lockState = nullptr;  // the status bar's
    quil::test::RecordingViewer m_viewer;
    // The application the frame is made for, when a test makes one before
    // SetUp; it outlives the frame, as an application outlives its windows.
    std::unique_ptr<CWinApp> m_app;
    FixtureFrame m_frame;
    FixtureView m_view;
};

}  // namespace frame_fixture
