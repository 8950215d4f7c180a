// The frame's bars: the toolbar cut from its bitmap, with tool tips, fly-by
// prompts and docking; the status bar's message pane and lock indicators;
// and the View commands that show and hide them with a check mark.

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QEnterEvent>
#include <QEvent>
#include <QGuiApplication>
#include <QImage>
#include <QMainWindow>
#include <QMenu>
#include <QTest>
#include <QToolBar>
#include <QToolButton>
#include <string>
#include <vector>

#include "platform/ui/command_ui.h"
#include "platform/ui/x11_lock_state_reader.h"
#include "tests/platform/frame_fixture.h"

namespace frame_fixture {
namespace {

using ToolBarTest = FrameServicesTest;

void Hover(QWidget* widget) {
    const QPointF local(widget->width() / 2.0, widget->height() / 2.0);
    QEnterEvent enter(local, local, widget->mapToGlobal(local));
    QApplication::sendEvent(widget, &enter);
}

void Unhover(QWidget* widget) {
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(widget, &leave);
}

TEST_F(ToolBarTest, ButtonsAndSeparatorsFollowTheTemplate) {
    const std::vector<unsigned> expected = {ID_FILE_NEW,   0, ID_EDIT_COPY,
                                            ID_FILE_PRINT, 0, ID_CONTEXT_HELP};
    std::vector<unsigned> shown;
    for (const QAction* action : ToolBarWidget()->actions()) {
        shown.push_back(action->isSeparator() ? 0 : CommandUI::CommandOf(action));
    }
    EXPECT_EQ(shown, expected);
    ASSERT_EQ(m_frame.m_wndToolBar.GetCount(), 6);
    for (int i = 0; i < 6; ++i) EXPECT_EQ(m_frame.m_wndToolBar.GetItemID(i), expected[i]) << i;
    EXPECT_EQ(ToolBarWidget()->iconSize(), QSize(16, 15));
}

TEST_F(ToolBarTest, EachButtonShowsTheNextImageOfTheBitmap) {
    int image = 0;
    for (const QAction* action : ToolBarWidget()->actions()) {
        if (action->isSeparator()) continue;
        const QImage icon = action->icon().pixmap(QSize(16, 15)).toImage();
        EXPECT_EQ(icon.pixelColor(8, 7), QColor(QRgb(kImageColours[image]))) << "button " << image;
        // The button-face grey around the drawing lets the bar show through.
        EXPECT_EQ(icon.pixelColor(0, 0).alpha(), 0) << "button " << image;
        ++image;
    }
    EXPECT_EQ(image, 4);
}

TEST_F(ToolBarTest, ButtonIsEnabledExactlyWhenATableMapsItsCommand) {
    EXPECT_TRUE(ToolButton(ID_FILE_NEW)->isEnabled());
    EXPECT_FALSE(ToolButton(ID_EDIT_COPY)->isEnabled());
    EXPECT_FALSE(ToolButton(ID_FILE_PRINT)->isEnabled());
    EXPECT_TRUE(ToolButton(ID_CONTEXT_HELP)->isEnabled());
}

TEST_F(ToolBarTest, ClickRoutesTheCommand) {
    QTest::mouseClick(ToolButton(ID_FILE_NEW), Qt::LeftButton);
    QTest::mouseClick(ToolButton(ID_FILE_PRINT), Qt::LeftButton);
    EXPECT_EQ(m_frame.newCount, 1);
}

TEST_F(ToolBarTest, ToolTipIsTheTextAfterTheNewline) {
    EXPECT_EQ(qobject_cast<QToolButton*>(ToolButton(ID_FILE_NEW))->defaultAction()->toolTip(),
              kNewTip);
    EXPECT_EQ(ToolButton(ID_CONTEXT_HELP)->toolTip(), "Help");
    // Print has no string, so no tip.
    EXPECT_EQ(ToolButton(ID_FILE_PRINT)->toolTip(), "");
}

TEST_F(ToolBarTest, PointerOverAButtonShowsItsPromptUntilItLeaves) {
    ASSERT_EQ(MessageText(), kIdleText);
    QWidget* button = ToolButton(ID_FILE_NEW);
    Hover(button);
    EXPECT_EQ(MessageText(), kNewPrompt);
    Unhover(button);
    EXPECT_EQ(MessageText(), kIdleText);
}

TEST_F(ToolBarTest, PointerOverAMenuItemShowsItsPromptUntilTheMenuCloses) {
    QMenu* view = Popup("&View");
    ShowPopup(view);
    // Through the menu's window, as the window system moves the pointer.
    QTest::mouseMove(view->windowHandle(),
                     view->actionGeometry(MenuItem(ID_VIEW_TOOLBAR)).center());
    ProcessEvents();
    EXPECT_EQ(MessageText(), "Show or hide the toolbar");
    QTest::mouseMove(view->windowHandle(),
                     view->actionGeometry(MenuItem(ID_VIEW_STATUS_BAR)).center());
    ProcessEvents();
    EXPECT_EQ(MessageText(), "Show or hide the status bar");
    ClosePopups();
    EXPECT_EQ(MessageText(), kIdleText);
}

TEST_F(ToolBarTest, DocksOnAnySideAndFloatsOnceDockingIsEnabled) {
    auto* window = qobject_cast<QMainWindow*>(m_frame.GetWidget());
    QToolBar* bar = ToolBarWidget();
    EXPECT_EQ(window->toolBarArea(bar), Qt::TopToolBarArea);
    EXPECT_EQ(bar->allowedAreas(), Qt::AllToolBarAreas);
    EXPECT_TRUE(bar->isMovable());
    EXPECT_TRUE(bar->isFloatable());
    m_frame.DockControlBar(&m_frame.m_wndToolBar, CBRS_ALIGN_LEFT);
    EXPECT_EQ(window->toolBarArea(bar), Qt::LeftToolBarArea);
}

TEST_F(ToolBarTest, DocksOnlyWhereBothBarAndFrameAllow) {
    m_frame.EnableDocking(CBRS_ALIGN_TOP | CBRS_ALIGN_BOTTOM);
    m_frame.m_wndToolBar.EnableDocking(CBRS_ALIGN_BOTTOM | CBRS_ALIGN_LEFT);
    EXPECT_EQ(ToolBarWidget()->allowedAreas(), Qt::BottomToolBarArea);
    m_frame.m_wndToolBar.EnableDocking(0);
    EXPECT_FALSE(ToolBarWidget()->isMovable());
    EXPECT_FALSE(ToolBarWidget()->isFloatable());
}

TEST_F(ToolBarTest, LoadingFailsWithoutTheToolbarOrEnoughImages) {
    CToolBar extra;
    ASSERT_TRUE(extra.CreateEx(&m_frame));
    EXPECT_FALSE(extra.LoadToolBar(999));
    EXPECT_FALSE(extra.LoadToolBar(IDR_TOO_MANY_BUTTONS));
    EXPECT_EQ(extra.GetCount(), 0);
}

TEST_F(ToolBarTest, CreationNeedsAFrame) {
    CWnd notAFrame;
    CToolBar toolBar;
    EXPECT_FALSE(toolBar.CreateEx(&notAFrame));
    CStatusBar statusBar;
    EXPECT_FALSE(statusBar.Create(nullptr));
}

using StatusBarTest = FrameServicesTest;

std::vector<std::string> IndicatorTexts(const CStatusBar& bar) {
    std::vector<std::string> texts;
    for (const unsigned id : {ID_INDICATOR_CAPS, ID_INDICATOR_NUM, ID_INDICATOR_SCRL}) {
        texts.push_back(bar.GetPaneText(bar.CommandToIndex(id)));
    }
    return texts;
}

TEST_F(StatusBarTest, PanesComeInTheOrderOfTheIds) {
    const CStatusBar& bar = m_frame.m_wndStatusBar;
    ASSERT_EQ(bar.GetCount(), 4);
    EXPECT_EQ(bar.GetItemID(0), ID_SEPARATOR);
    EXPECT_EQ(bar.GetItemID(1), ID_INDICATOR_CAPS);
    EXPECT_EQ(bar.GetItemID(2), ID_INDICATOR_NUM);
    EXPECT_EQ(bar.GetItemID(3), ID_INDICATOR_SCRL);
    EXPECT_EQ(bar.GetPaneText(0), kIdleText);
    EXPECT_EQ(bar.CommandToIndex(59140), -1);
}

TEST_F(StatusBarTest, IndicatorsFollowTheLockStateTheReaderAnnounces) {
    CStatusBar& bar = m_frame.m_wndStatusBar;
    EXPECT_EQ(IndicatorTexts(bar), (std::vector<std::string>{"", "", ""}));

    m_lockState->Set(LockKeyState{.capsLock = true});
    EXPECT_EQ(IndicatorTexts(bar), (std::vector<std::string>{"CAP", "", ""}));
    m_lockState->Set(LockKeyState{.numLock = true, .scrollLock = true});
    EXPECT_EQ(IndicatorTexts(bar), (std::vector<std::string>{"", "NUM", "SCRL"}));

    // A state that cannot be read leaves the indicators blank.
    m_lockState->Set(std::nullopt);
    EXPECT_EQ(IndicatorTexts(bar), (std::vector<std::string>{"", "", ""}));
}

// Keys and activation change no lock the reader has not announced: they read nothing.
TEST_F(StatusBarTest, KeysAndActivationDoNotReadTheLockState) {
    const int reads = m_lockState->reads;
    QWidget* edit = Control(IDC_WITH_TOPIC);
    edit->setFocus();
    QTest::keyClick(edit, Qt::Key_CapsLock);
    QTest::keyClick(edit, Qt::Key_A);
    QEvent activate(QEvent::WindowActivate);
    QApplication::sendEvent(m_frame.GetWidget(), &activate);
    EXPECT_EQ(m_lockState->reads, reads);
}

TEST_F(StatusBarTest, IdleMessageComesBackAfterEveryPrompt) {
    CStatusBar& bar = m_frame.m_wndStatusBar;
    bar.SetMessageText("Something");
    EXPECT_EQ(MessageText(), "Something");
    bar.SetIdleMessage("Waiting");
    EXPECT_EQ(MessageText(), "Waiting");
    bar.SetMessageText("Other");
    bar.SetMessageText("");
    EXPECT_EQ(MessageText(), "Waiting");
}

TEST(X11LockStateReaderTest, ReadsTheServersIndicatorsOnX11AndNothingElsewhere) {
    X11LockStateReader reader;
    EXPECT_EQ(reader.Read().has_value(), QGuiApplication::platformName() == "xcb");
}

class ViewToggleTest : public FrameServicesTest, public testing::WithParamInterface<unsigned> {
protected:
    CControlBar* Bar() const { return m_frame.GetControlBar(GetParam()); }

    bool Checked() {
        ShowPopup(Popup("&View"));
        QAction* item = MenuItem(GetParam());
        const bool checked = item->isCheckable() && item->isChecked();
        ClosePopups();
        return checked;
    }
};

TEST_P(ViewToggleTest, CommandHidesAndShowsTheBarAndTheCheckMarkFollows) {
    ASSERT_NE(Bar(), nullptr);
    EXPECT_TRUE(Bar()->IsVisible());
    EXPECT_TRUE(Checked());

    MenuItem(GetParam())->trigger();
    EXPECT_FALSE(Bar()->IsVisible());
    EXPECT_FALSE(Bar()->GetWidget()->isVisible());
    EXPECT_FALSE(Checked());

    MenuItem(GetParam())->trigger();
    EXPECT_TRUE(Bar()->IsVisible());
    EXPECT_TRUE(Bar()->GetWidget()->isVisible());
    EXPECT_TRUE(Checked());
}

TEST_P(ViewToggleTest, CheckMarkFollowsTheBarWhenSomethingElseHidesIt) {
    Bar()->GetWidget()->hide();
    EXPECT_FALSE(Checked());
    Bar()->GetWidget()->show();
    EXPECT_TRUE(Checked());
}

INSTANTIATE_TEST_SUITE_P(Bars, ViewToggleTest,
                         testing::Values(ID_VIEW_TOOLBAR, ID_VIEW_STATUS_BAR));

TEST_F(FrameServicesTest, ClosingTheToolbarFromTheFramesBarMenuClearsTheCheckMark) {
    // What the frame's context menu over the bars offers for the toolbar.
    ToolBarWidget()->toggleViewAction()->trigger();
    ProcessEvents();
    EXPECT_FALSE(m_frame.m_wndToolBar.IsVisible());
    EXPECT_FALSE(MenuItem(ID_VIEW_TOOLBAR)->isChecked());
}

}  // namespace
}  // namespace frame_fixture
