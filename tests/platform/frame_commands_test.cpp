// The frame's menus and accelerators: built from their templates, each item
// enabled only while the routing maps its command, the recent-file entries
// in place of their placeholder, and keys of inactive commands left to the
// edit that has the focus.

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QTemporaryDir>
#include <QTest>
#include <memory>
#include <string>
#include <vector>

#include "platform/ui/command_ui.h"
#include "platform/winapp/win_app.h"
#include "tests/platform/frame_fixture.h"

namespace frame_fixture {
namespace {

// One menu entry as the user sees it: its text, or "-" for a separator.
std::vector<std::string> Entries(const QMenu* menu) {
    std::vector<std::string> entries;
    for (const QAction* action : menu->actions()) {
        if (!action->isVisible()) continue;
        entries.push_back(action->isSeparator() ? "-" : action->text().toStdString());
    }
    return entries;
}

using FrameMenuTest = FrameServicesTest;

TEST_F(FrameMenuTest, PopupsAndItemsFollowTheTemplate) {
    const std::vector<std::pair<QString, std::vector<std::string>>> expected = {
        {"&File", {"&New\tCtrl+N", "-", "Recent File", "-", "E&xit"}},
        {"&Edit", {"&Copy\tCtrl+C", "&Paste\tCtrl+V"}},
        {"&View", {"&Toolbar", "&Status Bar"}},
        {"&Help", {"&Help Topics"}},
    };
    for (const auto& [title, items] : expected) {
        const QMenu* popup = Popup(title);
        ASSERT_NE(popup, nullptr) << title.toStdString();
        EXPECT_EQ(Entries(popup), items) << title.toStdString();
    }
}

TEST_F(FrameMenuTest, ItemsCarryTheirCommandsPromptAsStatusText) {
    EXPECT_EQ(MenuItem(ID_FILE_NEW)->statusTip(), kNewPrompt);
    EXPECT_EQ(MenuItem(ID_VIEW_TOOLBAR)->statusTip(), "Show or hide the toolbar");
}

TEST_F(FrameMenuTest, ItemsAreEnabledExactlyWhenATableMapsTheirCommand) {
    struct Case {
        unsigned id;
        bool enabled;
    };
    // No application object: Exit, which only the application maps, is inactive too.
    const Case cases[] = {
        {ID_FILE_NEW, true},        {ID_FILE_MRU_FILE1, false}, {ID_APP_EXIT, false},
        {ID_EDIT_COPY, false},      {ID_EDIT_PASTE, false},     {ID_VIEW_TOOLBAR, true},
        {ID_VIEW_STATUS_BAR, true}, {ID_HELP_FINDER, true},
    };
    for (const QString title : {"&File", "&Edit", "&View", "&Help"}) {
        ShowPopup(Popup(title));
        for (const Case& c : cases) {
            ASSERT_NE(MenuItem(c.id), nullptr) << c.id;
            EXPECT_EQ(MenuItem(c.id)->isEnabled(), c.enabled)
                << c.id << " in " << title.toStdString();
        }
        ClosePopups();
    }
}

TEST_F(FrameMenuTest, TriggeringAnItemRoutesItsCommand) {
    MenuItem(ID_FILE_NEW)->trigger();
    EXPECT_EQ(m_frame.newCount, 1);
    EXPECT_FALSE(m_frame.GetCommandUI().Route(ID_EDIT_COPY));
}

// A form whose table maps Copy, which nothing else along the routing maps.
class CopyingView : public CFormView {
public:
    CopyingView() : CFormView(IDD_FORM) {}

protected:
    static const MessageMap messageMap;
    const MessageMap* GetMessageMap() const override { return &messageMap; }

private:
    void OnCopy() {}
    static const MessageEntry messageEntries[];
};
const CCmdTarget::MessageEntry CopyingView::messageEntries[] = {
    OnCommand(ID_EDIT_COPY, &CopyingView::OnCopy),
};
const CCmdTarget::MessageMap CopyingView::messageMap{&CFormView::messageMap,
                                                     CopyingView::messageEntries};

TEST_F(FrameMenuTest, StatesFollowTheRoutingAsSoonAsItChanges) {
    // This frame has no application: Exit is the application's command.
    EXPECT_FALSE(MenuItem(ID_APP_EXIT)->isEnabled());

    CWinApp app("Fixture");
    FixtureFrame frame;
    CopyingView view;
    CCreateContext context{&view, nullptr, &app};
    ASSERT_TRUE(frame.LoadFrame(IDR_FRAME, &context));
    const auto enabled = [&frame](unsigned id) {
        const std::vector<QAction*> items = frame.GetCommandUI().Items(id);
        return !items.empty() && items.front()->isEnabled();
    };
    EXPECT_TRUE(enabled(ID_APP_EXIT));
    EXPECT_TRUE(enabled(ID_EDIT_COPY));
    frame.SetActiveView(nullptr);
    EXPECT_FALSE(enabled(ID_EDIT_COPY));
    EXPECT_TRUE(enabled(ID_APP_EXIT));
}

class RecentFileMenuTest : public FrameServicesTest {
protected:
    void SetUp() override {
        m_app = std::make_unique<CWinApp>("Fixture");
        FrameServicesTest::SetUp();
        ASSERT_TRUE(m_files.isValid());
        m_app->LoadStdProfileSettings(4);
    }

    std::string MakeFile(const QString& name) {
        QFile file(m_files.filePath(name));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        return file.fileName().toStdString();
    }

    QTemporaryDir m_files;
};

TEST_F(RecentFileMenuTest, PlaceholderStaysGreyedWhileTheListIsEmpty) {
    ShowPopup(Popup("&File"));
    EXPECT_EQ(Entries(Popup("&File")),
              (std::vector<std::string>{"&New\tCtrl+N", "-", "Recent File", "-", "E&xit"}));
    EXPECT_FALSE(MenuItem(ID_FILE_MRU_FILE1)->isEnabled());
}

TEST_F(RecentFileMenuTest, EntriesStandInThePlaceholdersPlaceMostRecentFirst) {
    const std::string older = MakeFile("older.qil");
    const std::string newer = MakeFile("Fish & Chips.qil");
    m_app->AddToRecentFileList(older);
    m_app->AddToRecentFileList(newer);

    QMenu* file = Popup("&File");
    ShowPopup(file);
    QString escaped = QString::fromStdString(newer);
    escaped.replace("&", "&&");
    EXPECT_EQ(Entries(file),
              (std::vector<std::string>{"&New\tCtrl+N", "-", "&1 " + escaped.toStdString(),
                                        "&2 " + older, "-", "E&xit"}));
    for (const unsigned id : {ID_FILE_MRU_FILE1, ID_FILE_MRU_FILE1 + 1}) {
        const std::vector<QAction*> items = m_frame.GetCommandUI().Items(id);
        ASSERT_EQ(items.size(), 1u) << id;
        EXPECT_TRUE(items.front()->isEnabled()) << id;
        EXPECT_EQ(items.front()->statusTip(), "Open this document");
    }
}

// Qt would read what follows a tab as the entry's shortcut.
TEST_F(RecentFileMenuTest, ATabOrALineEndInANameShowsAsASpace) {
    const std::string named = MakeFile("tab\there\nand on.qil");
    m_app->AddToRecentFileList(named);
    QMenu* file = Popup("&File");
    ShowPopup(file);
    QString shown = QString::fromStdString(named);
    shown.replace('\t', ' ').replace('\n', ' ');
    ASSERT_GE(Entries(file).size(), 3u);
    EXPECT_EQ(Entries(file)[2], "&1 " + shown.toStdString());
    const std::vector<QAction*> items = m_frame.GetCommandUI().Items(ID_FILE_MRU_FILE1);
    ASSERT_EQ(items.size(), 1u);
    EXPECT_TRUE(items.front()->shortcut().isEmpty());
}

TEST_F(RecentFileMenuTest, EntriesFollowTheListEachTimeTheMenuShows) {
    QMenu* file = Popup("&File");
    m_app->AddToRecentFileList(MakeFile("first.qil"));
    ShowPopup(file);
    ClosePopups();
    const std::string second = MakeFile("second.qil");
    m_app->AddToRecentFileList(second);
    ShowPopup(file);
    ASSERT_GE(Entries(file).size(), 3u);
    EXPECT_EQ(Entries(file)[2], "&1 " + second);
    EXPECT_EQ(m_frame.GetCommandUI().Items(ID_FILE_MRU_FILE1).size(), 1u);
}

using AcceleratorTest = FrameServicesTest;

// Records the keys that reach a widget.
class KeySpy : public QObject {
public:
    std::vector<int> keys;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::KeyPress)
            keys.push_back(static_cast<QKeyEvent*>(event)->key());
        return false;
    }
};

TEST_F(AcceleratorTest, EveryRowIsAShortcutOfTheWholeFrame) {
    for (const AcceleratorEntry& entry : AfxFindAccelerators(IDR_FRAME)->entries) {
        const QString keys = QString::fromUtf8(entry.keys.data(), entry.keys.size());
        QAction* action = Accelerator(keys);
        ASSERT_NE(action, nullptr) << keys.toStdString();
        EXPECT_EQ(action->shortcutContext(), Qt::WindowShortcut) << keys.toStdString();
        EXPECT_EQ(CommandUI::CommandOf(action), entry.command) << keys.toStdString();
    }
}

TEST_F(AcceleratorTest, KeyOfAnActiveCommandRunsItWhereverTheFocusIs) {
    for (const unsigned id : {IDC_WITH_TOPIC, IDC_NO_TOPIC}) {
        QWidget* edit = Control(id);
        edit->setFocus();
        QTest::keyClick(edit, Qt::Key_N, Qt::ControlModifier);
    }
    EXPECT_EQ(m_frame.newCount, 2);
}

TEST_F(AcceleratorTest, KeyOfAnInactiveCommandGoesOnToTheFocusedWidget) {
    QWidget* edit = Control(IDC_WITH_TOPIC);
    edit->setFocus();
    KeySpy spy;
    edit->installEventFilter(&spy);
    QTest::keyClick(edit, Qt::Key_F6);
    EXPECT_EQ(spy.keys, std::vector<int>{Qt::Key_F6});
    EXPECT_FALSE(Accelerator("F6")->isEnabled());
}

TEST_F(AcceleratorTest, EditKeepsItsCopyAndPasteKeys) {
    auto* from = qobject_cast<QLineEdit*>(Control(IDC_WITH_TOPIC));
    auto* to = qobject_cast<QLineEdit*>(Control(IDC_NO_TOPIC));
    QApplication::clipboard()->clear();
    from->setText("50.5");
    from->setFocus();
    from->selectAll();
    QTest::keyClick(from, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QApplication::clipboard()->text(), "50.5");

    to->clear();
    to->setFocus();
    QTest::keyClick(to, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(to->text(), "50.5");
    QTest::keyClick(to, Qt::Key_Insert, Qt::ShiftModifier);
    EXPECT_EQ(to->text(), "50.550.5");
}

}  // namespace
}  // namespace frame_fixture
