#include "sweep/decimation.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <numbers>
#include <set>
#include <vector>

#include <gtest/gtest.h>

namespace {

using quil::DecimateForDisplay;

struct Curve {
    std::vector<double> x;
    std::vector<double> y;
};

// A fast wiggle on a slow one with a few spikes, on points of uneven spacing.
Curve Wiggly(std::size_t points) {
    Curve c;
    for (std::size_t i = 0; i < points; ++i) {
        const double x = 1 + 200.0 * static_cast<double>(i) / static_cast<double>(points - 1);
        c.x.push_back(x + 1e-4 * std::sin(static_cast<double>(i)));
        double y = std::sin(x / 20) + 0.1 * std::sin(x * 37);
        if (i % 9973 == 0) y += 3;
        c.y.push_back(y);
    }
    return c;
}

// Whatever the range and width, each column's lowest and highest points are
// drawn, the points drawn increase, and there are at most four a column and
// the two beyond the ends.
TEST(DecimateForDisplay, KeepsEachColumnsExtremesAndAtMostFourPointsAColumn) {
    const Curve c = Wiggly(200'001);
    struct Case {
        double low, high;
        std::size_t columns;
    };
    for (const Case& k :
         {Case{1, 201, 800}, Case{50, 51.5, 300}, Case{0, 300, 37}, Case{120, 120.0001, 1000}}) {
        SCOPED_TRACE(testing::Message() << k.low << " to " << k.high << " in " << k.columns);
        const std::vector<std::size_t> drawn =
            DecimateForDisplay(c.x, c.y, k.low, k.high, k.columns);
        EXPECT_TRUE(std::is_sorted(drawn.begin(), drawn.end()));
        EXPECT_EQ(std::adjacent_find(drawn.begin(), drawn.end()), drawn.end());
        EXPECT_LE(drawn.size(), 4 * k.columns + 2);
        const std::set<std::size_t> kept(drawn.begin(), drawn.end());
        std::vector<std::size_t> lowest(k.columns, SIZE_MAX), highest(k.columns, SIZE_MAX);
        for (std::size_t i = 0; i < c.x.size(); ++i) {
            if (c.x[i] < k.low || c.x[i] > k.high) continue;
            const auto at =
                std::min<std::size_t>(static_cast<std::size_t>((c.x[i] - k.low) / (k.high - k.low) *
                                                               static_cast<double>(k.columns)),
                                      k.columns - 1);
            if (lowest[at] == SIZE_MAX || c.y[i] < c.y[lowest[at]]) lowest[at] = i;
            if (highest[at] == SIZE_MAX || c.y[i] > c.y[highest[at]]) highest[at] = i;
        }
        for (std::size_t column = 0; column < k.columns; ++column) {
            if (lowest[column] == SIZE_MAX) continue;
            EXPECT_TRUE(kept.contains(lowest[column])) << "column " << column;
            EXPECT_TRUE(kept.contains(highest[column])) << "column " << column;
        }
        // The nearest point beyond each end, when there is one.
        const auto first = std::lower_bound(c.x.begin(), c.x.end(), k.low) - c.x.begin();
        const auto last = std::upper_bound(c.x.begin(), c.x.end(), k.high) - c.x.begin();
        if (first > 0) {
            EXPECT_EQ(drawn.front(), static_cast<std::size_t>(first - 1));
        }
        if (last < static_cast<std::ptrdiff_t>(c.x.size())) {
            EXPECT_EQ(drawn.back(), static_cast<std::size_t>(last));
        }
    }
}

TEST(DecimateForDisplay, KeepsEveryPointOfAShortCurve) {
    const std::vector<double> x = {1, 2, 3, 4, 5};
    const std::vector<double> y = {5, 1, 4, 2, 3};
    EXPECT_EQ(DecimateForDisplay(x, y, 1, 5, 500), (std::vector<std::size_t>{0, 1, 2, 3, 4}));
    EXPECT_EQ(DecimateForDisplay(x, y, 2.5, 3.5, 500), (std::vector<std::size_t>{1, 2, 3}));
    EXPECT_TRUE(DecimateForDisplay({}, {}, 0, 1, 10).empty());
    EXPECT_TRUE(DecimateForDisplay(x, y, 3, 2, 10).empty());
}

// A line cannot run through a value that is not finite; marks are drawn
// only where they are kept, and chosen among those alone.
TEST(DecimateForDisplay, LeavesOutValuesThatAreNotFiniteAndPointsNotKept) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    const std::vector<double> x = {1, 2, 3, 4, 5, 6};
    const std::vector<double> y = {1, nan, inf, 2, -inf, 3};
    EXPECT_EQ(DecimateForDisplay(x, y, 1, 6, 100), (std::vector<std::size_t>{0, 3, 5}));
    const std::vector<std::uint8_t> keep = {0, 1, 0, 1, 0, 0};
    EXPECT_EQ(DecimateForDisplay(x, y, 1, 6, 100, keep), (std::vector<std::size_t>{3}));
    EXPECT_EQ(DecimateForDisplay(x, y, 1, 6, 1, keep), (std::vector<std::size_t>{3}));
    const Curve c = Wiggly(100'001);
    std::vector<std::uint8_t> everyThird(c.x.size());
    for (std::size_t i = 0; i < everyThird.size(); i += 3) everyThird[i] = 1;
    for (const std::size_t i : DecimateForDisplay(c.x, c.y, 1, 201, 100, everyThird)) {
        EXPECT_EQ(i % 3, 0u) << i;
    }
}

}  // namespace
