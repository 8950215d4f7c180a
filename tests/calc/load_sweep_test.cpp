#include "calc/load_sweep.h"

#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "calc/bridge_solver.h"

namespace {

using quil::Impedance;
using quil::LoadSweepResult;

struct Sweep {
    std::vector<double> frequencyHz;
    std::vector<Impedance> impedance;
    quil::ImpedanceSweep View() const { return {frequencyHz, impedance}; }
};

// At 1 MHz with no offsets the bridge solve takes its readings as they are,
// so each point must be the form's solve bit for bit.
TEST(SolveLoadSweep, EachPointIsTheBridgeSolve) {
    std::mt19937_64 random(17);
    std::uniform_real_distribution<double> resistance(0, 1000);
    std::uniform_real_distribution<double> reactance(-2000, 2000);
    Sweep z[3];
    for (int i = 0; i < 500; ++i) {
        for (Sweep& s : z) {
            s.frequencyHz.push_back(1e6 + 1e4 * i);
            s.impedance.emplace_back(resistance(random), reactance(random));
        }
    }
    const LoadSweepResult r = quil::SolveLoadSweep(z[0].View(), z[1].View(), z[2].View());
    ASSERT_EQ(r.error.English(), "");
    ASSERT_EQ(r.points.size(), 500u);
    for (std::size_t i = 0; i < r.points.size(); ++i) {
        quil::BridgeReadings readings;
        readings.resistance1 = z[0].impedance[i].real();
        readings.dialReactance1 = z[0].impedance[i].imag();
        readings.resistance2 = z[1].impedance[i].real();
        readings.dialReactance2 = z[1].impedance[i].imag();
        readings.resistance3 = z[2].impedance[i].real();
        readings.dialReactance3 = z[2].impedance[i].imag();
        const quil::LoadSolution s = quil::SolveThreeTerminalLoad(readings);
        const quil::DeltaNetwork& n = r.points[i].network;
        ASSERT_EQ(r.points[i].frequencyHz, z[0].frequencyHz[i]);
        ASSERT_EQ(n.zab, s.zab) << i;
        ASSERT_EQ(n.zbc, s.zbc) << i;
        ASSERT_EQ(n.zac, s.zac) << i;
        ASSERT_EQ(n.znet, s.znet) << i;
    }
}

struct Refusal {
    const char* name;
    Sweep z1, z2, z3;
    const char* message;
};

TEST(SolveLoadSweep, RefusesSweepsThatDoNotShareTheirFrequencies) {
    const Sweep good{{1e6, 2e6, 3e6}, {{50, 0}, {50, 10}, {50, 20}}};
    const Sweep moved{{1e6, 2.25e6, 3e6}, good.impedance};
    const Sweep shorter{{1e6, 2e6}, {{50, 0}, {50, 10}}};
    const Sweep longer{{1e6, 2e6, 3e6, 4e6}, {{50, 0}, {50, 10}, {50, 20}, {50, 30}}};
    const Sweep unpaired{good.frequencyHz, shorter.impedance};
    const Refusal refusals[] = {
        {"Z2 at another frequency", good, moved, good,
         "the Z1 and Z2 sweeps differ at point 2: 2 MHz and 2.25 MHz"},
        {"Z3 shorter", good, good, shorter,
         "the Z1 sweep has 3 points and the Z3 sweep 2; they must share their frequencies"},
        {"Z1 shorter", shorter, good, good,
         "the Z1 sweep has 2 points and the Z2 sweep 3; they must share their frequencies"},
        {"Z2 longer", good, longer, good,
         "the Z1 sweep has 3 points and the Z2 sweep 4; they must share their frequencies"},
        {"Z3 empty", good, good, Sweep{}, "the Z3 sweep has no points"},
        {"Z1 with an impedance missing", unpaired, good, good,
         "the Z1 sweep holds 3 frequencies but 2 impedances"},
    };
    for (const auto& refusal : refusals) {
        SCOPED_TRACE(refusal.name);
        const LoadSweepResult r =
            quil::SolveLoadSweep(refusal.z1.View(), refusal.z2.View(), refusal.z3.View());
        EXPECT_EQ(r.error.English(), refusal.message);
        EXPECT_TRUE(r.points.empty());
    }
}

// A single point is a load solved at one frequency.
TEST(SolveLoadSweep, SolvesASinglePoint) {
    const Sweep z1{{7e6}, {{300, 400}}};
    const Sweep z3{{7e6}, {{30, 40}}};
    const LoadSweepResult r = quil::SolveLoadSweep(z1.View(), z1.View(), z3.View());
    ASSERT_EQ(r.error.English(), "");
    ASSERT_EQ(r.points.size(), 1u);
    EXPECT_NEAR(std::abs(r.points[0].network.zab - Impedance(-75, -100)), 0, 1e-12);
}

}  // namespace
