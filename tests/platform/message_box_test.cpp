// CWnd::MessageBox: caption, buttons, icon and the answer it returns.

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QMessageBox>

#include "platform/wnd.h"
#include "tests/platform/fixture_resources.h"
#include "tests/support/modal.h"

using quil::test::ExpectModal;
using quil::test::ModalSeen;

namespace {

class MessageBoxTest : public testing::Test {
protected:
    void SetUp() override {
        AfxSetResources(fixture::Resources());
        AfxSetAppName("");
    }
    void TearDown() override { AfxSetAppName(""); }

    CWnd window;
};

TEST_F(MessageBoxTest, WithoutCaptionTakesTheApplicationName) {
    AfxSetAppName("Named App");
    int answer = 0;
    const ModalSeen seen = ExpectModal([&] { answer = window.MessageBox("Hello there"); });
    EXPECT_EQ(seen.title, "Named App");
    EXPECT_EQ(seen.text, "Hello there");
    EXPECT_EQ(answer, IDOK);
}

TEST_F(MessageBoxTest, WithoutAnyNameTakesTheTitleString) {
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

struct Answered {
    unsigned type;
    QMessageBox::StandardButton pressed;
    int result;
    std::vector<std::string> buttons;
};

void PrintTo(const Answered& a, std::ostream* os) {
    *os << "type " << a.type << " answer " << a.result;
}

class MessageBoxAnswerTest : public MessageBoxTest, public testing::WithParamInterface<Answered> {};

TEST_P(MessageBoxAnswerTest, ReturnsTheButtonPressed) {
    int answer = 0;
    const ModalSeen seen =
        ExpectModal([&] { answer = window.MessageBox("Choose", nullptr, GetParam().type); },
                    [&](QWidget* modal) {
                        qobject_cast<QMessageBox*>(modal)->button(GetParam().pressed)->click();
                    });
    EXPECT_EQ(seen.buttons, GetParam().buttons);
    EXPECT_EQ(answer, GetParam().result);
}

INSTANTIATE_TEST_SUITE_P(
    Types, MessageBoxAnswerTest,
    testing::Values(Answered{MB_OK, QMessageBox::Ok, IDOK, {"OK"}},
                    Answered{MB_OKCANCEL, QMessageBox::Ok, IDOK, {"OK", "Cancel"}},
                    Answered{MB_OKCANCEL, QMessageBox::Cancel, IDCANCEL, {"OK", "Cancel"}},
                    Answered{MB_YESNO, QMessageBox::Yes, IDYES, {"Yes", "No"}},
                    Answered{MB_YESNO, QMessageBox::No, IDNO, {"Yes", "No"}}));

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
