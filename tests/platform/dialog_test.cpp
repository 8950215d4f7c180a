// CDialog over the fixture dialogs: caption, initial focus, hidden controls,
// and which of OnOK and OnCancel each key, button and the close box reach.

#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "platform/ui/data_exchange.h"
#include "platform/ui/dialog.h"
#include "tests/platform/fixture_windows.h"
#include "tests/support/modal.h"

using namespace fixture;
using quil::test::ExpectModal;
using quil::test::ExpectNoModal;

namespace {

class CountingDialog : public CDialog {
public:
    explicit CountingDialog(unsigned templateId = IDD_DIALOG, CWnd* parent = nullptr)
        : CDialog(templateId, parent) {}

    double value = 4.8;
    int oks = 0;
    int cancels = 0;
    bool baseOk = false;            // OnOK runs the base: read, then end with IDOK
    bool keepOpenOnCancel = false;  // OnCancel does not run the base
    bool endInInit = false;

protected:
    bool OnInitDialog() override {
        const bool focus = CDialog::OnInitDialog();
        if (endInInit) EndDialog(5);
        return focus;
    }
    void DoDataExchange(CDataExchange* pDX) override {
        DDX_Text(pDX, IDC_DIALOG_EDIT, value);
        DDV_MinMaxDouble(pDX, value, 0, 100);
    }
    void OnOK() override {
        ++oks;
        if (baseOk) CDialog::OnOK();
    }
    void OnCancel() override {
        ++cancels;
        if (!keepOpenOnCancel) CDialog::OnCancel();
    }
};

class DialogTest : public testing::Test {
protected:
    void SetUp() override { AfxSetResources(Resources()); }

    QLineEdit* Edit() const { return qobject_cast<QLineEdit*>(dialog.GetDlgItem(IDC_DIALOG_EDIT)); }
    QPushButton* Button(unsigned id) const {
        return qobject_cast<QPushButton*>(dialog.GetDlgItem(id));
    }

    // Runs the dialog, doing `inside` in its loop; returns DoModal's result.
    int Run(const std::function<void(QWidget*)>& inside) {
        int result = 0;
        seen = ExpectModal([&] { result = dialog.DoModal(); }, inside);
        return result;
    }

    CountingDialog dialog;
    quil::test::ModalSeen seen;
};

TEST_F(DialogTest, ShowsTheTemplateCaptionAndButtons) {
    Run([](QWidget* modal) { QTest::keyClick(modal, Qt::Key_Escape); });
    EXPECT_EQ(seen.title, "Fixture dialog");
    EXPECT_EQ(seen.buttons, (std::vector<std::string>{"Compute", "Done"}));
}

TEST_F(DialogTest, WritesTheFieldsAndFocusesTheFirstTabStop) {
    Run([&](QWidget* modal) {
        EXPECT_EQ(Edit()->text(), "4.8");
        EXPECT_EQ(modal->focusWidget(), Button(IDOK));
        QTest::keyClick(modal, Qt::Key_Escape);
    });
}

TEST_F(DialogTest, FirstTabStopMayBeAnEdit) {
    CountingDialog editFirst(IDD_EDIT_FIRST);
    ExpectModal([&] { editFirst.DoModal(); },
                [&](QWidget* modal) {
                    EXPECT_EQ(modal->focusWidget(), editFirst.GetDlgItem(IDC_EDIT_FIRST));
                    QTest::keyClick(modal, Qt::Key_Escape);
                });
}

TEST_F(DialogTest, HiddenControlsStayHidden) {
    Run([&](QWidget* modal) {
        EXPECT_TRUE(modal->isVisible());
        EXPECT_FALSE(dialog.GetDlgItem(IDC_DIALOG_HIDDEN)->isVisible());
        EXPECT_TRUE(Edit()->isVisible());
        QTest::keyClick(modal, Qt::Key_Escape);
    });
}

TEST_F(DialogTest, EnterInAnEditCallsOnOK) {
    const int result = Run([&](QWidget* modal) {
        QTest::keyClick(Edit(), Qt::Key_Return);
        EXPECT_EQ(dialog.oks, 1);
        EXPECT_TRUE(modal->isVisible());  // this OnOK does not end the dialog
        QTest::keyClick(Edit(), Qt::Key_Enter);
        EXPECT_EQ(dialog.oks, 2);
        QTest::keyClick(modal, Qt::Key_Escape);
    });
    EXPECT_EQ(result, IDCANCEL);
    EXPECT_EQ(dialog.cancels, 1);
}

TEST_F(DialogTest, EnterOnAnotherButtonStillPressesTheDefaultButton) {
    Run([&](QWidget* modal) {
        Button(IDCANCEL)->setFocus();
        QTest::keyClick(Button(IDCANCEL), Qt::Key_Return);
        EXPECT_EQ(dialog.oks, 1);
        EXPECT_EQ(dialog.cancels, 0);
        QTest::keyClick(modal, Qt::Key_Escape);
    });
}

TEST_F(DialogTest, ClickOnTheDefaultButtonCallsOnOK) {
    Run([&](QWidget* modal) {
        QTest::mouseClick(Button(IDOK), Qt::LeftButton);
        EXPECT_EQ(dialog.oks, 1);
        QTest::keyClick(modal, Qt::Key_Escape);
    });
}

struct CancelWay {
    const char* name;
    std::function<void(QWidget* modal, QPushButton* done)> act;
};

void PrintTo(const CancelWay& w, std::ostream* os) { *os << w.name; }

class CancelTest : public DialogTest, public testing::WithParamInterface<CancelWay> {};

TEST_P(CancelTest, CallsOnCancelWhoseBaseEndsTheLoop) {
    const int result = Run([&](QWidget* modal) { GetParam().act(modal, Button(IDCANCEL)); });
    EXPECT_EQ(result, IDCANCEL);
    EXPECT_EQ(dialog.cancels, 1);
    EXPECT_EQ(dialog.oks, 0);
    EXPECT_EQ(dialog.GetWidget(), nullptr);  // the window went with the loop
}

TEST_P(CancelTest, OnCancelThatDoesNotEndKeepsTheDialogOpen) {
    dialog.keepOpenOnCancel = true;
    const int result = Run([&](QWidget* modal) {
        GetParam().act(modal, Button(IDCANCEL));
        EXPECT_EQ(dialog.cancels, 1);
        EXPECT_TRUE(modal->isVisible());
        dialog.EndDialog(7);
    });
    EXPECT_EQ(result, 7);
}

INSTANTIATE_TEST_SUITE_P(
    Ways, CancelTest,
    testing::Values(
        CancelWay{"Escape",
                  [](QWidget* modal, QPushButton*) { QTest::keyClick(modal, Qt::Key_Escape); }},
        CancelWay{"CloseBox", [](QWidget* modal, QPushButton*) { modal->close(); }},
        CancelWay{"ButtonTwo",
                  [](QWidget*, QPushButton* done) { QTest::mouseClick(done, Qt::LeftButton); }}),
    [](const testing::TestParamInfo<CancelWay>& info) { return info.param.name; });

TEST_F(DialogTest, BaseOnOKReadsAndEndsWithIDOK) {
    dialog.baseOk = true;
    const int result = Run([&](QWidget*) {
        Edit()->setText("42");
        QTest::keyClick(Edit(), Qt::Key_Return);
    });
    EXPECT_EQ(result, IDOK);
    EXPECT_EQ(dialog.value, 42);
}

TEST_F(DialogTest, BaseOnOKStaysOpenWhenReadingFails) {
    dialog.baseOk = true;
    const int result = Run([&](QWidget* modal) {
        Edit()->setText("abc");
        const auto prompt = ExpectModal([&] { QTest::keyClick(Edit(), Qt::Key_Return); });
        EXPECT_EQ(prompt.text, "Please enter a number.");
        EXPECT_TRUE(modal->isVisible());
        EXPECT_EQ(modal->focusWidget(), Edit());
        EXPECT_EQ(Edit()->selectedText(), "abc");
        QTest::keyClick(modal, Qt::Key_Escape);
    });
    EXPECT_EQ(result, IDCANCEL);
    EXPECT_EQ(dialog.value, 4.8);
}

TEST_F(DialogTest, RunsOverTheMainWindowOrTheParentGiven) {
    FormInFrame main;
    FormInFrame other;
    ASSERT_TRUE(main.loaded && other.loaded);
    AfxSetMainWnd(&main.frame);
    Run([&](QWidget* modal) {
        EXPECT_EQ(modal->parentWidget(), main.frame.GetWidget());
        QTest::keyClick(modal, Qt::Key_Escape);
    });
    CountingDialog owned(IDD_DIALOG, &other.view);
    ExpectModal([&] { owned.DoModal(); },
                [&](QWidget* modal) {
                    EXPECT_EQ(modal->parentWidget(), other.frame.GetWidget());
                    QTest::keyClick(modal, Qt::Key_Escape);
                });
    AfxSetMainWnd(nullptr);
}

TEST_F(DialogTest, MissingTemplateGivesMinusOneAndNoWindow) {
    CountingDialog missing(IDD_MISSING);
    ExpectNoModal([&] { EXPECT_EQ(missing.DoModal(), -1); });
}

TEST_F(DialogTest, EndingInOnInitDialogSkipsTheLoop) {
    dialog.endInInit = true;
    ExpectNoModal([&] { EXPECT_EQ(dialog.DoModal(), 5); });
}

TEST_F(DialogTest, CanRunAgainAfterItEnded) {
    for (int round = 0; round < 2; ++round) {
        Run([](QWidget* modal) { QTest::keyClick(modal, Qt::Key_Escape); });
    }
    EXPECT_EQ(dialog.cancels, 2);
}

}  // namespace
