#include "calc/bridge_solver.h"

#include <array>
#include <complex>
#include <random>
#include <string>

#include <gtest/gtest.h>

namespace {

using quil::BridgeReadings;
using quil::Impedance;
using quil::LoadSolution;
using quil::PolarTexts;

// The nineteen texts in the order the solver produces them.
using Texts = std::array<std::string, 19>;

Texts TextsOf(const LoadSolution& s) {
    auto polar = [](const PolarTexts& p, auto&& put) {
        put(p.real);
        put(p.imaginary);
        put(p.magnitude);
        put(p.angle);
    };
    Texts texts;
    std::size_t i = 0;
    auto put = [&](const std::string& text) { texts[i++] = text; };
    put(s.correctedText1);
    put(s.correctedText2);
    put(s.correctedText3);
    polar(s.zabText, put);
    polar(s.zbcText, put);
    polar(s.zacText, put);
    polar(s.znetText, put);
    return texts;
}

BridgeReadings Readings(Impedance z1, Impedance z2, Impedance z3, double offset = 0,
                        double frequencyMhz = 1) {
    BridgeReadings r;
    r.resistance1 = z1.real();
    r.dialReactance1 = z1.imag();
    r.resistance2 = z2.real();
    r.dialReactance2 = z2.imag();
    r.resistance3 = z3.real();
    r.dialReactance3 = z3.imag();
    r.dialOffset1 = r.dialOffset2 = r.dialOffset3 = offset;
    r.frequencyMhz = frequencyMhz;
    return r;
}

struct SolveCase {
    const char* name;
    BridgeReadings readings;
    Texts texts;
};

TEST(SolveThreeTerminalLoad, GivesTheseTexts) {
    const Texts equalBranches = {" 40.00", " 40.00", " 40.00",             // corrected
                                 " 60.00", " 80.00", "100.00", " 53.13",   // Zab
                                 " 60.00", " 80.00", "100.00", " 53.13",   // Zbc
                                 " 60.00", " 80.00", "100.00", " 53.13",   // Zac
                                 " 40.00", " 53.33", " 66.67", " 53.13"};  // net
    const SolveCase cases[] = {
        {"initial readings",
         BridgeReadings{},
         {"400.00", "400.00", " 40.00",                 //
          "-75.00", "-100.00", "125.00", "-126.87",     //
          " 60.00", " 80.00", "100.00", " 53.13",       //
          " 60.00", " 80.00", "100.00", " 53.13",       //
          "-200.00", "-266.67", "333.33", "-126.87"}},  //
        {"three equal readings", Readings({30, 40}, {30, 40}, {30, 40}), equalBranches},
        {"offsets and frequency", Readings({30, 120}, {30, 120}, {30, 120}, 40, 2), equalBranches},
        {"offsets above the dial readings",
         Readings({100, 100}, {100, 100}, {100, 100}, 300, 2),
         {"-100.00", "-100.00", "-100.00",            //
          "200.00", "-200.00", "282.84", "-45.00",    //
          "200.00", "-200.00", "282.84", "-45.00",    //
          "200.00", "-200.00", "282.84", "-45.00",    //
          "133.33", "-133.33", "188.56", "-45.00"}},  //
        // The denominator of Zab is exactly zero: Zab is open, the net undefined.
        {"pure resistances with an open branch",
         Readings({100, 0}, {100, 0}, {50, 0}),
         {"  0.00", "  0.00", "  0.00",            //
          "   inf", "   nan", "   inf", "   nan",  //
          "100.00", "  0.00", "100.00", "  0.00",  //
          "100.00", "  0.00", "100.00", "  0.00",  //
          "   nan", "   nan", "   nan", "   nan"}},
        {"zero frequency",
         Readings({300, 400}, {300, 400}, {30, 40}, 0, 0),
         {"   inf", "   inf", "   inf",            //
          "   nan", "   nan", "   nan", "   nan",  //
          "   nan", "   nan", "   nan", "   nan",  //
          "   nan", "   nan", "   nan", "   nan",  //
          "   nan", "   nan", "   nan", "   nan"}},
        {"texts longer than six characters",
         Readings({1000, 5000}, {1000, 5000}, {1000, 5000}),
         {"5000.00", "5000.00", "5000.00",              //
          "2000.00", "10000.00", "10198.04", " 78.69",  //
          "2000.00", "10000.00", "10198.04", " 78.69",  //
          "2000.00", "10000.00", "10198.04", " 78.69",  //
          "1333.33", "6666.67", "6798.69", " 78.69"}},  //
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(TextsOf(quil::SolveThreeTerminalLoad(c.readings)), c.texts);
    }
}

TEST(SolveThreeTerminalLoad, KeepsTheNumbersBehindTheTexts) {
    const LoadSolution s = quil::SolveThreeTerminalLoad(BridgeReadings{});
    EXPECT_EQ(s.correctedReactance1, 400);
    EXPECT_EQ(s.correctedReactance2, 400);
    EXPECT_EQ(s.correctedReactance3, 40);
    EXPECT_NEAR(std::abs(s.zab - Impedance(-75, -100)), 0, 1e-12);
    EXPECT_NEAR(std::abs(s.zbc - Impedance(60, 80)), 0, 1e-12);
    EXPECT_NEAR(std::abs(s.zac - Impedance(60, 80)), 0, 1e-12);
    EXPECT_NEAR(std::abs(s.znet - Impedance(-200, -800.0 / 3)), 0, 1e-12);
}

Impedance Parallel(Impedance p, Impedance q) { return p * q / (p + q); }

TEST(SolveThreeTerminalLoad, RecoversBranchesFromTheirParallelPairs) {
    std::mt19937_64 random(7);
    std::uniform_real_distribution<double> resistance(1, 1000);
    std::uniform_real_distribution<double> reactance(-1000, 1000);
    std::uniform_real_distribution<double> offset(0, 500);
    std::uniform_real_distribution<double> frequency(0.4, 60);
    auto branch = [&] { return Impedance(resistance(random), reactance(random)); };
    auto near = [](Impedance actual, Impedance expected) {
        return std::abs(actual - expected) <= 1e-9 * std::abs(expected);
    };
    for (int i = 0; i < 10'000; ++i) {
        const Impedance zab = branch();
        const Impedance zbc = branch();
        const Impedance zac = branch();
        const Impedance z[] = {Parallel(zab, zac), Parallel(zab, zbc), Parallel(zac, zbc)};
        // Dial terms: the reactance at 1 MHz plus the offset.
        BridgeReadings r;
        r.frequencyMhz = frequency(random);
        r.dialOffset1 = offset(random);
        r.dialOffset2 = offset(random);
        r.dialOffset3 = offset(random);
        r.resistance1 = z[0].real();
        r.resistance2 = z[1].real();
        r.resistance3 = z[2].real();
        r.dialReactance1 = z[0].imag() * r.frequencyMhz + r.dialOffset1;
        r.dialReactance2 = z[1].imag() * r.frequencyMhz + r.dialOffset2;
        r.dialReactance3 = z[2].imag() * r.frequencyMhz + r.dialOffset3;

        const LoadSolution s = quil::SolveThreeTerminalLoad(r);
        ASSERT_TRUE(near(s.zab, zab)) << i << ": " << s.zab << " != " << zab;
        ASSERT_TRUE(near(s.zbc, zbc)) << i << ": " << s.zbc << " != " << zbc;
        ASSERT_TRUE(near(s.zac, zac)) << i << ": " << s.zac << " != " << zac;
        const Impedance net = Parallel(zab, zbc + zac);
        ASSERT_TRUE(near(s.znet, net)) << i << ": " << s.znet << " != " << net;
    }
}

}  // namespace
