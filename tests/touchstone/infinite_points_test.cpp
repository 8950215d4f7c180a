// LeaveOutInfinitePoints on sweeps measured together: the points where any
// sweep has no finite impedance go from all of them, each sweep's own count
// and first frequency are told, and sweeps that do not share their
// frequencies are left whole.

#include "touchstone/infinite_points.h"

#include <limits>
#include <vector>

#include <gtest/gtest.h>

namespace {

using quil::Impedance;
using quil::InfinitePoints;
using quil::OnePortSweep;

const Impedance kInfinite(std::numeric_limits<double>::infinity(), 0);

OnePortSweep Sweep(const std::vector<double>& hz, const std::vector<Impedance>& z) {
    return OnePortSweep{hz, z, 50};
}

TEST(LeaveOutInfinitePoints, LeavesOutOfEverySweepThePointsAnyHasNoFiniteImpedanceAt) {
    const std::vector<double> hz = {1e6, 2e6, 3e6, 4e6, 5e6};
    OnePortSweep a = Sweep(hz, {{1, 0}, kInfinite, {3, 0}, {4, 0}, kInfinite});
    OnePortSweep b = Sweep(hz, {{10, 0}, {20, 0}, {30, 0}, kInfinite, {50, 0}});
    OnePortSweep c = Sweep(hz, {{-1, 1}, {-2, 2}, {-3, 3}, {-4, 4}, {-5, 5}});
    OnePortSweep* const all[] = {&a, &b, &c};
    const std::vector<InfinitePoints> found = quil::LeaveOutInfinitePoints(all);
    ASSERT_EQ(found.size(), 3u);
    EXPECT_EQ(found[0].count, 2u);
    EXPECT_EQ(found[0].firstHz, 2e6);
    EXPECT_EQ(found[1].count, 1u);
    EXPECT_EQ(found[1].firstHz, 4e6);
    EXPECT_EQ(found[2].count, 0u);
    for (const OnePortSweep* s : all) EXPECT_EQ(s->frequencyHz, (std::vector<double>{1e6, 3e6}));
    EXPECT_EQ(a.impedance, (std::vector<Impedance>{{1, 0}, {3, 0}}));
    EXPECT_EQ(b.impedance, (std::vector<Impedance>{{10, 0}, {30, 0}}));
    EXPECT_EQ(c.impedance, (std::vector<Impedance>{{-1, 1}, {-3, 3}}));
    EXPECT_EQ(quil::InfinitePointsNote(found[0]).English(),
              "2 points give no finite impedance (the first at 2 MHz); those frequencies are left "
              "out");
    EXPECT_EQ(quil::InfinitePointsNote(found[1]).English(),
              "1 point gives no finite impedance (the first at 4 MHz); that frequency is left out");
}

TEST(LeaveOutInfinitePoints, LeavesSweepsWholeThatAreFiniteOrDoNotShareTheirFrequencies) {
    OnePortSweep finite = Sweep({1, 2}, {{1, 0}, {2, 0}});
    OnePortSweep other = Sweep({1, 3}, {kInfinite, {2, 0}});
    OnePortSweep* const differ[] = {&finite, &other};
    const std::vector<InfinitePoints> found = quil::LeaveOutInfinitePoints(differ);
    EXPECT_EQ(found[0].count + found[1].count, 0u);
    EXPECT_EQ(other.frequencyHz.size(), 2u);

    OnePortSweep same = Sweep({1, 2}, {{3, 0}, {4, 0}});
    OnePortSweep* const shared[] = {&finite, &same};
    quil::LeaveOutInfinitePoints(shared);
    EXPECT_EQ(finite.impedance, (std::vector<Impedance>{{1, 0}, {2, 0}}));
    EXPECT_EQ(same.impedance, (std::vector<Impedance>{{3, 0}, {4, 0}}));
}

}  // namespace
