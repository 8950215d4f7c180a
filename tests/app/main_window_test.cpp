// The main window as the user meets it, over the real resources: its menus,
// toolbar and accelerators with the commands that are active from start to
// finish, the View toggles, the status bar's texts and indicators, the help
// commands with the topics they open, and the About box.

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QCoreApplication>
#include <QCursor>
#include <QDialog>
#include <QEnterEvent>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <QToolBar>
#include <QToolButton>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "calc/bridge_solver.h"
#include "platform/help/context_help_mode.h"
#include "platform/help/help_engine.h"
#include "platform/help/help_viewer.h"
#include "platform/ui/command_ui.h"
#include "platform/ui/lock_state_reader.h"
#include "platform/ui/status_bar.h"
#include "tests/app/app_fixture.h"
#include "tests/support/fakes.h"
#include "tests/support/modal.h"

using quil::test::ExpectModal;
using quil::test::ExpectNoModal;
using quil::test::FakeLockState;
using quil::test::RecordingViewer;

namespace {

// The help file as the build tree keeps it, next to the test programs.
std::string BuiltHelpFile() {
    // cleanPath folds the ".." away by text alone, so "/b/bin/../share/quil/help/quil.html"
    // becomes "/b/share/quil/help/quil.html".
    return QDir::cleanPath(QCoreApplication::applicationDirPath() + "/../share/quil/help/quil.html")
        .toStdString();
}

// Delivers the events already posted, then handles whatever else is pending, and returns without
// waiting for later events.
void ProcessEvents() {
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
}

// Runs the started application with a recording help viewer and a fake lock-key reader in place.
// The lookup helpers below add a test failure and return null when nothing matches, so a test that
// uses the result directly needs the item to exist.
class MainWindowTest : public AppFixture {
protected:
    // The base set-up comes first, since Start and Frame build on it. A failed ASSERT here makes
    // gtest skip the test body, yet TearDown still runs.
    void SetUp() override {
        AppFixture::SetUp();
        ASSERT_TRUE(Start());
        AfxSetHelpViewer(&m_viewer);
        AfxSetHelpFilePath(BuiltHelpFile());
        auto lockState = std::make_unique<FakeLockState>();
        // The raw pointer is taken before the move hands ownership to the status bar. It is valid
        // only while the status bar keeps this reader.
        m_lockState = lockState.get();
        StatusBar()->SetLockStateReader(std::move(lockState));
        QWidget* window = Frame()->GetWidget();
        window->activateWindow();
        // Keyboard focus and shortcuts depend on an active window, so the tests begin once
        // activation has really happened.
        ASSERT_TRUE(QTest::qWaitForWindowActive(window));
        ProcessEvents();
    }

    void TearDown() override {
        // Help mode is asked for through a static function rather than through this fixture, so a
        // test that ends inside it has to leave it here with Escape, while the frame still exists.
        if (ContextHelpMode::IsActive()) QTest::keyClick(Frame()->GetWidget(), Qt::Key_Escape);
        // The viewer is a member of this fixture, so the global pointer to it is cleared before
        // the member is destroyed, and before the base class shuts down.
        AfxSetHelpViewer(nullptr);
        AppFixture::TearDown();
    }

    QMainWindow* Window() const { return qobject_cast<QMainWindow*>(Frame()->GetWidget()); }

    // The title must match exactly, mnemonic included: "&File" is found, "File" is not.
    QMenu* Popup(const QString& title) const {
        for (QAction* action : Window()->menuBar()->actions()) {
            if (action->text() == title) return action->menu();
        }
        ADD_FAILURE() << "no popup " << title.toStdString();
        return nullptr;
    }

    // Looks one level deep, through the items directly in each menu of the menu bar, and returns
    // the first with this command. Each entry of the bar must have a menu, as it is used without a
    // check.
    QAction* MenuItem(unsigned id) const {
        for (QAction* popup : Window()->menuBar()->actions()) {
            for (QAction* item : popup->menu()->actions()) {
                if (CommandUI::CommandOf(item) == id) return item;
            }
        }
        ADD_FAILURE() << "no menu item " << id;
        return nullptr;
    }

    QAction* Accelerator(std::string_view keys) const {
        // The view's length is passed because a string_view need not end in a null character.
        // PortableText makes names such as "Ctrl+N" parse the same in any locale.
        const QKeySequence wanted = QKeySequence::fromString(
            QString::fromUtf8(keys.data(), static_cast<qsizetype>(keys.size())),
            QKeySequence::PortableText);
        for (QAction* action : Window()->actions()) {
            if (action->shortcut() == wanted) return action;
        }
        ADD_FAILURE() << "no accelerator " << keys;
        return nullptr;
    }

    QToolBar* ToolBar() const {
        return qobject_cast<QToolBar*>(Frame()->GetControlBar(ID_VIEW_TOOLBAR)->GetWidget());
    }

    // Finds the action by its command but returns the widget the toolbar made for it, so tests can
    // click it, send it events or read its own enabled state.
    QWidget* ToolButton(unsigned id) const {
        for (QAction* action : ToolBar()->actions()) {
            if (CommandUI::CommandOf(action) == id) return ToolBar()->widgetForAction(action);
        }
        ADD_FAILURE() << "no toolbar button " << id;
        return nullptr;
    }

    CStatusBar* StatusBar() const { return Frame()->GetMessageBar(); }

    // The message pane is found by the ID_SEPARATOR id instead of a fixed index, so its position
    // may change.
    std::string MessageText() const {
        return StatusBar()->GetPaneText(StatusBar()->CommandToIndex(ID_SEPARATOR));
    }

    // Opens `popup` from the menu bar as the user does; it updates its items.
    void ShowPopup(QMenu* popup) {
        Window()->menuBar()->setActiveAction(popup->menuAction());
        ProcessEvents();
    }

    // Closing one popup can leave another active, as with a submenu and its parent, so this
    // repeats until none is left.
    static void ClosePopups() {
        while (QWidget* popup = QApplication::activePopupWidget()) popup->close();
        ProcessEvents();
    }

    // A click as the window system delivers it: to the widget's window first.
    static void UserClick(QWidget* widget, QPoint where = {}) {
        // A default QPoint means the centre. QPoint(0, 0) is null as well, so an explicit click on
        // the top left corner also lands in the centre.
        if (where.isNull()) where = widget->rect().center();
        QWidget* window = widget->window();
        // The point is translated to the window's coordinates because the event goes to the
        // QWindow, and Qt then finds the widget under it. The widget's window must have been
        // shown, or it has no window handle.
        QTest::mouseClick(window->windowHandle(), Qt::LeftButton, {}, widget->mapTo(window, where));
        ProcessEvents();
    }

    // Presses `key` in the form's field `id`, as a user with the focus there
    // (and the main window active again after any dialog).
    void Press(unsigned id, Qt::Key key, Qt::KeyboardModifiers modifiers = {}) {
        QWidget* window = Frame()->GetWidget();
        window->activateWindow();
        // A failure here returns from Press alone; the calling test goes on without the key having
        // been sent.
        ASSERT_TRUE(QTest::qWaitForWindowActive(window));
        QWidget* control = Control(id);
        control->setFocus();
        // Shortcuts are offered the key before the control gets it, so an enabled accelerator of
        // the main window wins over the field.
        QTest::keyClick(control, key, modifiers);
        ProcessEvents();
    }

    FakeLockState* m_lockState = nullptr;  // the status bar's
    RecordingViewer m_viewer;
};

// Each menu item as "text" -> enabled, in menu order; separators as "-".
std::vector<std::pair<std::string, bool>> Items(const QMenu* menu) {
    std::vector<std::pair<std::string, bool>> items;
    for (const QAction* action : menu->actions()) {
        if (!action->isVisible()) continue;
        // A separator is paired with true whatever its own state, so the expected lists can write
        // it as {"-", true}.
        items.emplace_back(action->isSeparator() ? "-" : action->text().toStdString(),
                           action->isSeparator() || action->isEnabled());
    }
    return items;
}

TEST_F(MainWindowTest, MenusHoldTheirItemsActiveOrGreyedAndTheEditItemsStayGreyed) {
    // The map is ordered by title, not by place in the menu bar, so the order of the menus
    // themselves is not checked. Item texts include the tab and the shortcut shown after it.
    const std::map<QString, std::vector<std::pair<std::string, bool>>> expected = {
        {"&File",
         {{"CoaxZ", true},
          {"Coax S&weep...", true},
          {"Load Sw&eep...", true},
          {"&New\tCtrl+N", true},
          {"&Open...\tCtrl+O", true},
          {"&Save\tCtrl+S", true},
          {"Save &As...", true},
          {"-", true},
          {"Recent File", false},
          {"-", true},
          {"E&xit", true}}},
        {"&Edit",
         {{"&Undo\tCtrl+Z", false},
          {"-", true},
          {"Cu&t\tCtrl+X", false},
          {"&Copy\tCtrl+C", false},
          {"&Paste\tCtrl+V", false}}},
        {"&View", {{"&Toolbar", true}, {"&Status Bar", true}}},
        {"&Help", {{"&Help Topics", true}, {"-", true}, {"&About Quil...", true}}},
    };
    for (const auto& [title, items] : expected) {
        // The items get their enabled state when the popup opens, so it has to be showing when
        // they are read.
        ShowPopup(Popup(title));
        EXPECT_EQ(Items(Popup(title)), items) << title.toStdString();
        ClosePopups();
    }
    EXPECT_EQ(Window()->menuBar()->actions().size(), 4);

    // Whatever the user does, the Edit items stay greyed.
    TypeAndCompute();
    // The typed reading makes Ctrl+N ask about saving; No lets the new document go ahead without a
    // file dialog.
    ExpectModal([&] { Press(IDC_R1, Qt::Key_N, Qt::ControlModifier); },
                ClickButton(QMessageBox::No));
    // Two triggers hide the toolbar and show it again, which leaves the window as it was.
    MenuItem(ID_VIEW_TOOLBAR)->trigger();
    MenuItem(ID_VIEW_TOOLBAR)->trigger();
    ShowPopup(Popup("&Edit"));
    EXPECT_EQ(Items(Popup("&Edit")), expected.at("&Edit"));
}

TEST_F(MainWindowTest, ToolbarButtonsAreActiveOrGreyedAndPrintStaysGreyed) {
    const std::vector<std::pair<unsigned, bool>> expected = {
        {ID_FILE_NEW, true},    {ID_FILE_OPEN, true},
        {ID_FILE_SAVE, true},   {0, false},
        {ID_EDIT_CUT, false},   {ID_EDIT_COPY, false},
        {ID_EDIT_PASTE, false}, {0, false},
        {ID_FILE_PRINT, false}, {0, false},
        {ID_APP_ABOUT, true},   {ID_CONTEXT_HELP, true},
    };
    // Lists the buttons in toolbar order, with {0, false} for a separator. The state is read from
    // the button widget, which is what the user sees, rather than from the action.
    const auto buttons = [&] {
        std::vector<std::pair<unsigned, bool>> shown;
        for (QAction* action : ToolBar()->actions()) {
            if (action->isSeparator()) {
                shown.emplace_back(0, false);
            } else {
                shown.emplace_back(CommandUI::CommandOf(action),
                                   ToolBar()->widgetForAction(action)->isEnabled());
            }
        }
        return shown;
    };
    EXPECT_EQ(buttons(), expected);
    TypeAndCompute();
    ExpectModal([&] { Press(IDC_R1, Qt::Key_N, Qt::ControlModifier); },
                ClickButton(QMessageBox::No));
    // The same list must hold after a computation and a new document, so neither may enable Cut,
    // Copy, Paste or Print.
    EXPECT_EQ(buttons(), expected);
}

TEST_F(MainWindowTest, EveryAcceleratorIsActiveExactlyWhenItsCommandIs) {
    const std::map<std::string_view, bool> active = {
        {"Ctrl+N", true},     {"Ctrl+O", true},    {"Ctrl+S", true},     {"Ctrl+Z", false},
        {"Ctrl+X", false},    {"Ctrl+C", false},   {"Ctrl+V", false},    {"Alt+Backspace", false},
        {"Shift+Del", false}, {"Ctrl+Ins", false}, {"Shift+Ins", false}, {"F6", false},
        {"Shift+F6", false},  {"Shift+F1", true},  {"F1", true},
    };
    const AcceleratorTable* table = AfxFindAccelerators(IDR_MAINFRAME);
    ASSERT_NE(table, nullptr);
    // With equal counts, an entry dropped from the table is noticed; one under an unexpected key
    // makes active.at() throw below, which fails the test too.
    ASSERT_EQ(table->entries.size(), active.size());
    for (const AcceleratorEntry& entry : table->entries) {
        QAction* key = Accelerator(entry.keys);
        ASSERT_NE(key, nullptr);
        // The window's action is checked against the table's command as well as its state, so two
        // keys with swapped commands would not pass.
        EXPECT_EQ(CommandUI::CommandOf(key), entry.command) << entry.keys;
        EXPECT_EQ(key->isEnabled(), active.at(entry.keys)) << entry.keys;
    }
}

TEST_F(MainWindowTest, CtrlNAsksAboutTheTypedReadingThenStartsFromTheStartUpReadings) {
    Type(IDC_R1, "123");
    // The key is pressed in another field than the one typed in, so the question has to come from
    // the document's state and not from the field with the focus.
    const auto seen = ExpectModal([&] { Press(IDC_FREQUENCY, Qt::Key_N, Qt::ControlModifier); },
                                  ClickButton(QMessageBox::No));
    EXPECT_EQ(seen.text, "Save changes to Untitled?");
    // The expected text is made from a default BridgeReadings, so it follows a change of the
    // defaults. Format 'g' with 15 digits drops trailing zeros: 300.0 gives "300".
    EXPECT_EQ(Control(IDC_R1)->property("text").toString(),
              QString::number(quil::BridgeReadings{}.resistance1, 'g', 15));
}

TEST_F(MainWindowTest, CtrlOAndCtrlSBringTheirFileDialogs) {
    for (const Qt::Key key : {Qt::Key_O, Qt::Key_S}) {
        ExpectModal([&] { Press(IDC_R1, key, Qt::ControlModifier); },
                    [](QWidget* modal) {
                        EXPECT_NE(qobject_cast<QFileDialog*>(modal), nullptr);
                        // Rejecting the dialog chooses no file, so the title checked after the
                        // loop must still be the untitled one.
                        qobject_cast<QDialog*>(modal)->reject();
                    });
    }
    EXPECT_EQ(Title(), "Untitled - Quil");
}

TEST_F(MainWindowTest, InactiveKeysDoNothingWhileTheFieldsKeepCopyAndPaste) {
    const auto before = FormTexts();
    ExpectNoModal([&] {
        for (const auto& [key, modifiers] : std::vector<std::pair<Qt::Key, Qt::KeyboardModifiers>>{
                 {Qt::Key_F6, {}}, {Qt::Key_F6, Qt::ShiftModifier}}) {
            Press(IDC_R1, key, modifiers);
        }
    });
    EXPECT_EQ(FormTexts(), before);
    EXPECT_EQ(Title(), "Untitled - Quil");

    // The clipboard is emptied first so that text left from earlier cannot make the copy check
    // pass.
    QApplication::clipboard()->clear();
    auto* from = qobject_cast<QLineEdit*>(Control(IDC_R1));
    from->setFocus();
    from->selectAll();
    // The Ctrl+C and Ctrl+V accelerators are disabled along with their commands, so the keys get
    // through to the line edit and its own copy and paste.
    QTest::keyClick(from, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QApplication::clipboard()->text(), from->text());

    auto* to = qobject_cast<QLineEdit*>(Control(IDC_R2));
    to->setFocus();
    // With all of the text selected the paste replaces it; otherwise the copied text would be
    // inserted into the old value and the comparison would fail.
    to->selectAll();
    QTest::keyClick(to, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(to->text(), from->text());
}

// The parameter is a command id that is also the id of its control bar, so one value finds both
// the menu item and the bar. WithParamInterface adds the parameter to a fixture that is already a
// gtest test.
class MainWindowViewToggleTest : public MainWindowTest,
                                 public testing::WithParamInterface<unsigned> {
protected:
    // Opens the View menu for the reading, because the check mark is brought up to date when the
    // popup opens, then closes it so that the next step starts without a popup.
    bool Checked() {
        ShowPopup(Popup("&View"));
        const QAction* item = MenuItem(GetParam());
        const bool checked = item->isCheckable() && item->isChecked();
        ClosePopups();
        return checked;
    }

    bool BarShown() const { return Frame()->GetControlBar(GetParam())->GetWidget()->isVisible(); }
};

// The second trigger checks the way back and also leaves the bar shown, as it was found.
TEST_P(MainWindowViewToggleTest, HidingTheBarRemovesTheCheckMarkAndShowingItRestoresIt) {
    EXPECT_TRUE(BarShown());
    EXPECT_TRUE(Checked());
    MenuItem(GetParam())->trigger();
    EXPECT_FALSE(BarShown());
    EXPECT_FALSE(Checked());
    MenuItem(GetParam())->trigger();
    EXPECT_TRUE(BarShown());
    EXPECT_TRUE(Checked());
}

INSTANTIATE_TEST_SUITE_P(Bars, MainWindowViewToggleTest,
                         testing::Values(ID_VIEW_TOOLBAR, ID_VIEW_STATUS_BAR));

TEST_F(MainWindowTest, StatusBarShowsTheIdleTextAndAButtonsPromptWhileThePointerIsOverIt) {
    EXPECT_EQ(MessageText(), "For Help, press F1");
    QWidget* button = ToolButton(ID_FILE_OPEN);
    const QPointF centre = QRectF(button->rect()).center();
    // The pointer is not really moved: the enter event is built by hand and sent straight to the
    // button. sendEvent returns after delivery, so the message can be read at once.
    QEnterEvent enter(centre, centre, button->mapToGlobal(centre));
    QApplication::sendEvent(button, &enter);
    EXPECT_EQ(MessageText(), "Open an existing document");
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(button, &leave);
    EXPECT_EQ(MessageText(), "For Help, press F1");
}

TEST_F(MainWindowTest, ButtonsTipIsTheCommandsShortName) {
    // Paste is among the cases although its button is greyed: the tip must not depend on the
    // command being active.
    const std::pair<unsigned, const char*> tips[] = {
        {ID_FILE_NEW, "New"},    {ID_FILE_SAVE, "Save"},    {ID_EDIT_PASTE, "Paste"},
        {ID_APP_ABOUT, "About"}, {ID_CONTEXT_HELP, "Help"}, {ID_FILE_PRINT, ""},
    };
    for (const auto& [id, tip] : tips) EXPECT_EQ(ToolButton(id)->toolTip(), tip) << id;
}

TEST_F(MainWindowTest, IndicatorsShowTheLocksThatAreOn) {
    // Reads the three panes in the fixed order caps, num, scroll, which is the order of the
    // expected lists.
    const auto indicators = [&] {
        std::vector<std::string> texts;
        for (const unsigned id : {ID_INDICATOR_CAPS, ID_INDICATOR_NUM, ID_INDICATOR_SCRL}) {
            texts.push_back(StatusBar()->GetPaneText(StatusBar()->CommandToIndex(id)));
        }
        return texts;
    };
    EXPECT_EQ(indicators(), (std::vector<std::string>{"", "", ""}));
    // Locks not named in the initializer are off, and each Set replaces the whole state: after the
    // second, CAP and SCRL must be gone and NUM shown. No events are processed in between, so the
    // change has to reach the panes directly.
    m_lockState->Set(LockKeyState{.capsLock = true, .scrollLock = true});
    EXPECT_EQ(indicators(), (std::vector<std::string>{"CAP", "", "SCRL"}));
    m_lockState->Set(LockKeyState{.numLock = true});
    EXPECT_EQ(indicators(), (std::vector<std::string>{"", "NUM", ""}));
}

using MainWindowHelpTest = MainWindowTest;

// One request comes through the menu item and the other straight through command routing; the
// viewer records both, hence two equal entries.
TEST_F(MainWindowHelpTest, HelpTopicsAndDefaultHelpOpenTheContentsOfTheHelpFile) {
    MenuItem(ID_HELP_FINDER)->trigger();
    EXPECT_TRUE(Route(ID_DEFAULT_HELP));
    EXPECT_EQ(m_viewer.topics, (std::vector<std::string>{"contents", "contents"}));
    EXPECT_EQ(m_viewer.files, (std::vector<std::string>{BuiltHelpFile(), BuiltHelpFile()}));
}

TEST_F(MainWindowHelpTest, F1OpensTheTopicOfTheFocusedField) {
    const std::pair<unsigned, std::string> cases[] = {
        {IDC_R1, "measurements"},
        {IDC_OFFSET3, "measurements"},
        {IDC_FREQUENCY, "frequency"},
        {IDC_COMPUTE, "compute"},
    };
    // The viewer's list is not cleared between cases, so the expected topics are gathered in the
    // same order and compared once at the end. A repeated topic, as for the first two fields, must
    // be there twice.
    std::vector<std::string> expected;
    for (const auto& [id, topic] : cases) {
        Press(id, Qt::Key_F1);
        expected.push_back(topic);
    }
    EXPECT_EQ(m_viewer.topics, expected);
}

TEST_F(MainWindowHelpTest, ShiftF1AndAClickOnComputeOpenItsTopicWithoutComputing) {
    Press(IDC_R1, Qt::Key_F1, Qt::ShiftModifier);
    EXPECT_TRUE(ContextHelpMode::IsActive());
    EXPECT_EQ(QGuiApplication::overrideCursor()->shape(), Qt::WhatsThisCursor);
    EXPECT_EQ(MessageText(), "Select an object on which to get Help");
    // The click goes through the window like a real one, so help mode can take it before the
    // button does.
    UserClick(Control(IDC_COMPUTE));
    EXPECT_EQ(m_viewer.topics, std::vector<std::string>{"compute"});
    // A result field is read to show whether the click also ran Compute.
    EXPECT_EQ(Control(IDC_ZNET_MAG)->property("text").toString(), "");
    EXPECT_EQ(MessageText(), "For Help, press F1");
}

TEST_F(MainWindowHelpTest, LastToolbarButtonEntersHelpModeAndAClickedButtonOpensItsTopic) {
    UserClick(ToolButton(ID_CONTEXT_HELP));
    ASSERT_TRUE(ContextHelpMode::IsActive());
    // Open would normally bring its file dialog, so the absence of a modal window shows that the
    // click asked for help instead of running the command.
    ExpectNoModal([&] { UserClick(ToolButton(ID_FILE_OPEN)); });
    EXPECT_EQ(m_viewer.topics, std::vector<std::string>{"menu-file"});
}

TEST_F(MainWindowHelpTest, InHelpModeAMenuItemOpensItsTopicInsteadOfRunning) {
    Press(IDC_R1, Qt::Key_F1, Qt::ShiftModifier);
    QMenu* help = Popup("&Help");
    QMenuBar* bar = Window()->menuBar();
    // The click that opens a menu must still work in help mode and must not count as the choice of
    // an object. actionGeometry is in the bar's own coordinates, as UserClick expects.
    UserClick(bar, bar->actionGeometry(help->menuAction()).center());
    ASSERT_TRUE(help->isVisible());
    ExpectNoModal([&] { UserClick(help, help->actionGeometry(MenuItem(ID_APP_ABOUT)).center()); });
    // A single topic is expected, so the earlier click on the menu bar must not have opened one of
    // its own.
    EXPECT_EQ(m_viewer.topics, std::vector<std::string>{"about"});
}

// F1 on a highlighted menu item opens its command's topic and runs nothing:
// no dialog, no file dialog.
TEST_F(MainWindowHelpTest, F1OnAHighlightedMenuItemOpensItsCommandsTopic) {
    const std::tuple<const char*, unsigned, std::string> cases[] = {
        {"&File", ID_FILE_COAXZ, "coax-calculator"},
        {"&File", ID_FILE_OPEN, "menu-file"},
        {"&Help", ID_APP_ABOUT, "about"},
    };
    std::vector<std::string> expected;
    for (const auto& [title, id, topic] : cases) {
        QMenu* popup = Popup(title);
        ShowPopup(popup);
        // Highlights the item without triggering it, as moving to it with the arrow keys would.
        popup->setActiveAction(MenuItem(id));
        ExpectNoModal([&] {
            QTest::keyClick(popup, Qt::Key_F1);
            ProcessEvents();
        });
        // Asking for help must also close the menu, so the next case starts with no popup open.
        EXPECT_FALSE(popup->isVisible()) << topic;
        expected.push_back(topic);
    }
    EXPECT_EQ(m_viewer.topics, expected);
}

// F1 in the coax dialog and in the About box opens their sections; neither closes.
TEST_F(MainWindowHelpTest, F1InTheCoaxDialogAndTheAboutBoxOpensTheirTopics) {
    const std::pair<unsigned, std::string> cases[] = {
        {ID_FILE_COAXZ, "coax-calculator"},
        {ID_APP_ABOUT, "about"},
    };
    std::vector<std::string> expected;
    for (const auto& [id, topic] : cases) {
        bool stayed = false;
        // trigger() does not return while the dialog is up, so the keys are sent from the handler
        // that runs during its modal loop.
        ExpectModal([&] { MenuItem(id)->trigger(); },
                    [&](QWidget* modal) {
                        // The key goes to the control with the focus, as a real one would; the
                        // dialog itself takes it when no child has the focus.
                        QWidget* focus = modal->focusWidget();
                        QTest::keyClick(focus ? focus : modal, Qt::Key_F1);
                        ProcessEvents();
                        // Noted before Escape closes the dialog, because afterwards it could no
                        // longer be told whether F1 had closed it.
                        stayed = modal->isVisible();
                        QTest::keyClick(modal, Qt::Key_Escape);
                    });
        EXPECT_TRUE(stayed) << topic;
        expected.push_back(topic);
    }
    EXPECT_EQ(m_viewer.topics, expected);
}

TEST_F(MainWindowHelpTest, EveryTopicIsASectionOfTheHelpFile) {
    QFile file(QString::fromStdString(BuiltHelpFile()));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << BuiltHelpFile();
    const QByteArray html = file.readAll();
    const ResourceTable& resources = QuilResources();
    // An empty table would let the loop below pass without checking anything.
    ASSERT_FALSE(resources.helpTopics.empty());
    for (const HelpTopic& topic : resources.helpTopics) {
        // The closing quote is part of the search, so an anchor "menu" would not be satisfied by
        // id="menu-file".
        const QByteArray anchor =
            "id=\"" + QByteArray(topic.anchor.data(), topic.anchor.size()) + '"';
        EXPECT_TRUE(html.contains(anchor)) << topic.id << " -> " << topic.anchor;
    }
}

// What the help says of Compute with a rejected field is what the form does:
// the prompt, and the results computed all the same from the values the form
// holds, the rejected field showing its value of the last Compute again.
TEST_F(MainWindowHelpTest, TheHelpOnComputeSaysWhatComputeDoesWithARejectedField) {
    QFile file(QString::fromStdString(BuiltHelpFile()));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << BuiltHelpFile();
    // simplified() turns line breaks and runs of spaces into single spaces, so a phrase wrapped
    // over two lines in the HTML is still found.
    const QString html = QString::fromUtf8(file.readAll()).simplified();
    const qsizetype start = html.indexOf("id=\"compute\"");
    ASSERT_GE(start, 0);
    // The section runs from the anchor to the next h2 heading: with the anchor at 100 and the
    // heading at 400, 300 characters are taken. Phrases elsewhere in the help do not count.
    const QString section = html.mid(start, html.indexOf("<h2", start) - start);
    EXPECT_FALSE(section.contains("nothing is computed")) << section.toStdString();
    EXPECT_TRUE(section.contains("The results are computed all the same")) << section.toStdString();

    Type(IDC_R1, "abc");
    ExpectModal([&] { ClickCompute(); });
    // The field shows 300 again instead of the rejected "abc", and the figure checked next is
    // computed with the value the form kept.
    EXPECT_EQ(FormTexts()[IDC_R1], "300");
    EXPECT_EQ(FormTexts()[IDC_X1C], "400.00");
}

// One way of closing the About box.
struct CloseWay {
    // Also the suffix of the generated test name, so it must be unique among the cases and made of
    // letters, digits or underscores.
    const char* name;
    // A plain function pointer, so a lambda given here cannot capture anything.
    void (*close)(QWidget* modal);
};

// gtest finds this overload by the argument's type and prints the name in its messages instead of
// the struct's raw bytes.
void PrintTo(const CloseWay& way, std::ostream* os) { *os << way.name; }

class AboutBoxTest : public MainWindowTest, public testing::WithParamInterface<CloseWay> {};

TEST_P(AboutBoxTest, ShowsTheVersionBesideTheIconAndCloses) {
    // Filled in by the handler while the box is open, and checked after it has closed.
    QString version;
    bool iconBeside = false;
    const quil::test::ModalSeen seen =
        ExpectModal([&] { MenuItem(ID_APP_ABOUT)->trigger(); },
                    [&](QWidget* modal) {
                        const QLabel* icon = nullptr;
                        const QLabel* text = nullptr;
                        for (const QLabel* label : modal->findChildren<QLabel*>()) {
                            // The icon is recognised as a label with a pixmap, the version by its
                            // exact text. If either is missing, the two results keep their initial
                            // values and the checks below fail.
                            if (!label->pixmap().isNull()) icon = label;
                            if (label->text() == "Quil Version 2.0") text = label;
                        }
                        if (icon && text) {
                            version = text->text();
                            // The icon must end left of the text and start no lower than 20 pixels
                            // below its bottom edge. With the text's bottom at 30, an icon top of
                            // 11 passes and one of 60 fails, as 60 is not below 50. Geometry is
                            // relative to the parent, so both labels need the same one.
                            iconBeside = icon->geometry().right() < text->geometry().left() &&
                                         icon->geometry().top() < text->geometry().bottom() + 20;
                        }
                        // Closing comes last, since the labels are read from the open box.
                        GetParam().close(modal);
                    });
    EXPECT_EQ(seen.title, "About Quil");
    EXPECT_EQ(seen.buttons, std::vector<std::string>{"OK"});
    EXPECT_EQ(version, "Quil Version 2.0");
    EXPECT_TRUE(iconBeside);
    // Each way of closing must really end the box, leaving no modal window behind.
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

INSTANTIATE_TEST_SUITE_P(
    Ways, AboutBoxTest,
    testing::Values(CloseWay{"Ok", &quil::test::PressDefaultButton},
                    CloseWay{"Escape",
                             [](QWidget* modal) { QTest::keyClick(modal, Qt::Key_Escape); }},
                    CloseWay{"CloseBox", [](QWidget* modal) { modal->close(); }}),
    [](const testing::TestParamInfo<CloseWay>& info) { return std::string(info.param.name); });

}  // namespace
