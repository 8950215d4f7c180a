// The question about unsaved changes, "Save changes to NAME?", on each
// command that would drop them (New, Open, a recent entry, Exit, the close
// box) and for each answer: Yes saves and goes on, No goes on, Cancel stops.
// An untitled document's Yes asks for a name; a save that fails or a
// rejected entry of the form stops the command too; a document without
// changes is not asked about.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QFileDialog>
#include <QMessageBox>
#include <cerrno>
#include <functional>
#include <string>
#include <tuple>
#include <vector>

#include "platform/core/standard_ids.h"
#include "platform/docview/document.h"
#include "tests/app/app_fixture.h"
#include "tests/support/modal.h"

using quil::test::ExpectModalsInTurn;
using quil::test::ExpectNoModal;
using quil::test::ModalSeen;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::UnorderedElementsAre;

namespace {

enum class Command { New, Open, RecentEntry, Exit, CloseBox };
enum class Answer { Yes, No, Cancel };

using Answers = std::vector<std::function<void(QWidget*)>>;

quil::BridgeReadings ReadingsOfA() {
    quil::BridgeReadings readings;
    readings.resistance1 = 47.5;
    readings.frequencyMhz = 14.2;
    return readings;
}

quil::BridgeReadings ReadingsOfB() {
    quil::BridgeReadings readings;
    readings.dialReactance3 = 90;
    readings.frequencyMhz = 3.6;
    return readings;
}

class SaveQuestionTest : public AppFixture {
protected:
    void SetUp() override {
        AppFixture::SetUp();
        ASSERT_TRUE(StartQuietly());
    }

    // Runs `command`; `before` answers what comes up ahead of the question
    // (File Open's dialog), `after` what comes after it. What each showed.
    std::vector<ModalSeen> Run(Command command, const std::function<void(QWidget*)>& answer,
                               const QString& toOpen, Answers after = {}) {
        Answers answers;
        if (command == Command::Open) answers.push_back(TypeFileName(toOpen));
        answers.push_back(answer);
        for (auto& more : after) answers.push_back(std::move(more));
        return ExpectModalsInTurn(
            [&] {
                switch (command) {
                    case Command::New:
                        EXPECT_TRUE(Route(ID_FILE_NEW));
                        break;
                    case Command::Open:
                        EXPECT_TRUE(Route(ID_FILE_OPEN));
                        break;
                    case Command::RecentEntry:
                        // The entry below the document's own.
                        EXPECT_TRUE(Route(ID_FILE_MRU_FILE1 + 1));
                        break;
                    case Command::Exit:
                        EXPECT_TRUE(Route(ID_APP_EXIT));
                        break;
                    case Command::CloseBox:
                        Frame()->GetWidget()->close();
                        break;
                }
            },
            answers);
    }

    // The question among what came: the one after File Open's dialog.
    static const ModalSeen& Question(Command command, const std::vector<ModalSeen>& seen) {
        return seen[command == Command::Open ? 1 : 0];
    }

    bool WindowShown() const { return Frame()->GetWidget()->isVisible(); }
};

std::string CaseName(Command command, Answer answer) {
    static const char* const commands[] = {"New", "Open", "RecentEntry", "Exit", "CloseBox"};
    static const char* const answers[] = {"Yes", "No", "Cancel"};
    return std::string(commands[static_cast<int>(command)]) + answers[static_cast<int>(answer)];
}

class EveryCommandTest : public SaveQuestionTest,
                         public ::testing::WithParamInterface<std::tuple<Command, Answer>> {};

TEST_P(EveryCommandTest, AsksAndDoesWhatTheAnswerSays) {
    const auto [command, answer] = GetParam();
    const QString b = MakeFile("b.quil", ReadingsFile(ReadingsOfB()));
    const QString a = MakeFile("a.quil", ReadingsFile(ReadingsOfA()));
    ASSERT_TRUE(Open(b));
    ASSERT_TRUE(Open(a));
    Type(IDC_R2, "250");
    ASSERT_TRUE(Document()->IsModified());
    const Shown before = WhatIsShown();

    const QMessageBox::StandardButton button = answer == Answer::Yes  ? QMessageBox::Yes
                                               : answer == Answer::No ? QMessageBox::No
                                                                      : QMessageBox::Cancel;
    const std::vector<ModalSeen> seen = Run(command, ClickButton(button), b);
    const ModalSeen& question = Question(command, seen);
    EXPECT_EQ(question.title, "Quil");
    EXPECT_EQ(question.text, "Save changes to " + a.toStdString() + "?");
    EXPECT_THAT(question.buttons, UnorderedElementsAre("Yes", "No", "Cancel"));

    quil::BridgeReadings typed = ReadingsOfA();
    typed.resistance2 = 250;
    EXPECT_EQ(ContentOf(a), ReadingsFile(answer == Answer::Yes ? typed : ReadingsOfA()));
    if (answer == Answer::Cancel) {
        EXPECT_EQ(WhatIsShown(), before);
        EXPECT_TRUE(Document()->IsModified());
        EXPECT_TRUE(WindowShown());
        return;
    }
    switch (command) {
        case Command::New:
            EXPECT_EQ(Title(), "Untitled - Quil");
            EXPECT_EQ(FormTexts(), FormTextsOf({}, false));
            break;
        case Command::Open:
        case Command::RecentEntry:
            EXPECT_EQ(Title(), "b.quil - Quil");
            EXPECT_EQ(FormTexts(), FormTextsOf(ReadingsOfB(), true));
            EXPECT_THAT(RecentFiles(), ElementsAre(b.toStdString(), a.toStdString()));
            break;
        case Command::Exit:
        case Command::CloseBox:
            EXPECT_FALSE(WindowShown());
            return;
    }
    EXPECT_FALSE(Document()->IsModified());
    EXPECT_TRUE(WindowShown());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, EveryCommandTest,
    ::testing::Combine(::testing::Values(Command::New, Command::Open, Command::RecentEntry,
                                         Command::Exit, Command::CloseBox),
                       ::testing::Values(Answer::Yes, Answer::No, Answer::Cancel)),
    [](const auto& info) { return CaseName(std::get<0>(info.param), std::get<1>(info.param)); });

TEST_F(SaveQuestionTest, YesOnAnUntitledDocumentAsksForANameThenGoesOn) {
    TypeAndCompute();
    const QString path = FilePath("named.quil");
    const auto seen = Run(Command::New, ClickButton(QMessageBox::Yes), {}, {TypeFileName(path)});
    EXPECT_EQ(seen[0].text, "Save changes to Untitled?");
    EXPECT_EQ(seen[1].title, "Save As");
    quil::BridgeReadings typed;
    typed.resistance1 = 250;
    typed.frequencyMhz = 7.1;
    EXPECT_EQ(ContentOf(path), ReadingsFile(typed));
    EXPECT_EQ(Title(), "Untitled - Quil");
    EXPECT_EQ(FormTexts(), FormTextsOf({}, false));
    EXPECT_THAT(RecentFiles(), ElementsAre(path.toStdString()));
}

// The answer Yes is honoured: when no save comes of it, the command stops,
// and the files, the form and its changes are as they were.
TEST_F(SaveQuestionTest, YesWithoutASaveStopsTheCommand) {
    struct Case {
        const char* what;
        bool titled;
        const char* typed;  // into the first resistance
        // What follows the Yes.
        std::function<void(QWidget*)> afterYes;
        Reason shown;  // a part of its text, if a message box
    };
    const auto cancelDialog = [](QWidget* modal) {
        ASSERT_NE(qobject_cast<QFileDialog*>(modal), nullptr);
        qobject_cast<QFileDialog*>(modal)->reject();
    };
    const Case cases[] = {
        {"the name not given", false, "250", cancelDialog, ""},
        // No temporary file with a longer name can go beside it.
        {"a save that fails", true, "250", {}, Reason::OfError(ENAMETOOLONG)},
        {"an entry the form rejects", true, "abc", {}, "Please enter a number."},
    };
    const QString longest = MakeFile(QString(255, u'n'), ReadingsFile(ReadingsOfA()));
    for (const Command command : {Command::New, Command::Exit, Command::CloseBox}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.what) + " on " + CaseName(command, Answer::Yes));
            if (c.titled) {
                ASSERT_TRUE(Open(longest));
            } else {
                ExpectNoModal([&] { EXPECT_TRUE(Route(ID_FILE_NEW)); });
            }
            Type(IDC_R1, c.typed);
            const Shown before = WhatIsShown();
            const auto seen = Run(command, ClickButton(QMessageBox::Yes), {}, {c.afterYes});
            if (!c.shown.Text().empty()) {
                EXPECT_THAT(seen[1].text, HasSubstr(c.shown.Text()));
            }
            EXPECT_EQ(WhatIsShown(), before);
            EXPECT_TRUE(Document()->IsModified());
            EXPECT_TRUE(WindowShown());
            EXPECT_EQ(ContentOf(longest), ReadingsFile(ReadingsOfA()));
            Document()->SetModifiedFlag(false);
        }
    }
    EXPECT_EQ(QDir(m_files.path()).entryList(QDir::Files).size(), 1);
}

// Opened, saved, or computed without a text changing: nothing to ask about.
TEST_F(SaveQuestionTest, ADocumentWithoutChangesIsNotAskedAbout) {
    const QString a = MakeFile("a.quil", ReadingsFile(ReadingsOfA()));
    ExpectNoModal([&] {
        ASSERT_TRUE(Open(a));
        ClickCompute();
        EXPECT_TRUE(Route(ID_FILE_NEW));
        ASSERT_TRUE(Open(a));
        Type(IDC_R2, "250");
        EXPECT_TRUE(Route(ID_FILE_SAVE));
        EXPECT_TRUE(Route(ID_FILE_MRU_FILE1));
        EXPECT_TRUE(Route(ID_APP_EXIT));
    });
    EXPECT_FALSE(WindowShown());
}

}  // namespace
