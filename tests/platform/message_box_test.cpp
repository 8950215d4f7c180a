// CWnd::MessageBox: caption, buttons, icon and the answer it returns.

#include <gmock/gmock.h>
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QCoreApplication>
#include <QMessageBox>
#include <QString>
#include <QTest>
#include <functional>

#include "platform/ui/wnd.h"
#include "platform/winapp/win_app.h"
#include "tests/platform/fixture_resources.h"
#include "tests/support/modal.h"

using quil::test::ExpectModal;
using quil::test::ModalSeen;

namespace {

class MessageBoxTest : public testing::Test {
protected:
    void SetUp() override { AfxSetResources(fixture::Resources()); }
    // The application objects below rename the whole program.
    void TearDown() override { QCoreApplication::setApplicationName(m_name); }

    const QString m_name = QCoreApplication::applicationName();
    CWnd window;
};

TEST_F(MessageBoxTest, WithoutCaptionTakesTheApplicationName) {
    CWinApp app("Named App");
    int answer = 0;
    const ModalSeen seen = ExpectModal([&] { answer = window.MessageBox("Hello there"); });
    EXPECT_EQ(seen.title, "Named App");
    EXPECT_EQ(seen.text, "Hello there");
    EXPECT_EQ(answer, IDOK);
}

TEST_F(MessageBoxTest, AnApplicationWithoutANameIsNamedByTheTitleString) {
    CWinApp app;
    const ModalSeen seen = ExpectModal([&] { window.MessageBox("Hello"); });
    EXPECT_EQ(seen.title, fixture::kAppTitle);
}

TEST_F(MessageBoxTest, CaptionGivenIsUsed) {
    const ModalSeen seen = ExpectModal([&] { window.MessageBox("Hello", "Own caption"); });
    EXPECT_EQ(seen.title, "Own caption");
}

TEST_F(MessageBoxTest, PlainTypeHasOneOkButtonAndNoIcon) {
    const ModalSeen seen = ExpectModal([&] { window.MessageBox("Plain", nullptr, MB_OK); });
    EXPECT_EQ(seen.buttons, std::vector<std::string>{"OK"});
    EXPECT_FALSE(seen.hasIcon);
}

TEST_F(MessageBoxTest, YesNoCancelAnswersWithTheButtonPressedAndEscapeOrCloseIsCancel) {
    struct Way {
        const char* what;
        std::function<void(QWidget*)> answer;
        int expected;
    };
    const auto click = [](QMessageBox::StandardButton button) {
        return [button](QWidget* box) { qobject_cast<QMessageBox*>(box)->button(button)->click(); };
    };
    const auto key = [](Qt::Key pressed) {
        return [pressed](QWidget* box) { QTest::keyClick(box, pressed); };
    };
    const Way ways[] = {
        {"Yes", click(QMessageBox::Yes), IDYES},
        {"No", click(QMessageBox::No), IDNO},
        {"Cancel", click(QMessageBox::Cancel), IDCANCEL},
        {"Enter, the default", key(Qt::Key_Return), IDYES},
        {"Escape", key(Qt::Key_Escape), IDCANCEL},
        {"the close box", [](QWidget* box) { box->close(); }, IDCANCEL},
    };
    for (const Way& way : ways) {
        SCOPED_TRACE(way.what);
        int answer = 0;
        const ModalSeen seen = ExpectModal(
            [&] { answer = window.MessageBox("Save changes?", nullptr, MB_YESNOCANCEL); },
            way.answer);
        EXPECT_THAT(seen.buttons, ::testing::UnorderedElementsAre("Yes", "No", "Cancel"));
        EXPECT_FALSE(seen.hasIcon);
        EXPECT_EQ(answer, way.expected);
    }
}

TEST_F(MessageBoxTest, TextIsShownAsItIs) {
    const char* text = "Error -  A value of <b>VF</b> > 1.0 is impossible!";
    const ModalSeen seen = ExpectModal([&] { window.MessageBox(text); });
    EXPECT_EQ(seen.text, text);
}

TEST_F(MessageBoxTest, WarningTypeHasAnIcon) {
    const ModalSeen seen =
        ExpectModal([&] { window.MessageBox("Careful", nullptr, MB_OK | MB_ICONWARNING); });
    EXPECT_TRUE(seen.hasIcon);
}

TEST_F(MessageBoxTest, ModalHelperFailsWhenNoWindowCame) {
    // The helper's own check: an action that shows nothing must fail the test.
    EXPECT_NONFATAL_FAILURE(ExpectModal([] {}), "no modal window came");
}

TEST_F(MessageBoxTest, NoModalHelperFailsAndClosesAnUnexpectedWindow) {
    int answer = 0;
    EXPECT_NONFATAL_FAILURE(quil::test::ExpectNoModal([&] { answer = window.MessageBox("Hi"); }),
                            "unexpected modal window");
    EXPECT_EQ(answer, IDOK);
}

}  // namespace
