// The watch the test main starts over modal windows: one that no test
// expects fails the test that raised it, naming its title, and is closed so
// that the test goes on; one that a helper expects is left to the helper.

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <QDialog>
#include <QMessageBox>
#include <QTest>
#include <functional>
#include <memory>
#include <string>

#include "tests/support/modal.h"

namespace {

struct Unexpected {
    const char* name;
    std::function<std::unique_ptr<QDialog>()> make;
};

void PrintTo(const Unexpected& c, std::ostream* os) { *os << c.name; }

class UnexpectedModalTest : public testing::TestWithParam<Unexpected> {};

TEST_P(UnexpectedModalTest, FailsTheTestNamingItsTitleAndIsClosed) {
    const std::unique_ptr<QDialog> window = GetParam().make();
    testing::TestPartResultArray failures;
    {
        const testing::ScopedFakeTestPartResultReporter reporter(
            testing::ScopedFakeTestPartResultReporter::INTERCEPT_ONLY_CURRENT_THREAD, &failures);
        window->exec();
    }
    EXPECT_FALSE(window->isVisible());
    ASSERT_EQ(failures.size(), 1);
    const std::string message = failures.GetTestPartResult(0).message();
    EXPECT_NE(message.find("\"Nobody expects this\""), std::string::npos) << message;
}

INSTANTIATE_TEST_SUITE_P(
    Windows, UnexpectedModalTest,
    testing::Values(Unexpected{"message box",
                               [] {
                                   return std::make_unique<QMessageBox>(
                                       QMessageBox::Warning, "Nobody expects this",
                                       "Something went wrong.", QMessageBox::Ok);
                               }},
                    Unexpected{"dialog without buttons", [] {
                                   auto dialog = std::make_unique<QDialog>();
                                   dialog->setWindowTitle("Nobody expects this");
                                   return dialog;
                               }}));

TEST(UnexpectedModal, AWindowAHelperExpectsIsLeftToIt) {
    QMessageBox box(QMessageBox::Information, "Expected", "As planned.", QMessageBox::Ok);
    testing::TestPartResultArray failures;
    quil::test::ModalSeen seen;
    {
        const testing::ScopedFakeTestPartResultReporter reporter(
            testing::ScopedFakeTestPartResultReporter::INTERCEPT_ONLY_CURRENT_THREAD, &failures);
        // Long enough for the watch to look several times while the box is up.
        seen = quil::test::ExpectModal([&] { box.exec(); },
                                       [](QWidget* modal) {
                                           QTest::qWait(300);
                                           quil::test::PressDefaultButton(modal);
                                       });
    }
    EXPECT_EQ(failures.size(), 0);
    EXPECT_EQ(seen.title, "Expected");
}

}  // namespace
