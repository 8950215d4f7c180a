// Data exchange through the fixture form's real edits: writing in the general
// number form, reading in the C locale with the number and range prompts.

#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QLocale>
#include <QTest>
#include <clocale>
#include <limits>
#include <string>

#include "tests/platform/fixture_windows.h"
#include "tests/support/modal.h"

using fixture::FormInFrame;
using quil::test::ExpectModal;
using quil::test::ExpectNoModal;

namespace {

constexpr char kNumberPrompt[] = "Please enter a number.";

class ExchangeTest : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(form.loaded);
        form.view.OnInitialUpdate();
        form.frame.ShowWindow(SW_SHOW);
        QWidget* window = form.frame.GetWidget();
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    }

    QLineEdit* Edit(unsigned id) const {
        auto* edit = qobject_cast<QLineEdit*>(form.view.GetDlgItem(id));
        EXPECT_NE(edit, nullptr) << "no edit " << id;
        return edit;
    }

    std::string EditText(unsigned id) const { return Edit(id)->text().toStdString(); }

    void Type(unsigned id, const char* text) const { Edit(id)->setText(QString::fromUtf8(text)); }

    // Reads the form expecting one prompt; returns it and UpdateData's result.
    quil::test::ModalSeen ReadExpectingPrompt(bool& ok) {
        return ExpectModal([&] { ok = form.view.UpdateData(true); });
    }

    // The offending edit has its window's focus and its whole text selected.
    void ExpectRejected(unsigned id) const {
        QLineEdit* edit = Edit(id);
        EXPECT_EQ(edit->window()->focusWidget(), edit);
        EXPECT_EQ(edit->selectedText(), edit->text());
    }

    FormInFrame form;
};

struct Written {
    double value;
    const char* text;
};

void PrintTo(const Written& w, std::ostream* os) { *os << w.text; }

class WriteTest : public ExchangeTest, public testing::WithParamInterface<Written> {};

TEST_P(WriteTest, ShowsTheGeneralNumberForm) {
    form.view.first = GetParam().value;
    ExpectNoModal([&] { EXPECT_TRUE(form.view.UpdateData(false)); });
    EXPECT_EQ(EditText(fixture::IDC_FIRST), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(Numbers, WriteTest,
                         testing::Values(Written{300.0, "300"}, Written{7.15, "7.15"},
                                         Written{-11.2, "-11.2"}, Written{0.0, "0"},
                                         Written{0.1 + 0.2, "0.3"},
                                         Written{1.0 / 3.0, "0.333333333333333"},
                                         Written{123456789012345678.0, "1.23456789012346e+17"},
                                         Written{1e-5, "1e-05"}, Written{1e15, "1e+15"},
                                         Written{999999999999999.0, "999999999999999"},
                                         Written{std::numeric_limits<double>::infinity(), "inf"}));

TEST_F(ExchangeTest, WritingSetsTextsUnchangedAndChecksNoRange) {
    form.view.first = 0.3;  // outside 0.4 to 60
    form.view.third = -5;   // outside 0 to 1000
    form.view.result = "  49.14";
    ExpectNoModal([&] { EXPECT_TRUE(form.view.UpdateData(false)); });
    EXPECT_EQ(EditText(fixture::IDC_FIRST), "0.3");
    EXPECT_EQ(EditText(fixture::IDC_THIRD), "-5");
    auto* result = qobject_cast<QLineEdit*>(form.view.GetDlgItem(fixture::IDC_RESULT));
    ASSERT_NE(result, nullptr);
    EXPECT_EQ(result->text().toStdString(), "  49.14");
}

struct Read {
    const char* text;
    double value;
};

void PrintTo(const Read& r, std::ostream* os) { *os << '"' << r.text << '"'; }

class ReadTest : public ExchangeTest, public testing::WithParamInterface<Read> {};

TEST_P(ReadTest, StoresTheNumber) {
    Type(fixture::IDC_SECOND, GetParam().text);
    ExpectNoModal([&] { EXPECT_TRUE(form.view.UpdateData(true)); });
    EXPECT_EQ(form.view.second, GetParam().value);
}

INSTANTIATE_TEST_SUITE_P(Texts, ReadTest,
                         testing::Values(Read{"300", 300}, Read{"300.0", 300}, Read{"3e2", 300},
                                         Read{" 7.15 ", 7.15}, Read{"\t-11.2\t", -11.2},
                                         Read{"+5", 5}, Read{".5", 0.5}, Read{"5.", 5},
                                         Read{"1E3", 1000}, Read{"-0", 0},
                                         Read{"1e-400", 0}));  // underflow is a tiny number

TEST_F(ExchangeTest, ReadsTextsAsTheyAre) {
    form.view.UpdateData(false);
    qobject_cast<QLineEdit*>(form.view.GetDlgItem(fixture::IDC_RESULT))->setText(" a & b ");
    EXPECT_TRUE(form.view.UpdateData(true));
    EXPECT_EQ(form.view.result, " a & b ");
}

class NotANumberTest : public ExchangeTest, public testing::WithParamInterface<const char*> {};

TEST_P(NotANumberTest, PromptsAndLeavesTheFieldAndLaterPairsAlone) {
    Type(fixture::IDC_FIRST, GetParam());
    Type(fixture::IDC_SECOND, "42");
    Type(fixture::IDC_THIRD, "43");
    bool ok = true;
    const auto prompt = ReadExpectingPrompt(ok);
    EXPECT_FALSE(ok);
    EXPECT_EQ(prompt.text, kNumberPrompt);
    EXPECT_EQ(prompt.buttons, std::vector<std::string>{"OK"});
    EXPECT_EQ(form.view.first, 7.15);
    EXPECT_EQ(form.view.second, -11.2);
    EXPECT_EQ(form.view.third, 300);
    ExpectRejected(fixture::IDC_FIRST);
}

INSTANTIATE_TEST_SUITE_P(Texts, NotANumberTest,
                         testing::Values("", "   ", "abc", "12abc", "1 5", "1..2", "+-5", "--5",
                                         "e5", "inf", "-inf", "infinity", "nan", "NaN", "-nan",
                                         "0x1A", "0x1p3", "1e999", "-1e999", "\xd9\xa3",
                                         "7.15\xc2\xa0", ",", "1,5,0", "1,5.0", "a,5", "1,e"));

// A decimal comma, as typed under a German or French locale, is not read as
// the point; the prompt says what to type instead.
class DecimalCommaTest : public ExchangeTest, public testing::WithParamInterface<const char*> {};

TEST_P(DecimalCommaTest, PromptsForAPoint) {
    Type(fixture::IDC_FIRST, GetParam());
    bool ok = true;
    const auto prompt = ReadExpectingPrompt(ok);
    EXPECT_FALSE(ok);
    EXPECT_EQ(prompt.text, "Please enter a number; use a point for decimals.");
    EXPECT_EQ(form.view.first, 7.15);
    ExpectRejected(fixture::IDC_FIRST);
}

INSTANTIATE_TEST_SUITE_P(Texts, DecimalCommaTest,
                         testing::Values("7,15", "1,5", " -0,5 ", ",5", "5,", "1,5e3"));

TEST_F(ExchangeTest, RangePromptNamesBothBoundsAndKeepsTheValue) {
    Type(fixture::IDC_FIRST, "0.3");
    Type(fixture::IDC_SECOND, "42");
    Type(fixture::IDC_THIRD, "43");
    bool ok = true;
    const auto prompt = ReadExpectingPrompt(ok);
    EXPECT_FALSE(ok);
    EXPECT_EQ(prompt.text, "Please enter a number between 0.4 and 60.");
    EXPECT_EQ(form.view.first, 0.3);
    EXPECT_EQ(form.view.second, -11.2);
    EXPECT_EQ(form.view.third, 300);
    ExpectRejected(fixture::IDC_FIRST);
}

TEST_F(ExchangeTest, FailureInALaterPairKeepsWhatWasReadBefore) {
    Type(fixture::IDC_FIRST, "12");
    Type(fixture::IDC_SECOND, "42");
    qobject_cast<QLineEdit*>(form.view.GetDlgItem(fixture::IDC_RESULT))->setText("read");
    Type(fixture::IDC_THIRD, "1000.5");
    bool ok = true;
    const auto prompt = ReadExpectingPrompt(ok);
    EXPECT_FALSE(ok);
    EXPECT_EQ(prompt.text, "Please enter a number between 0 and 1000.");
    EXPECT_EQ(form.view.first, 12);
    EXPECT_EQ(form.view.second, 42);
    EXPECT_EQ(form.view.result, "read");
    EXPECT_EQ(form.view.third, 1000.5);
    ExpectRejected(fixture::IDC_THIRD);
}

TEST_F(ExchangeTest, RejectedEditOutOfViewIsScrolledIntoView) {
    form.frame.SetClientSize(200, 60);
    QWidget* third = Edit(fixture::IDC_THIRD);
    const QWidget* viewport = third->parentWidget()->parentWidget();
    const auto visible = [&] {
        return viewport->rect().contains(QRect(third->mapTo(viewport, QPoint()), third->size()));
    };
    ASSERT_FALSE(visible());
    Type(fixture::IDC_THIRD, "abc");
    bool ok = true;
    ReadExpectingPrompt(ok);
    EXPECT_TRUE(visible());
    ExpectRejected(fixture::IDC_THIRD);
}

TEST_F(ExchangeTest, BoundsAreInclusive) {
    for (const auto& [first, third] : {std::pair{"0.4", "0"}, std::pair{"60", "1000"}}) {
        Type(fixture::IDC_FIRST, first);
        Type(fixture::IDC_THIRD, third);
        ExpectNoModal([&] { EXPECT_TRUE(form.view.UpdateData(true)); });
    }
    EXPECT_EQ(form.view.first, 60);
    EXPECT_EQ(form.view.third, 1000);
}

// Numbers are the C locale's whatever the user's: a comma-decimal locale in
// both the C library and Qt changes nothing.
class CommaLocaleTest : public ExchangeTest {
protected:
    void SetUp() override {
        ASSERT_NE(std::setlocale(LC_ALL, "de_DE.UTF-8"), nullptr)
            << "scripts/install-deps generates de_DE.UTF-8";
        ASSERT_STREQ(std::localeconv()->decimal_point, ",");
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        ExchangeTest::SetUp();
    }

    void TearDown() override {
        std::setlocale(LC_ALL, "C");
        QLocale::setDefault(QLocale::c());
    }
};

TEST_F(CommaLocaleTest, WritesAndReadsWithAPoint) {
    form.view.first = 7.15;
    form.view.second = 1234.5;
    form.view.UpdateData(false);
    EXPECT_EQ(EditText(fixture::IDC_FIRST), "7.15");
    EXPECT_EQ(EditText(fixture::IDC_SECOND), "1234.5");

    Type(fixture::IDC_SECOND, "2.5");
    ExpectNoModal([&] { EXPECT_TRUE(form.view.UpdateData(true)); });
    EXPECT_EQ(form.view.second, 2.5);
}

TEST_F(CommaLocaleTest, RejectsAComma) {
    Type(fixture::IDC_FIRST, "1,5");
    bool ok = true;
    EXPECT_EQ(ReadExpectingPrompt(ok).text, "Please enter a number; use a point for decimals.");
    EXPECT_FALSE(ok);
    EXPECT_EQ(form.view.first, 7.15);
}

TEST_F(CommaLocaleTest, RangePromptUsesAPoint) {
    Type(fixture::IDC_FIRST, "0.3");
    bool ok = true;
    EXPECT_EQ(ReadExpectingPrompt(ok).text, "Please enter a number between 0.4 and 60.");
}

}  // namespace
