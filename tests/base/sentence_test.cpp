// Messages as sentences: the first letter raised, the full stop added once
// and only when asked for; nothing made of an empty text.

#include "base/sentence.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using quil::FullStop;
using quil::Sentence;

struct Case {
    const char* text;
    FullStop fullStop;
    const char* sentence;
};

class SentenceCases : public testing::TestWithParam<Case> {};

TEST_P(SentenceCases, AreWrittenAsSentences) {
    EXPECT_EQ(Sentence(GetParam().text, GetParam().fullStop), GetParam().sentence);
}

INSTANTIATE_TEST_SUITE_P(
    Messages, SentenceCases,
    testing::Values(Case{"no such file or directory", FullStop::Add, "No such file or directory."},
                    Case{"Permission denied.", FullStop::Add, "Permission denied."},
                    Case{"a.s1p: cannot read: not a regular file", FullStop::Keep,
                         "A.s1p: cannot read: not a regular file"},
                    Case{"/tmp/a.s1p:2: no data", FullStop::Keep, "/tmp/a.s1p:2: no data"},
                    Case{"älter", FullStop::Add, "älter."}, Case{"x", FullStop::Add, "X."},
                    Case{"", FullStop::Add, ""}, Case{"", FullStop::Keep, ""}));

}  // namespace
