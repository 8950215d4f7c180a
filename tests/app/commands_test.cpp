// Which object answers which command through the main frame's routing, and
// CoaxZ: a fresh coax dialog each time, run modally over the main window,
// that leaves the main form alone.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QLineEdit>

#include "calc/coax_line.h"
#include "platform/core/standard_ids.h"
#include "platform/ui/dialog_builder.h"
#include "platform/ui/wnd.h"
#include "tests/app/app_fixture.h"
#include "tests/support/modal.h"

using quil::test::ExpectModal;

namespace {

class CommandsTest : public AppFixture {
protected:
    void SetUp() override {
        AppFixture::SetUp();
        ASSERT_TRUE(StartQuietly());
    }
};

TEST_F(CommandsTest, TheRoutingFindsAHandlerForTheFileCommandsOnly) {
    struct Case {
        unsigned id;
        bool handled;
    };
    const Case cases[] = {
        {ID_FILE_COAXZ, true},      {ID_FILE_COAX_SWEEP, true}, {ID_FILE_LOAD_SWEEP, true}, {ID_FILE_NEW, true},
        {ID_FILE_OPEN, true},       {ID_FILE_SAVE, true},       {ID_FILE_SAVE_AS, true},
        {ID_FILE_MRU_FILE1, true},  {ID_FILE_MRU_FILE16, true}, {ID_APP_EXIT, true},
        {57607 /* Print */, false}, {57643 /* Undo */, false},  {57635 /* Cut */, false},
        {57634 /* Copy */, false},  {57637 /* Paste */, false}, {57680 /* Next Pane */, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Frame()->HasCmdHandler(c.id, CmdCode::Command), c.handled) << c.id;
    }
    EXPECT_FALSE(Route(57607));
}

QLineEdit* Edit(QWidget* dialog, unsigned id) {
    return qobject_cast<QLineEdit*>(DialogBuilder::FindControl(dialog, id));
}

void Press(QWidget* dialog, unsigned id) {
    auto* button = qobject_cast<QAbstractButton*>(DialogBuilder::FindControl(dialog, id));
    ASSERT_NE(button, nullptr) << id;
    button->click();
}

TEST_F(CommandsTest, CoaxZOpensAFreshCoaxDialogEachTimeAndLeavesTheFormAlone) {
    TypeAndCompute();
    const auto before = FormTexts();
    const QString initial = QString::number(quil::CoaxReadings{}.lengthFeet, 'g', 15);

    // The first dialog takes a length of its own and computes with it (its
    // Compute is the dialog's OK), then Done closes it.
    QString shown;
    QWidget* parent = nullptr;
    const quil::test::ModalSeen first =
        ExpectModal([&] { EXPECT_TRUE(Route(ID_FILE_COAXZ)); },
                    [&](QWidget* dialog) {
                        QLineEdit* length = Edit(dialog, IDC_LENGTH);
                        ASSERT_NE(length, nullptr);
                        shown = length->text();
                        parent = dialog->parentWidget();
                        length->setText("101");
                        quil::test::ExpectNoModal([&] { Press(dialog, IDOK); });
                        QWidget* velocityFactor = DialogBuilder::FindControl(dialog, IDC_VF);
                        ASSERT_NE(velocityFactor, nullptr);
                        EXPECT_FALSE(velocityFactor->property("text").toString().isEmpty());
                        Press(dialog, IDCANCEL);
                    });
    EXPECT_EQ(first.title, "Calculate Zo, VF and Loss of a Coax");
    EXPECT_EQ(shown, initial);
    EXPECT_EQ(parent, Frame()->GetWidget());

    ExpectModal([&] { EXPECT_TRUE(Route(ID_FILE_COAXZ)); },
                [&](QWidget* dialog) {
                    QLineEdit* length = Edit(dialog, IDC_LENGTH);
                    ASSERT_NE(length, nullptr);
                    shown = length->text();
                    Press(dialog, IDCANCEL);
                });
    EXPECT_EQ(shown, initial);
    EXPECT_EQ(FormTexts(), before);
    EXPECT_EQ(Title(), "Untitled - Quil");
}

}  // namespace
