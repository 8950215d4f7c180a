// The help commands: contents, help on the focused window, and help mode,
// whose next click asks for help on a control, a toolbar button or a menu
// item instead of acting; F1 in an open menu and in a dialog; and the message
// box when the help file is missing or cannot be shown.

#include <gtest/gtest.h>

#include <QApplication>
#include <QCursor>
#include <QFile>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QTemporaryDir>
#include <QTest>
#include <string>
#include <utility>
#include <vector>

#include "platform/help/context_help_mode.h"
#include "platform/help/help_engine.h"
#include "platform/ui/dialog.h"
#include "tests/platform/frame_fixture.h"
#include "tests/support/modal.h"

namespace frame_fixture {
namespace {

class HelpTest : public FrameServicesTest {
protected:
    void SetUp() override {
        FrameServicesTest::SetUp();
        ASSERT_TRUE(m_folder.isValid());
        m_helpFile = m_folder.filePath("fixture.html").toStdString();
        QFile file(QString::fromStdString(m_helpFile));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("<html><body><h1 id=\"contents\">Contents</h1></body></html>");
        file.close();
        AfxSetHelpFilePath(m_helpFile);
    }

    void TearDown() override {
        // A test that failed half-way must not leave the mode to the next one.
        if (ContextHelpMode::IsActive()) QTest::keyClick(m_frame.GetWidget(), Qt::Key_Escape);
        FrameServicesTest::TearDown();
    }

    // The topics handed to the viewer, in order.
    std::vector<std::string> Topics() const {
        for (const std::string& file : m_viewer.files) EXPECT_EQ(file, m_helpFile);
        return m_viewer.topics;
    }

    static bool HelpCursor() {
        const QCursor* cursor = QGuiApplication::overrideCursor();
        return cursor && cursor->shape() == Qt::WhatsThisCursor;
    }

    // A click as the window system delivers it: to the widget's window first.
    static void UserClick(QWidget* widget, QPoint where = {}) {
        if (where.isNull()) where = widget->rect().center();
        QWidget* window = widget->window();
        QTest::mouseClick(window->windowHandle(), Qt::LeftButton, {}, widget->mapTo(window, where));
        ProcessEvents();
    }

    void ClickMenuBarTitle(QMenu* popup) {
        QMenuBar* bar = qobject_cast<QMainWindow*>(m_frame.GetWidget())->menuBar();
        UserClick(bar, bar->actionGeometry(popup->menuAction()).center());
    }

    QTemporaryDir m_folder;
    std::string m_helpFile;
};

TEST_F(HelpTest, HelpTopicsShowsTheContents) {
    MenuItem(ID_HELP_FINDER)->trigger();
    EXPECT_EQ(Topics(), std::vector<std::string>{"contents"});
}

TEST_F(HelpTest, F1ShowsTheTopicOfTheFocusedControlOrElseOfItsForm) {
    const std::pair<unsigned, std::string> cases[] = {
        {IDC_WITH_TOPIC, "with-topic"},
        {IDC_NO_TOPIC, "form"},
    };
    std::vector<std::string> expected;
    for (const auto& [id, topic] : cases) {
        QWidget* edit = Control(id);
        edit->setFocus();
        QTest::keyClick(edit, Qt::Key_F1);
        expected.push_back(topic);
    }
    EXPECT_EQ(Topics(), expected);
}

TEST_F(HelpTest, ShiftF1EntersHelpModeAndTheNextClickAsksForHelpOnTheControl) {
    QWidget* edit = Control(IDC_NO_TOPIC);
    edit->setFocus();
    QTest::keyClick(edit, Qt::Key_F1, Qt::ShiftModifier);
    EXPECT_TRUE(ContextHelpMode::IsActive());
    EXPECT_TRUE(HelpCursor());
    EXPECT_EQ(MessageText(), kHelpModeText);
    EXPECT_TRUE(Topics().empty());

    UserClick(Control(IDC_WITH_TOPIC));
    EXPECT_EQ(Topics(), std::vector<std::string>{"with-topic"});
    EXPECT_FALSE(ContextHelpMode::IsActive());
    EXPECT_FALSE(HelpCursor());
    EXPECT_EQ(MessageText(), kIdleText);
    // The click asked for help instead of acting: the focus stayed where it was.
    EXPECT_EQ(QApplication::focusWidget(), edit);
}

TEST_F(HelpTest, ContextHelpButtonEntersHelpModeAndAClickedButtonGivesItsCommandsTopic) {
    UserClick(ToolButton(ID_CONTEXT_HELP));
    ASSERT_TRUE(ContextHelpMode::IsActive());
    UserClick(ToolButton(ID_FILE_NEW));
    EXPECT_EQ(Topics(), std::vector<std::string>{"file-new"});
    EXPECT_EQ(m_frame.newCount, 0);
    // Out of the mode the button acts again.
    UserClick(ToolButton(ID_FILE_NEW));
    EXPECT_EQ(m_frame.newCount, 1);
    EXPECT_EQ(Topics().size(), 1u);
}

// Clicks sent straight to a widget, not through its window, are taken too.
TEST_F(HelpTest, InHelpModeADisabledButtonAndTheBarsGiveTheirTopics) {
    const std::pair<QWidget*, std::string> cases[] = {
        {ToolButton(ID_EDIT_COPY), "edit-copy"},
        {m_frame.m_wndStatusBar.GetWidget(), "status-bar"},
        {ToolButton(ID_FILE_PRINT), "toolbar"},
    };
    std::vector<std::string> expected;
    for (const auto& [target, topic] : cases) {
        m_frame.OnContextHelp();
        QTest::mouseClick(target, Qt::LeftButton, {}, QPoint(2, 2));
        expected.push_back(topic);
    }
    EXPECT_EQ(Topics(), expected);
}

TEST_F(HelpTest, InHelpModeAMenuItemGivesItsCommandsTopicWithoutRunningIt) {
    m_frame.OnContextHelp();
    QMenu* file = Popup("&File");
    ClickMenuBarTitle(file);
    ASSERT_TRUE(file->isVisible());
    EXPECT_TRUE(ContextHelpMode::IsActive());
    UserClick(file, file->actionGeometry(MenuItem(ID_FILE_NEW)).center());
    EXPECT_EQ(Topics(), std::vector<std::string>{"file-new"});
    EXPECT_EQ(m_frame.newCount, 0);
    EXPECT_FALSE(file->isVisible());
    EXPECT_FALSE(ContextHelpMode::IsActive());
}

TEST_F(HelpTest, InHelpModeEnterOnAMenuItemGivesItsTopic) {
    m_frame.OnContextHelp();
    QMenu* file = Popup("&File");
    ShowPopup(file);
    file->setActiveAction(MenuItem(ID_FILE_NEW));
    QTest::keyClick(file, Qt::Key_Return);
    ProcessEvents();
    EXPECT_EQ(Topics(), std::vector<std::string>{"file-new"});
    EXPECT_EQ(m_frame.newCount, 0);
}

TEST_F(HelpTest, EscapeLeavesHelpModeAndClicksActAgain) {
    m_frame.OnContextHelp();
    QTest::keyClick(m_frame.GetWidget(), Qt::Key_Escape);
    EXPECT_FALSE(ContextHelpMode::IsActive());
    EXPECT_FALSE(HelpCursor());
    EXPECT_EQ(MessageText(), kIdleText);
    UserClick(ToolButton(ID_FILE_NEW));
    EXPECT_EQ(m_frame.newCount, 1);
    EXPECT_TRUE(Topics().empty());
}

TEST_F(HelpTest, EscapeInAnOpenMenuClosesOnlyTheMenu) {
    m_frame.OnContextHelp();
    QMenu* file = Popup("&File");
    ShowPopup(file);
    QTest::keyClick(file, Qt::Key_Escape);
    ProcessEvents();
    EXPECT_FALSE(file->isVisible());
    EXPECT_TRUE(ContextHelpMode::IsActive());
}

struct MenuItemHelp {
    const char* popup;
    unsigned command;
    const char* topic;
};

// F1 on a highlighted item asks for help on its command and runs nothing;
// the menus close.
TEST_F(HelpTest, F1OnAHighlightedMenuItemGivesItsCommandsTopic) {
    const MenuItemHelp cases[] = {
        {"&File", ID_FILE_NEW, "file-new"},
        {"&View", ID_VIEW_TOOLBAR, "toolbar"},
        {"&File", ID_APP_EXIT, "contents"},  // no topic of its own
    };
    std::vector<std::string> expected;
    for (const MenuItemHelp& c : cases) {
        QMenu* popup = Popup(c.popup);
        ShowPopup(popup);
        ASSERT_TRUE(popup->isVisible());
        popup->setActiveAction(MenuItem(c.command));
        QTest::keyClick(popup, Qt::Key_F1);
        ProcessEvents();
        EXPECT_FALSE(popup->isVisible()) << c.topic;
        expected.push_back(c.topic);
    }
    EXPECT_EQ(Topics(), expected);
    EXPECT_EQ(m_frame.newCount, 0);
    EXPECT_TRUE(m_frame.m_wndToolBar.IsVisible());
    EXPECT_TRUE(m_frame.GetWidget()->isVisible());
}

TEST_F(HelpTest, F1InAMenuWithNothingHighlightedGivesTheContents) {
    QMenu* file = Popup("&File");
    ShowPopup(file);
    file->setActiveAction(nullptr);
    QTest::keyClick(file, Qt::Key_F1);
    ProcessEvents();
    EXPECT_EQ(Topics(), std::vector<std::string>{"contents"});
}

// F1 in a modal dialog gives the dialog's topic, or the contents when it has
// none; the dialog stays open.
TEST_F(HelpTest, F1InADialogGivesTheDialogsTopic) {
    const std::pair<unsigned, std::string> cases[] = {
        {IDD_WITH_TOPIC, "dialog"},
        {IDD_NO_TOPIC, "contents"},
    };
    std::vector<std::string> expected;
    for (const auto& [id, topic] : cases) {
        CDialog dialog(id);
        bool stayed = false;
        quil::test::ExpectModal([&] { dialog.DoModal(); },
                                [&](QWidget* modal) {
                                    QWidget* field = dialog.GetDlgItem(IDC_DIALOG_FIELD);
                                    field->setFocus();
                                    QTest::keyClick(field, Qt::Key_F1);
                                    ProcessEvents();
                                    stayed = modal->isVisible();
                                    dialog.EndDialog(IDCANCEL);
                                });
        EXPECT_TRUE(stayed) << topic;
        expected.push_back(topic);
    }
    EXPECT_EQ(Topics(), expected);
}

TEST_F(HelpTest, MissingHelpFileIsNamedInAMessageBox) {
    const std::string missing = m_folder.filePath("nowhere/missing.html").toStdString();
    AfxSetHelpFilePath(missing);
    const quil::test::ModalSeen seen =
        quil::test::ExpectModal([&] { MenuItem(ID_HELP_FINDER)->trigger(); });
    EXPECT_NE(seen.text.find(missing), std::string::npos) << seen.text;
    EXPECT_TRUE(m_viewer.topics.empty());
}

TEST_F(HelpTest, HelpFileTheViewerCannotShowIsNamedInAMessageBox) {
    m_viewer.succeed = false;
    const quil::test::ModalSeen seen =
        quil::test::ExpectModal([&] { MenuItem(ID_HELP_FINDER)->trigger(); });
    EXPECT_EQ(seen.text, "No program to show the help was found. The help is the file " +
                             m_helpFile + ", which a web browser can open.");
}

TEST_F(HelpTest, HelpModeIsLeftWhenItsFrameGoes) {
    {
        FixtureFrame other;
        FixtureView view;
        CCreateContext context;
        context.m_pNewView = &view;
        ASSERT_TRUE(other.LoadFrame(IDR_FRAME, &context));
        other.OnContextHelp();
        ASSERT_TRUE(HelpCursor());
    }
    EXPECT_FALSE(ContextHelpMode::IsActive());
    EXPECT_FALSE(HelpCursor());
}

}  // namespace
}  // namespace frame_fixture
