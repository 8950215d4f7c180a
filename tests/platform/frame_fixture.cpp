#include "tests/platform/frame_fixture.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QImage>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QStatusBar>
#include <QTest>
#include <QToolBar>

#include "platform/help/help_engine.h"
#include "platform/ui/command_ui.h"

namespace frame_fixture {
namespace {

// The toolbar bitmap lives in a folder of the test program's own.
const std::string& BitmapPath() {
    static const std::string path =
        QDir::temp()
            .filePath(
                QStringLiteral("quil-frame-fixture-%1.png").arg(QCoreApplication::applicationPid()))
            .toStdString();
    return path;
}

const ControlTemplate kFormControls[] = {
    {IDC_STATIC, ControlKind::Label, "With a topic", 5, 5, 60, 8},
    {IDC_WITH_TOPIC, ControlKind::Edit, "", 70, 5, 60, 12, 0, "With a topic"},
    {IDC_NO_TOPIC, ControlKind::Edit, "", 70, 25, 60, 12, 0, "Without a topic"},
};

const ControlTemplate kDialogControls[] = {
    {IDC_DIALOG_FIELD, ControlKind::Edit, "", 5, 5, 60, 12, 0, "Field"},
};

const DialogTemplate kDialogs[] = {
    {IDD_FORM, "", "MS Sans Serif", 8, 150, 50, kFormControls},
    {IDD_WITH_TOPIC, "With a topic", "MS Sans Serif", 8, 100, 30, kDialogControls},
    {IDD_NO_TOPIC, "Without a topic", "MS Sans Serif", 8, 100, 30, kDialogControls},
};

const StringResource kStrings[] = {
    {IDR_FRAME, "Fixture"},
    {57344, "Fixture"},
    {57345, kIdleText},
    {57346, kHelpModeText},
    {ID_FILE_NEW, "Create a new document\nNew"},
    {ID_FILE_MRU_FILE1, "Open this document"},
    {ID_FILE_MRU_FILE1 + 1, "Open this document"},
    {ID_EDIT_COPY, "Copy the selection and put it on the Clipboard\nCopy"},
    {ID_EDIT_PASTE, "Insert Clipboard contents\nPaste"},
    {ID_APP_EXIT, "Quit the application; prompts to save documents\nExit"},
    {ID_HELP_FINDER, "List Help topics\nHelp Topics"},
    {ID_CONTEXT_HELP, "Display help for clicked on buttons, menus and windows\nHelp"},
    {ID_HELP, "Display help for current task or command\nHelp"},
    {59137, "CAP"},
    {59138, "NUM"},
    {59139, "SCRL"},
    {ID_VIEW_TOOLBAR, "Show or hide the toolbar\nToggle ToolBar"},
    {ID_VIEW_STATUS_BAR, "Show or hide the status bar\nToggle StatusBar"},
};

const MenuItemTemplate kFileItems[] = {
    {"&New\tCtrl+N", ID_FILE_NEW},
    {"", 0, MenuFlags::Separator},
    {"Recent File", ID_FILE_MRU_FILE1, MenuFlags::Grayed},
    {"", 0, MenuFlags::Separator},
    {"E&xit", ID_APP_EXIT},
};
const MenuItemTemplate kEditItems[] = {
    {"&Copy\tCtrl+C", ID_EDIT_COPY},
    {"&Paste\tCtrl+V", ID_EDIT_PASTE},
};
const MenuItemTemplate kViewItems[] = {
    {"&Toolbar", ID_VIEW_TOOLBAR},
    {"&Status Bar", ID_VIEW_STATUS_BAR},
};
const MenuItemTemplate kHelpItems[] = {
    {"&Help Topics", ID_HELP_FINDER},
};
const PopupTemplate kPopups[] = {
    {"&File", kFileItems},
    {"&Edit", kEditItems},
    {"&View", kViewItems},
    {"&Help", kHelpItems},
};
const MenuTemplate kMenus[] = {{IDR_FRAME, kPopups}};

const AcceleratorEntry kAccelerators[] = {
    {"Ctrl+N", ID_FILE_NEW},   {"Ctrl+C", ID_EDIT_COPY},
    {"Ctrl+V", ID_EDIT_PASTE}, {"Shift+Ins", ID_EDIT_PASTE},
    {"F6", ID_NEXT_PANE},      {"Shift+F1", ID_CONTEXT_HELP},
    {"F1", ID_HELP},
};
const AcceleratorTable kAcceleratorTables[] = {{IDR_FRAME, kAccelerators}};

const unsigned kButtons[] = {ID_FILE_NEW, 0, ID_EDIT_COPY, ID_FILE_PRINT, 0, ID_CONTEXT_HELP};
// More buttons than the bitmap has images.
const unsigned kTooManyButtons[] = {ID_FILE_NEW, ID_EDIT_COPY, ID_EDIT_PASTE, ID_FILE_PRINT,
                                    ID_HELP};

const HelpTopic kHelpTopics[] = {
    {0, "contents"},
    {IDD_FORM, "form"},
    {IDC_WITH_TOPIC, "with-topic"},
    {IDD_WITH_TOPIC, "dialog"},
    {ID_FILE_NEW, "file-new"},
    {ID_EDIT_COPY, "edit-copy"},
    {ID_CONTEXT_HELP, "context-help"},
    {ID_VIEW_TOOLBAR, "toolbar"},
    {ID_VIEW_STATUS_BAR, "status-bar"},
};

}  // namespace

const ResourceTable& Resources() {
    static const ToolbarTemplate toolbars[] = {
        {IDR_FRAME, 16, 15, BitmapPath(), kButtons},
        {IDR_TOO_MANY_BUTTONS, 16, 15, BitmapPath(), kTooManyButtons},
    };
    static const ResourceTable table{
        .dialogs = kDialogs,
        .strings = kStrings,
        .menus = kMenus,
        .accelerators = kAcceleratorTables,
        .toolbars = toolbars,
        .helpTopics = kHelpTopics,
    };
    return table;
}

void WriteToolbarBitmap() {
    static bool written = false;
    if (written) return;
    // Each image is its colour with a border of button-face grey, which the
    // bar shows as its own background.
    QImage bitmap(16 * 4, 15, QImage::Format_RGB32);
    bitmap.fill(QColor(192, 192, 192));
    QPainter painter(&bitmap);
    for (int i = 0; i < 4; ++i) painter.fillRect(i * 16 + 2, 2, 12, 11, QColor(kImageColours[i]));
    painter.end();
    written = bitmap.save(QString::fromStdString(BitmapPath()));
}

const CCmdTarget::MessageEntry FixtureFrame::messageEntries[] = {
    OnCommand(ID_FILE_NEW, &FixtureFrame::OnFileNew),
    OnCommand(ID_HELP_FINDER, &FixtureFrame::OnHelpFinder),
    OnCommand(ID_CONTEXT_HELP, &FixtureFrame::OnContextHelp),
    OnCommand(ID_HELP, &FixtureFrame::OnHelp),
};

const CCmdTarget::MessageMap FixtureFrame::messageMap{&CFrameWnd::messageMap,
                                                      FixtureFrame::messageEntries};

int FixtureFrame::OnCreate(CREATESTRUCT* cs) {
    if (CFrameWnd::OnCreate(cs) == -1) return -1;
    if (!m_wndToolBar.CreateEx(this, TBSTYLE_FLAT,
                               WS_VISIBLE | CBRS_ALIGN_TOP | CBRS_TOOLTIPS | CBRS_FLYBY) ||
        !m_wndToolBar.LoadToolBar(IDR_FRAME)) {
        return -1;
    }
    static const unsigned indicators[] = {ID_SEPARATOR, ID_INDICATOR_CAPS, ID_INDICATOR_NUM,
                                          ID_INDICATOR_SCRL};
    if (!m_wndStatusBar.Create(this) || !m_wndStatusBar.SetIndicators(indicators, 4)) return -1;
    m_wndToolBar.EnableDocking(CBRS_ALIGN_ANY);
    EnableDocking(CBRS_ALIGN_ANY);
    DockControlBar(&m_wndToolBar);
    return 0;
}

void FrameServicesTest::SetUp() {
    AfxSetResources(Resources());
    WriteToolbarBitmap();
    AfxSetHelpViewer(&m_viewer);
    CCreateContext context;
    context.m_pNewView = &m_view;
    context.m_pOwner = m_app.get();
    ASSERT_TRUE(m_frame.LoadFrame(IDR_FRAME, &context));
    auto lockState = std::make_unique<quil::test::FakeLockState>();
    m_lockState = lockState.get();
    m_frame.m_wndStatusBar.SetLockStateReader(std::move(lockState));
    QWidget* window = m_frame.GetWidget();
    window->show();
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    ProcessEvents();
}

void FrameServicesTest::TearDown() { AfxSetHelpViewer(nullptr); }

QMenu* FrameServicesTest::Popup(const QString& title) const {
    auto* window = qobject_cast<QMainWindow*>(m_frame.GetWidget());
    for (QAction* action : window->menuBar()->actions()) {
        if (action->text() == title) return action->menu();
    }
    return nullptr;
}

QAction* FrameServicesTest::MenuItem(unsigned id) const {
    auto* window = qobject_cast<QMainWindow*>(m_frame.GetWidget());
    for (QAction* popup : window->menuBar()->actions()) {
        for (QAction* item : popup->menu()->actions()) {
            if (CommandUI::CommandOf(item) == id) return item;
        }
    }
    return nullptr;
}

QAction* FrameServicesTest::Accelerator(const QString& keys) const {
    const QKeySequence wanted = QKeySequence::fromString(keys, QKeySequence::PortableText);
    for (QAction* action : m_frame.GetWidget()->actions()) {
        if (action->shortcut() == wanted) return action;
    }
    return nullptr;
}

QToolBar* FrameServicesTest::ToolBarWidget() const {
    return qobject_cast<QToolBar*>(m_frame.m_wndToolBar.GetWidget());
}

QWidget* FrameServicesTest::ToolButton(unsigned id) const {
    QToolBar* bar = ToolBarWidget();
    for (QAction* action : bar->actions()) {
        if (CommandUI::CommandOf(action) == id) return bar->widgetForAction(action);
    }
    return nullptr;
}

QWidget* FrameServicesTest::Control(unsigned id) const { return m_view.GetDlgItem(id); }

std::string FrameServicesTest::MessageText() const {
    return m_frame.m_wndStatusBar.GetPaneText(m_frame.m_wndStatusBar.CommandToIndex(ID_SEPARATOR));
}

void FrameServicesTest::ShowPopup(QMenu* popup) {
    auto* window = qobject_cast<QMainWindow*>(m_frame.GetWidget());
    window->menuBar()->setActiveAction(popup->menuAction());
    ProcessEvents();
}

void FrameServicesTest::ClosePopups() {
    while (QWidget* popup = QApplication::activePopupWidget()) popup->close();
    ProcessEvents();
}

void FrameServicesTest::ProcessEvents() {
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
}

}  // namespace frame_fixture
