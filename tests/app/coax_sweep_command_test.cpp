// File > Coax Sweep...: one Coax Sweep window over the main window, brought
// forward when chosen again, made with Qt Charts only the first time the
// command is chosen, with F1 for its help; closing it leaves the program
// running, closing the main window ends the program and takes the window
// with it.

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QPointer>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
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

std::vector<QWidget*> SweepWindows() {
    std::vector<QWidget*> windows;
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (widget->windowTitle() == "Coax Sweep - Quil") windows.push_back(widget);
    }
    return windows;
}

class CoaxSweepCommandTest : public AppFixture {
protected:
    void SetUp() override {
        AppFixture::SetUp();
        ASSERT_TRUE(StartQuietly());
    }

    QWidget* Choose() {
        quil::test::ExpectNoModal([this] { EXPECT_TRUE(Route(ID_FILE_COAX_SWEEP)); });
        const std::vector<QWidget*> windows = SweepWindows();
        EXPECT_EQ(windows.size(), 1u);
        return windows.empty() ? nullptr : windows.front();
    }
};

TEST_F(CoaxSweepCommandTest, OpensOneWindowOverTheMainWindowWithChartsLoadedOnlyThen) {
    EXPECT_FALSE(Loaded("coax-sweep.so"));
    EXPECT_FALSE(Loaded("libQt6Charts"));
    EXPECT_TRUE(SweepWindows().empty());

    QWidget* window = Choose();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->isVisible());
    EXPECT_FALSE(window->isModal());
    EXPECT_EQ(window->parentWidget(), Frame()->GetWidget());
    EXPECT_TRUE(Loaded("coax-sweep.so"));
    EXPECT_TRUE(Loaded("libQt6Charts"));

    // Chosen again, open or closed, it is the same window, shown.
    EXPECT_EQ(Choose(), window);
    window->close();
    EXPECT_FALSE(window->isVisible());
    EXPECT_EQ(Choose(), window);
    EXPECT_TRUE(window->isVisible());
}

// F1 in the window opens its section of the help file.
TEST_F(CoaxSweepCommandTest, F1InTheWindowShowsItsHelpTopic) {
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
    EXPECT_EQ(viewer.topics, std::vector<std::string>{"coax-sweep"});
    EXPECT_EQ(viewer.files, std::vector<std::string>{help});
}

// In the event loop, as in the program: closing the window leaves the loop
// running, closing the main window ends it and, with the frame, the window.
TEST_F(CoaxSweepCommandTest, ClosingItLeavesTheProgramAndTheMainWindowEndsItWithTheWindow) {
    QWidget* main = Frame()->GetWidget();
    main->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(main));
    QPointer<QWidget> window = Choose();
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
    QSignalSpy lastClosed(qApp, &QGuiApplication::lastWindowClosed);

    bool runningAfterItClosed = false;
    QTimer::singleShot(0, window, [&] {
        window->close();
        QTimer::singleShot(100, main, [&] {
            runningAfterItClosed = lastClosed.isEmpty() && main->isVisible();
            window = Choose();
            main->close();
        });
    });
    // A loop still running after this has failed the test.
    QTimer::singleShot(20'000, qApp, [] { QApplication::exit(1); });
    EXPECT_EQ(QApplication::exec(), 0);
    EXPECT_TRUE(runningAfterItClosed);
    EXPECT_EQ(lastClosed.count(), 1);
    ASSERT_FALSE(window.isNull());
    m_app->CloseAllDocuments();
    EXPECT_TRUE(window.isNull());
}

}  // namespace
