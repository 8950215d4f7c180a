// The number texts on their own: what the general form writes
// reads back, up to the largest double.

#include <cmath>
#include <limits>
#include <string>

#include <gtest/gtest.h>

#include "calc/number_text.h"

using quil::FormatGeneralNumber;
using quil::ParseNumber;

namespace {

// The 15-digit rounding of the largest few doubles lies beyond every double;
// written as it is, the text came back "Please enter a number." on the next read.
TEST(NumberText, TheLargestDoublesWriteTextsThatReadBack) {
    const double largest = std::numeric_limits<double>::max();
    EXPECT_EQ(FormatGeneralNumber(largest), "1.79769313486231e+308");
    EXPECT_EQ(FormatGeneralNumber(-largest), "-1.79769313486231e+308");

    double value = largest;
    for (int step = 0; step < 16; ++step, value = std::nextafter(value, 0.0)) {
        for (const double x : {value, -value}) {
            const std::string text = FormatGeneralNumber(x);
            double back = 0;
            ASSERT_TRUE(ParseNumber(text, back)) << text;
            EXPECT_EQ(FormatGeneralNumber(back), text);
            EXPECT_LE(std::fabs(back - x), 1e294) << text;  // one unit of the 15th digit
        }
    }
}

// Reading still refuses the text beyond the largest double, and writing
// elsewhere still rounds to the nearest 15 digits.
TEST(NumberText, RoundsToNearestBelowTheTop) {
    double ignored = 0;
    EXPECT_FALSE(ParseNumber("1.79769313486232e+308", ignored));
    EXPECT_EQ(FormatGeneralNumber(1.797693134862306e308), "1.79769313486231e+308");
    EXPECT_EQ(FormatGeneralNumber(-1.797693134862304e308), "-1.7976931348623e+308");
    EXPECT_EQ(FormatGeneralNumber(std::numeric_limits<double>::infinity()), "inf");
}

}  // namespace
