// Messages in English: parts put in their places in one pass, nested
// messages worded in turn, the texts that are not parts left alone, and a
// message made a sentence once worded.

#include "base/message.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using quil::Message;

TEST(Message, PutsEachPartInItsPlaceWhateverTheOrder) {
    const Message message(QUIL_TEXT("Test", "%2 follows %1"), std::string("a"), std::string("b"));
    EXPECT_EQ(message.English(), "b follows a");
}

TEST(Message, WordsANestedMessageInItsPlace) {
    const Message inner(QUIL_TEXT("Test", "%1 points"), std::string("3"));
    const Message outer(QUIL_TEXT("Test", "%1:%2: %3"), std::string("short.s1p"), std::string("6"),
                        inner);
    EXPECT_EQ(outer.English(), "short.s1p:6: 3 points");
}

TEST(Message, LeavesAPercentInAPartAndAnUnfilledPlaceholderAsTheyAre) {
    // A file name with "%1" in it must not be filled in again.
    const Message message(QUIL_TEXT("Test", "%1: 100% of %3"), std::string("%1%2.s1p"));
    EXPECT_EQ(message.English(), "%1%2.s1p: 100% of %3");
}

TEST(Message, IsEmptyOnlyWithoutPatternAndText) {
    EXPECT_TRUE(Message().empty());
    EXPECT_TRUE(Message::Verbatim("").empty());
    EXPECT_FALSE(Message::Verbatim("Z1").empty());
    EXPECT_FALSE(Message(QUIL_TEXT("Test", "no data")).empty());
    EXPECT_EQ(Message::Verbatim("Z1 %1").English(), "Z1 %1");
}

TEST(Message, IsWrittenAsASentenceOnceWorded) {
    // The part is lower case; the sentence raises the worded text's first letter.
    const Message message(QUIL_TEXT("Test", "%1 must be positive"), std::string("the length"));
    EXPECT_EQ(quil::Sentence(message).English(), "The length must be positive.");
    EXPECT_EQ(quil::Sentence(message, quil::FullStop::Keep).English(),
              "The length must be positive");
    EXPECT_EQ(message.English(), "the length must be positive");
}

}  // namespace
