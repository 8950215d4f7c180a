// The coax calculator through its real widgets, each case inside the
// dialog's own modal loop: opening values, Compute by button and by Enter,
// closing, the velocity-factor message and text that is not a number.

#include <gtest/gtest.h>

#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <functional>
#include <memory>
#include <set>
#include <span>
#include <string>
#include <vector>

#include "coax/coax_dialog.h"
#include "platform/core/resources.h"
#include "platform/ui/wnd.h"
#include "platform/winapp/win_app.h"
#include "res/coax_template.h"
#include "res/resource.h"
#include "res/resource_table.h"
#include "tests/support/controls.h"
#include "tests/support/dialog_font.h"
#include "tests/support/modal.h"

namespace {

using quil::test::ExpectModal;
using quil::test::ExpectNoModal;
using quil::test::ModalSeen;

struct FieldText {
    unsigned id;
    const char* text;
};

constexpr FieldText kOpeningEdits[] = {
    {IDC_ZSC_REAL, "4.8"}, {IDC_ZSC_IMAG, "-11.2"}, {IDC_ZOC_REAL, "85"},
    {IDC_ZOC_IMAG, "179"}, {IDC_LENGTH, "100"},     {IDC_COAX_FREQUENCY, "7.15"},
};

constexpr FieldText kOpeningResults[] = {
    {IDC_ZO_MAG, " 49.14"},
    {IDC_ZO_ANGLE, " -1.10"},
    {IDC_VF, "  0.75"},
    {IDC_LOSS, "  0.85"},
};

constexpr unsigned kEdits[] = {IDC_ZSC_REAL, IDC_ZSC_IMAG, IDC_ZOC_REAL,
                               IDC_ZOC_IMAG, IDC_LENGTH,   IDC_COAX_FREQUENCY};

class CoaxDialogTest : public ::testing::Test {
protected:
    // The application names the message boxes, as it does in the program.
    void SetUp() override {
        AfxSetResources(QuilResources());
        m_app = std::make_unique<CWinApp>();
    }

    // Runs a fresh dialog modally and `use` inside its loop; the dialog must
    // close by the end of `use`. Returns what the dialog window showed.
    ModalSeen Run(const std::function<void()>& use) {
        CCoaxDialog dialog;
        m_dialog = &dialog;
        const ModalSeen seen = ExpectModal([&] { m_result = dialog.DoModal(); },
                                           [&](QWidget* modal) {
                                               m_modal = modal;
                                               use();
                                           });
        m_dialog = nullptr;
        m_modal = nullptr;
        return seen;
    }

    QWidget* Control(unsigned id) const { return quil::test::Control(*m_dialog, id); }
    QString TextOf(unsigned id) const { return quil::test::TextOf(*m_dialog, id); }
    void Type(unsigned id, const QString& text) { quil::test::TypeInto(*m_dialog, id, text); }

    void Click(unsigned id) { QTest::mouseClick(Control(id), Qt::LeftButton); }

    void ExpectTexts(std::span<const FieldText> expected) const {
        for (const FieldText& field : expected) {
            EXPECT_EQ(TextOf(field.id), field.text) << "control " << field.id;
        }
    }

    void ExpectNoResults() const {
        for (const FieldText& field : kOpeningResults) {
            EXPECT_EQ(TextOf(field.id), "") << "control " << field.id;
        }
    }

    bool IsOpen() const { return m_modal && m_modal->isVisible(); }

    void Close() { Click(IDCANCEL); }

    std::unique_ptr<CWinApp> m_app;
    CCoaxDialog* m_dialog = nullptr;
    QWidget* m_modal = nullptr;
    int m_result = 0;
};

TEST_F(CoaxDialogTest, OpensWithTheInitialReadingsAndNoResults) {
    const ModalSeen seen = Run([&] {
        ExpectTexts(kOpeningEdits);
        ExpectNoResults();
        EXPECT_EQ(m_modal->focusWidget(), Control(IDOK));
        Close();
    });
    EXPECT_EQ(seen.title, "Calculate Zo, VF and Loss of a Coax");
    EXPECT_EQ(m_result, IDCANCEL);
}

TEST_F(CoaxDialogTest, ComputeShowsTheResultsAndStaysOpen) {
    Run([&] {
        ExpectNoModal([&] { Click(IDOK); });
        ExpectTexts(kOpeningResults);
        ExpectTexts(kOpeningEdits);
        EXPECT_TRUE(IsOpen());
        ExpectNoModal([&] { Click(IDOK); });
        ExpectTexts(kOpeningResults);
        EXPECT_TRUE(IsOpen());
        Close();
    });
    EXPECT_EQ(m_result, IDCANCEL);
}

class CoaxEnterTest : public CoaxDialogTest, public ::testing::WithParamInterface<unsigned> {};

TEST_P(CoaxEnterTest, EnterInAnEditComputes) {
    Run([&] {
        QWidget* edit = Control(GetParam());
        edit->setFocus();
        ExpectNoModal([&] { QTest::keyClick(edit, Qt::Key_Return); });
        ExpectTexts(kOpeningResults);
        EXPECT_TRUE(IsOpen());
        Close();
    });
}

INSTANTIATE_TEST_SUITE_P(Edits, CoaxEnterTest, ::testing::ValuesIn(kEdits));

TEST_F(CoaxDialogTest, EscapeDoneAndTheCloseBoxClose) {
    const std::function<void()> ways[] = {
        [this] { QTest::keyClick(Control(IDC_LENGTH), Qt::Key_Escape); },
        [this] { Click(IDCANCEL); },
        [this] { m_modal->close(); },
    };
    for (const auto& close : ways) {
        m_result = 0;
        Run([&] {
            ExpectNoModal([&] { Click(IDOK); });
            close();
        });
        EXPECT_EQ(m_result, IDCANCEL);
    }
}

TEST_F(CoaxDialogTest, WriteBackShowsNumbersInTheirGeneralForm) {
    Run([&] {
        Type(IDC_LENGTH, "100.00");
        Type(IDC_ZOC_REAL, "8.5e1");
        ExpectNoModal([&] { Click(IDOK); });
        EXPECT_EQ(TextOf(IDC_LENGTH), "100");
        EXPECT_EQ(TextOf(IDC_ZOC_REAL), "85");
        ExpectTexts(kOpeningResults);
        Close();
    });
}

TEST_F(CoaxDialogTest, ReopeningStartsFromTheInitialReadings) {
    Run([&] {
        Type(IDC_ZSC_REAL, "10");
        Type(IDC_LENGTH, "50");
        ExpectNoModal([&] { Click(IDOK); });
        Close();
    });
    Run([&] {
        ExpectTexts(kOpeningEdits);
        ExpectNoResults();
        Close();
    });
}

TEST_F(CoaxDialogTest, NegativeLengthGivesANegativeFactorWithoutAMessage) {
    Run([&] {
        Type(IDC_LENGTH, "-100");
        ExpectNoModal([&] { Click(IDOK); });
        EXPECT_EQ(TextOf(IDC_VF), " -1.57");
        EXPECT_EQ(TextOf(IDC_ZO_MAG), " 49.14");
        EXPECT_EQ(TextOf(IDC_LOSS), "  0.85");
        Close();
    });
}

// A length and frequency whose product overflows leave no velocity factor at
// or below 1: the message comes first, then the results with "Invalid".
TEST_F(CoaxDialogTest, ImpossibleVelocityFactorShowsTheMessageBeforeTheResults) {
    Run([&] {
        Type(IDC_LENGTH, "1e300");
        Type(IDC_COAX_FREQUENCY, "1e300");
        bool resultsShownEarly = true;
        const ModalSeen message = ExpectModal([&] { Click(IDOK); },
                                              [&](QWidget* box) {
                                                  resultsShownEarly = TextOf(IDC_ZO_MAG) != "" ||
                                                                      TextOf(IDC_VF) != "" ||
                                                                      TextOf(IDC_LOSS) != "";
                                                  quil::test::PressDefaultButton(box);
                                              });
        EXPECT_EQ(message.text, "Error -  A value of VF > 1.0 is impossible!");
        EXPECT_EQ(message.title, "Quil");
        EXPECT_EQ(message.buttons, std::vector<std::string>{"OK"});
        EXPECT_FALSE(message.hasIcon);
        EXPECT_FALSE(resultsShownEarly);

        EXPECT_EQ(TextOf(IDC_VF), "Invalid");
        EXPECT_EQ(TextOf(IDC_ZO_MAG), " 49.14");
        EXPECT_EQ(TextOf(IDC_ZO_ANGLE), " -1.10");
        EXPECT_EQ(TextOf(IDC_LOSS), "  0.85");
        EXPECT_EQ(TextOf(IDC_LENGTH), "1e+300");
        EXPECT_TRUE(IsOpen());
        Close();
    });
}

// Reading stops at the open-circuit resistance: the length before it is
// read, the short-circuit reading after it is not.
TEST_F(CoaxDialogTest, TextThatIsNotANumberIsPromptedAndTheHeldValuesAreUsed) {
    Run([&] {
        Type(IDC_LENGTH, "-100");
        Type(IDC_ZOC_REAL, "abc");
        Type(IDC_ZSC_REAL, "10");
        const ModalSeen prompt = ExpectModal([&] { Click(IDOK); });
        EXPECT_FALSE(prompt.text.empty());

        EXPECT_EQ(TextOf(IDC_ZOC_REAL), "85");
        EXPECT_EQ(TextOf(IDC_ZSC_REAL), "4.8");
        EXPECT_EQ(TextOf(IDC_LENGTH), "-100");
        EXPECT_EQ(TextOf(IDC_VF), " -1.57");
        EXPECT_EQ(TextOf(IDC_ZO_MAG), " 49.14");
        EXPECT_TRUE(IsOpen());
        Close();
    });
}

TEST_F(CoaxDialogTest, LayoutFollowsTheTemplate) {
    Run([&] {
        const DialogFont font(kCoaxTemplate);
        EXPECT_EQ(m_modal->size(), font.Pixels(kCoaxTemplate));
        std::set<QString> names;
        for (const ControlTemplate& row : kCoaxTemplate.controls) {
            const QString text = QString::fromUtf8(row.text.data(), row.text.size());
            if (row.id != IDC_STATIC) {
                QWidget* control = Control(row.id);
                EXPECT_EQ(control->geometry(), font.Pixels(row)) << "control " << row.id;
                EXPECT_TRUE(control->isVisible()) << "control " << row.id;
                if (row.kind == ControlKind::Edit || row.kind == ControlKind::ResultField) {
                    names.insert(control->accessibleName());
                }
                continue;
            }
            const QLabel* made = nullptr;
            for (const QLabel* label : m_modal->findChildren<QLabel*>()) {
                if (label->text() == text && label->geometry() == font.Pixels(row)) made = label;
            }
            ASSERT_NE(made, nullptr) << row.text;
            EXPECT_EQ(made->isVisible(), !(row.style & ControlStyle::Hidden)) << row.text;
            if (made->isVisible()) {
                EXPECT_EQ(font.CutText(row), "") << row.text;
            }
        }
        const std::set<QString> expected = {"Zsc resistance", "Zsc reactance",  "Zoc resistance",
                                            "Zoc reactance",  "Length in feet", "Frequency in MHz",
                                            "Zo magnitude",   "Zo angle",       "Velocity factor",
                                            "Loss in dB"};
        EXPECT_EQ(names, expected);
        EXPECT_EQ(Control(IDC_LENGTH)->accessibleName(), "Length in feet");
        EXPECT_EQ(Control(IDC_VF)->accessibleName(), "Velocity factor");
        EXPECT_TRUE(qobject_cast<QPushButton*>(Control(IDOK))->isDefault());
        Close();
    });
}

}  // namespace
