// File > Load Sweep...: one Load Sweep window over the main window, brought
// forward when chosen again, its module loaded only the first time the
// command is chosen (and not with the Coax Sweep window's), with F1 for its
// help.

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTest>
#include <QWidget>

#include "platform/docview/frame_wnd.h"
#include "platform/help/help_engine.h"
#include "res/resource.h"
#include "tests/app/app_fixture.h"
#include "tests/support/fakes.h"
#include "tests/support/modal.h"

namespace {

// Whether the process has a library whose path holds `name` mapped.
bool Loaded(const QByteArray& name) {
    QFile maps("/proc/self/maps");
    EXPECT_TRUE(maps.open(QIODevice::ReadOnly));
    return maps.readAll().contains(name);
}

std::vector<QWidget*> LoadSweepWindows() {
    std::vector<QWidget*> windows;
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (widget->windowTitle() == "Load Sweep - Quil") windows.push_back(widget);
    }
    return windows;
}

class LoadSweepCommandTest : public AppFixture {
protected:
    void SetUp() override {
        AppFixture::SetUp();
        ASSERT_TRUE(StartQuietly());
    }

    QWidget* Choose() {
        quil::test::ExpectNoModal([this] { EXPECT_TRUE(Route(ID_FILE_LOAD_SWEEP)); });
        const std::vector<QWidget*> windows = LoadSweepWindows();
        EXPECT_EQ(windows.size(), 1u);
        return windows.empty() ? nullptr : windows.front();
    }
};

TEST_F(LoadSweepCommandTest, OpensOneWindowOverTheMainWindowWithItsModuleLoadedOnlyThen) {
    EXPECT_FALSE(Loaded("load-sweep.so"));
    EXPECT_TRUE(LoadSweepWindows().empty());

    QWidget* window = Choose();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->isVisible());
    EXPECT_FALSE(window->isModal());
    EXPECT_EQ(window->parentWidget(), Frame()->GetWidget());
    EXPECT_TRUE(Loaded("load-sweep.so"));
    EXPECT_FALSE(Loaded("coax-sweep.so"));

    EXPECT_EQ(Choose(), window);
    window->close();
    EXPECT_FALSE(window->isVisible());
    EXPECT_EQ(Choose(), window);
    EXPECT_TRUE(window->isVisible());
}

TEST_F(LoadSweepCommandTest, F1InTheWindowShowsItsHelpTopic) {
    quil::test::RecordingViewer viewer;
    AfxSetHelpViewer(&viewer);
    const std::string help =
        QDir::cleanPath(QCoreApplication::applicationDirPath() + "/../share/quil/help/quil.html")
            .toStdString();
    AfxSetHelpFilePath(help);
    QWidget* window = Choose();
    ASSERT_NE(window, nullptr);
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    quil::test::ExpectNoModal([&] { QTest::keyClick(window->focusWidget(), Qt::Key_F1); });
    AfxSetHelpViewer(nullptr);
    EXPECT_EQ(viewer.topics, std::vector<std::string>{"load-sweep"});
}

}  // namespace
