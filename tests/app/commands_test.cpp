// Which object answers which command through the main frame's routing, and
// CoaxZ: a fresh coax dialog each time, run modally over the main window,
// that leaves the main form alone.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QLineEdit>

#include "calc/coax_line.h"
#include "platform/dialog_builder.h"
#include "platform/standard_ids.h"
#include "platform/wnd.h"
#include "tests/app/app_fixture.h"
#include "tests/support/modal.h"

using quil::test::ExpectModal;

namespace {

class CommandsTest : public AppFixture {
protected:
    void SetUp() override {
        AppFixture::SetUp();
        ASSERT_TRUE(Start());
    }
};

TEST_F(CommandsTest, TheRoutingFindsAHandlerForTheFileCommandsOnly) {
    struct Case {
        unsigned id;
        bool handled;
    };
    const Case cases[] = {
        {ID_FILE_COAXZ, true},      {ID_FILE_NEW, true},
        {ID_FILE_OPEN, true},       {ID_FILE_SAVE, true},
        {ID_FILE_SAVE_AS, true},    {ID_FILE_MRU_FILE1, true},
        {ID_FILE_MRU_FILE16, true}, {ID_APP_EXIT, true},
        {57607 /* Print */, false}, {57643 /* Undo */, false},
        {57635 /* Cut */, false},   {57634 /* Copy */, false},
        {57637 /* Paste */, false}, {57680 /* Next Pane */, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Frame()->HasCmdHandler(c.id, CmdCode::Command), c.handled) << c.id;
    }
    EXPECT_FALSE(Route(57607));
}

// The coax dialog's first edit, the short-circuit resistance.
QLineEdit* ShortResistanceEdit(QWidget* dialog) {
    return qobject_cast<QLineEdit*>(DialogBuilder::FindControl(dialog, IDC_ZSC_REAL));
}

void PressDone(QWidget* dialog) {
    auto* done = qobject_cast<QAbstractButton*>(DialogBuilder::FindControl(dialog, IDCANCEL));
    ASSERT_NE(done, nullptr);
    done->click();
}

TEST_F(CommandsTest, CoaxZOpensAFreshCoaxDialogEachTimeAndLeavesTheFormAlone) {
    TypeAndCompute();
    const auto before = FormTexts();
    const QString initial = QString::number(quil::CoaxReadings{}.shortResistance, 'g', 15);

    QString shown;
    QWidget* parent = nullptr;
    const quil::test::ModalSeen first = ExpectModal([&] { EXPECT_TRUE(Route(ID_FILE_COAXZ)); },
                                                    [&](QWidget* dialog) {
                                                        QLineEdit* edit =
                                                            ShortResistanceEdit(dialog);
                                                        ASSERT_NE(edit, nullptr);
                                                        shown = edit->text();
                                                        parent = dialog->parentWidget();
                                                        edit->setText("12.5");
                                                        PressDone(dialog);
                                                    });
    EXPECT_EQ(first.title, "Calculate Zo, VF and Loss of a Coax");
    EXPECT_EQ(shown, initial);
    EXPECT_EQ(parent, Frame()->GetWidget());

    ExpectModal([&] { EXPECT_TRUE(Route(ID_FILE_COAXZ)); },
                [&](QWidget* dialog) {
                    QLineEdit* edit = ShortResistanceEdit(dialog);
                    ASSERT_NE(edit, nullptr);
                    shown = edit->text();
                    PressDone(dialog);
                });
    EXPECT_EQ(shown, initial);
    EXPECT_EQ(FormTexts(), before);
    EXPECT_EQ(Title(), "Untitled - Quil");
}

}  // namespace
