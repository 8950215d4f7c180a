#include "calc/coax_sweep.h"

#include <cmath>
#include <complex>
#include <limits>
#include <map>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "calc/coax_line.h"
#include "tests/support/rlgc_line.h"

namespace {

using quil::CoaxSweepPoint;
using quil::CoaxSweepResult;
using quil::Impedance;
using quil::Message;
using quil::test::RlgcLine;

constexpr double kHundredFeet = 30.48;

// A short-circuit and an open-circuit sweep of one line at the same frequencies.
struct Measured {
    std::vector<double> frequencyHz;
    std::vector<Impedance> shorted;
    std::vector<Impedance> open;

    CoaxSweepResult Characterise(double lengthMetres) const {
        return quil::CharacteriseCoaxSweep({frequencyHz, shorted}, {frequencyHz, open},
                                           lengthMetres);
    }
};

Measured Measure(const RlgcLine& line, double startHz, double stepHz, int points) {
    Measured m;
    for (int i = 0; i < points; ++i) {
        const double hz = startHz + stepHz * i;
        m.frequencyHz.push_back(hz);
        m.shorted.push_back(line.ShortCircuit(hz));
        m.open.push_back(line.OpenCircuit(hz));
    }
    return m;
}

// RG-58 and its like: 50 ohms, velocity factor 0.66, skin effect and a little
// dielectric loss, some 1.4 dB per 100 ft at 10 MHz.
RlgcLine SolidPolyethylene(double lengthMetres) {
    return quil::test::Cable(50, 0.66, lengthMetres, 0.155, 2e-4);
}

void ExpectRelativelyNear(double actual, double expected, double tolerance, const char* what) {
    EXPECT_LE(std::abs(actual - expected), tolerance * std::abs(expected))
        << what << ": " << actual << " against " << expected;
}

// Every point against the line that made it.
void ExpectLine(const CoaxSweepResult& r, const RlgcLine& line) {
    ASSERT_EQ(r.error.English(), "");
    for (const CoaxSweepPoint& p : r.points) {
        SCOPED_TRACE(p.frequencyHz);
        const double truth = line.ElectricalLengthDegrees(p.frequencyHz);
        EXPECT_EQ(p.halfTurns, static_cast<std::int64_t>(std::floor(truth / 180)));
        ExpectRelativelyNear(p.electricalLengthDegrees, truth, 1e-9, "electrical length");
        ExpectRelativelyNear(p.velocityFactor, line.VelocityFactor(p.frequencyHz), 1e-9,
                             "velocity factor");
        EXPECT_LE(std::abs(p.zo - line.Zo(p.frequencyHz)), 1e-9 * std::abs(line.Zo(p.frequencyHz)))
            << p.zo << " against " << line.Zo(p.frequencyHz);
        ExpectRelativelyNear(p.lossDb, line.LossDb(p.frequencyHz), 1e-9, "loss");
        EXPECT_EQ(p.electricalLengthDegrees, p.thetaDegrees + 180.0 * p.halfTurns);
        EXPECT_FALSE(p.velocityFactorInvalid);
    }
}

struct LineCase {
    const char* name;
    RlgcLine line;
    double startHz;
    double stepHz;
    int points;
};

TEST(CharacteriseCoaxSweep, RecoversLinesWhoseParametersVaryWithFrequency) {
    const LineCase cases[] = {
        {"100 ft from 1 MHz, first point within the first half turn",
         SolidPolyethylene(kHundredFeet), 1e6, 0.5e6, 60},
        {"300 ft of low-loss foam line up to 60 MHz",
         quil::test::Cable(50, 0.85, 3 * kHundredFeet, 0.05, 1e-4), 1e6, 0.25e6, 237},
        {"10 m of 75-ohm line to 2 GHz, lossy at the top",
         quil::test::Cable(75, 0.82, 10, 0.2, 5e-4), 10e6, 5e6, 399},
        {"100 ft from 144 MHz, some fifty half turns in", SolidPolyethylene(kHundredFeet), 144e6,
         0.5e6, 9},
        {"2 m with strong skin effect, slower at the low end",
         quil::test::Cable(50, 0.66, 2, 2.0, 0), 10e6, 1e6, 50},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const Measured m = Measure(c.line, c.startHz, c.stepHz, c.points);
        const CoaxSweepResult r = m.Characterise(c.line.lengthMetres);
        ASSERT_EQ(r.points.size(), static_cast<std::size_t>(c.points)) << r.error.English();
        ExpectLine(r, c.line);
    }
}

// At 144 MHz 100 ft of cable is some 44 half turns long: the fewest half turns
// that keep the cable no faster than light are about 15 too few, and the
// single-point answer is a velocity factor near 1. Followed back to zero
// frequency, the sweep has the count right.
TEST(CharacteriseCoaxSweep, CountsTheHalfTurnsWhereTheFewestAreWrong) {
    const RlgcLine line = SolidPolyethylene(kHundredFeet);
    const Measured m = Measure(line, 144e6, 0.5e6, 9);
    const CoaxSweepResult r = m.Characterise(kHundredFeet);
    ExpectLine(r, line);
    ASSERT_FALSE(r.points.empty());
    EXPECT_NEAR(r.points[0].velocityFactor, 0.66, 0.01);

    const quil::CoaxSolution single = quil::CharacteriseCoax(
        {m.shorted[0].real(), m.shorted[0].imag(), m.open[0].real(), m.open[0].imag(), 100, 144});
    EXPECT_GT(single.velocityFactor, 0.95);
    EXPECT_LE(single.velocityFactor, 1.0);
    const double singleTurns =
        (100 * 0.30480061269799963 * 144 * 1.2008165552575754 / single.velocityFactor -
         r.points[0].thetaDegrees) /
        180;
    EXPECT_NEAR(singleTurns, std::round(singleTurns), 1e-6);
    EXPECT_LT(singleTurns + 10, r.points[0].halfTurns);
}

// K as the single-point characterisation computes it.
double SinglePointK(double lengthFeet, double frequencyMhz) {
    return lengthFeet * 0.30480061269799963 * frequencyMhz * 1.2008165552575754;
}

// Zo and the loss are the same doubles; so is theta, which the single point's
// velocity factor shows: K / theta when the search stops at once, and
// K / (theta + 180) after one step.
TEST(CharacteriseCoaxSweep, SharesTheSinglePointArithmeticBitForBit) {
    std::mt19937_64 random(5);
    std::uniform_real_distribution<double> part(-300, 300);
    for (int i = 0; i < 2000; ++i) {
        const Impedance zsc(std::abs(part(random)), part(random));
        const Impedance zoc(std::abs(part(random)), part(random));
        const std::vector<double> hz = {1e6, 1.1e6};
        const std::vector<Impedance> shorted = {zsc, zsc};
        const std::vector<Impedance> open = {zoc, zoc};
        const CoaxSweepResult r = quil::CharacteriseCoaxSweep({hz, shorted}, {hz, open}, 10);
        ASSERT_EQ(r.error.English(), "") << i;
        const CoaxSweepPoint& p = r.points[0];

        const double theta = p.thetaDegrees;
        const bool oneStep = i % 2 == 1;
        const double feet = 100;
        const double mhz = (oneStep ? theta + 90 : theta / 2) / SinglePointK(feet, 1);
        const double k = SinglePointK(feet, mhz);
        ASSERT_EQ(k > theta, oneStep) << i;
        const quil::CoaxSolution s =
            quil::CharacteriseCoax({zsc.real(), zsc.imag(), zoc.real(), zoc.imag(), feet, mhz});
        ASSERT_EQ(p.zo, s.zo) << i;
        ASSERT_EQ(p.lossDb, s.lossDb) << i;
        ASSERT_EQ(s.velocityFactor, oneStep ? k / (theta + 180) : k / theta) << i;
    }
}

// The free-space length grows by 360 df L / c degrees a step; the widest step
// any cable can be followed in is c / (4 L), 2.4589 MHz on 100 ft. A cable of
// velocity factor 0.99 is followed in steps just under that.
TEST(CharacteriseCoaxSweep, FollowsStepsUpToAQuarterTurnOfFreeSpace) {
    const RlgcLine fast = quil::test::Cable(50, 0.99, kHundredFeet, 0.02, 0);
    const CoaxSweepResult followed = Measure(fast, 1e6, 2.4e6, 40).Characterise(kHundredFeet);
    ASSERT_EQ(followed.points.size(), 40u) << followed.error.English();
    ExpectLine(followed, fast);

    const CoaxSweepResult refused = Measure(fast, 1e6, 2.46e6, 40).Characterise(kHundredFeet);
    EXPECT_TRUE(refused.points.empty());
    EXPECT_NE(refused.error.English().find("the widest step that can be followed is 2.458 MHz"),
              std::string::npos)
        << refused.error.English();
}

// A line that neither disperses nor distorts has an electrical length
// proportional to frequency: its slope gives the velocity factor, and the
// fitted line passes through zero.
TEST(CharacteriseCoaxSweep, SummaryTakesTheVelocityFactorFromTheSlope) {
    const RlgcLine line = quil::test::DistortionlessLine(52, 0.7, 25, 0.01);
    const CoaxSweepResult r = Measure(line, 3e6, 0.1e6, 300).Characterise(25);
    ExpectLine(r, line);
    EXPECT_NEAR(r.summary.velocityFactor, 0.7, 1e-9 * 0.7);
    EXPECT_NEAR(r.summary.interceptDegrees, 0, 1e-6);
    EXPECT_EQ(r.summary.firstFrequencyHz, 3e6);
    EXPECT_EQ(r.summary.lastFrequencyHz, 3e6 + 0.1e6 * 299);
    EXPECT_EQ(r.summary.invalidPoints, 0u);
}

// Skin effect slows a cable most at low frequency: one whose velocity factor
// tends to 1.0005 passes 1 within the sweep, and exactly the points beyond
// are flagged.
TEST(CharacteriseCoaxSweep, FlagsExactlyThePointsFasterThanLight) {
    const RlgcLine line = quil::test::Cable(50, 1.0005, 20, 0.3, 0);
    const CoaxSweepResult r = Measure(line, 1e6, 1e6, 40).Characterise(20);
    ASSERT_EQ(r.error.English(), "");
    std::size_t flagged = 0;
    for (const CoaxSweepPoint& p : r.points) {
        EXPECT_EQ(p.velocityFactorInvalid, p.velocityFactor > 1.0) << p.frequencyHz;
        EXPECT_EQ(p.velocityFactorInvalid, line.VelocityFactor(p.frequencyHz) > 1.0)
            << p.frequencyHz;
        flagged += p.velocityFactorInvalid ? 1 : 0;
    }
    EXPECT_EQ(r.summary.invalidPoints, flagged);
    EXPECT_GT(flagged, 0u);
    EXPECT_LT(flagged, r.points.size());
}

// A reflection uncertainty is a share of a reflection coefficient's modulus.
TEST(CharacteriseCoaxSweep, RefusesAReflectionUncertaintyOutsideZeroToOne) {
    const Measured good = Measure(SolidPolyethylene(kHundredFeet), 1e6, 1e6, 10);
    for (const double u : {0.0, -0.01, 1.0, 2.0, std::numeric_limits<double>::quiet_NaN()}) {
        const CoaxSweepResult r = quil::CharacteriseCoaxSweep(
            {good.frequencyHz, good.shorted}, {good.frequencyHz, good.open}, kHundredFeet, u);
        EXPECT_EQ(r.error.English(), "the reflection uncertainty must be above 0 and below 1") << u;
        EXPECT_TRUE(r.points.empty());
    }
    EXPECT_EQ(good.Characterise(kHundredFeet).model.reflectionUncertainty, 0.01);
}

// Readings conjugated run the electrical length backwards: the slope is
// negative and so is every velocity factor, which is flagged as one above 1
// is.
TEST(CharacteriseCoaxSweep, FlagsVelocityFactorsOfZeroOrBelow) {
    Measured m = Measure(SolidPolyethylene(kHundredFeet), 1e6, 0.5e6, 40);
    for (Impedance& z : m.shorted) z = std::conj(z);
    for (Impedance& z : m.open) z = std::conj(z);
    const CoaxSweepResult r = m.Characterise(kHundredFeet);
    ASSERT_EQ(r.error.English(), "");
    EXPECT_LT(r.summary.velocityFactor, 0);
    for (const CoaxSweepPoint& p : r.points) {
        EXPECT_LE(p.velocityFactor, 0) << p.frequencyHz;
        EXPECT_TRUE(p.velocityFactorInvalid) << p.frequencyHz;
    }
    EXPECT_EQ(r.summary.invalidPoints, r.points.size());
}

struct Refusal {
    const char* name;
    Measured shortSweep;
    Measured openSweep;
    double lengthMetres;
    const char* message;
};

TEST(CharacteriseCoaxSweep, RefusesTheseSweeps) {
    const Measured good = Measure(SolidPolyethylene(kHundredFeet), 1e6, 1e6, 10);
    constexpr double inf = std::numeric_limits<double>::infinity();
    constexpr double nan = std::numeric_limits<double>::quiet_NaN();
    auto changed = [&good](auto&& change) {
        Measured m = good;
        change(m);
        return m;
    };
    const Measured huge = changed([](Measured& m) {
        m.frequencyHz = {1e308, 1.7e308};
        m.shorted.resize(2);
        m.open.resize(2);
    });
    const Refusal refusals[] = {
        {"zero length", good, good, 0, "the cable length must be positive and finite"},
        {"negative length", good, good, -kHundredFeet,
         "the cable length must be positive and finite"},
        {"infinite length", good, good, inf, "the cable length must be positive and finite"},
        {"length not a number", good, good, nan, "the cable length must be positive and finite"},
        {"one point", Measure(SolidPolyethylene(kHundredFeet), 1e6, 1e6, 1),
         Measure(SolidPolyethylene(kHundredFeet), 1e6, 1e6, 1), kHundredFeet,
         "the short-circuit sweep has only 1 point; at least 2 are needed"},
        {"no points", Measured{}, Measured{}, kHundredFeet,
         "the short-circuit sweep has no points"},
        {"an impedance missing", changed([](Measured& m) { m.shorted.pop_back(); }), good,
         kHundredFeet, "the short-circuit sweep holds 10 frequencies but 9 impedances"},
        {"frequencies differ", good, changed([](Measured& m) { m.frequencyHz[2] = 3.5e6; }),
         kHundredFeet,
         "the short-circuit and open-circuit sweeps differ at point 3: 3 MHz and 3.5 MHz"},
        {"open sweep shorter", good, changed([](Measured& m) {
             m.frequencyHz.pop_back();
             m.open.pop_back();
         }),
         kHundredFeet,
         "the short-circuit sweep has 10 points and the open-circuit sweep 9; they must share "
         "their frequencies"},
        {"negative frequency", changed([](Measured& m) { m.frequencyHz[0] = -1e6; }),
         changed([](Measured& m) { m.frequencyHz[0] = -1e6; }), kHundredFeet,
         "point 1 (-1 MHz): frequencies must be finite and not negative"},
        {"frequency not a number", changed([](Measured& m) { m.frequencyHz[5] = nan; }),
         changed([](Measured& m) { m.frequencyHz[5] = nan; }), kHundredFeet,
         "point 6 (nan MHz): frequencies must be finite and not negative"},
        {"frequency repeated", changed([](Measured& m) { m.frequencyHz[2] = 2e6; }),
         changed([](Measured& m) { m.frequencyHz[2] = 2e6; }), kHundredFeet,
         "point 3 (2 MHz) is not above point 2 (2 MHz); frequencies must increase"},
        {"step too wide", changed([](Measured& m) { m.frequencyHz[1] = 3.46e6; }),
         changed([](Measured& m) { m.frequencyHz[1] = 3.46e6; }), kHundredFeet,
         "the step of 2.46 MHz from point 1 (1 MHz) to point 2 (3.46 MHz) is too wide to follow "
         "the electrical length; on this length the widest step that can be followed is "
         "2.458 MHz"},
        {"short equal to open at zero",
         changed([](Measured& m) { m.shorted[3] = Impedance(0, -0.0); }),
         changed([](Measured& m) { m.open[3] = Impedance(0, 0); }), kHundredFeet,
         "point 4 (4 MHz): no electrical length follows from Zsc = 0 - j0 ohms and "
         "Zoc = 0 + j0 ohms"},
        {"impedance not a number", changed([](Measured& m) { m.shorted[9] = Impedance(4, 5); }),
         changed([](Measured& m) { m.open[9] = Impedance(nan, -1); }), kHundredFeet,
         "point 10 (10 MHz): no electrical length follows from Zsc = 4 + j5 ohms and "
         "Zoc = nan - j1 ohms"},
        {"too far from zero frequency to follow back", huge, huge, 1e-300,
         "the electrical length cannot be followed back to zero frequency"},
        {"the same readings in both", good, changed([](Measured& m) { m.open = m.shorted; }),
         kHundredFeet, "the short- and open-circuit files hold the same readings"},
    };
    for (const auto& refusal : refusals) {
        SCOPED_TRACE(refusal.name);
        const CoaxSweepResult r = quil::CharacteriseCoaxSweep(
            {refusal.shortSweep.frequencyHz, refusal.shortSweep.shorted},
            {refusal.openSweep.frequencyHz, refusal.openSweep.open}, refusal.lengthMetres);
        EXPECT_EQ(r.error.English(), refusal.message);
        EXPECT_TRUE(r.points.empty());
    }
}

// A translation that knows these patterns alone, by context and English.
using Translation = std::map<std::pair<std::string, std::string>, std::string>;

// The message as the translation words it: a name glued from English words
// would come through as it is, and a pattern it does not know shows so.
std::string Translated(const Message& message, const Translation& translation) {
    return message.Worded(
        {[&translation](const quil::MessagePattern& pattern) {
             const auto found = translation.find({pattern.context, pattern.english});
             return found == translation.end() ? std::string("(not translated)") : found->second;
         },
         [](std::string text, quil::FullStop fullStop) { return quil::Sentence(text, fullStop); }});
}

// A refusal names its sweeps by phrases that a translation words whole, the
// numbers put in as they are.
TEST(CharacteriseCoaxSweep, NamesTheSweepsOfARefusalByPhrasesOfTheirOwn) {
    const Translation german = {
        {{"Sweep", "the short-circuit sweep"}, "die Kurzschlussmessung"},
        {{"Sweep", "the short-circuit and open-circuit sweeps"},
         "die Kurzschluss- und die Leerlaufmessung"},
        {{"Sweep", "%1 has no points"}, "%1 hat keine Punkte"},
        {{"Sweep", "%1 differ at point %2: %3 and %4"}, "%1 weichen bei Punkt %2 ab: %3 und %4"},
    };
    EXPECT_EQ(Translated(Measured{}.Characterise(kHundredFeet).error, german),
              "die Kurzschlussmessung hat keine Punkte");

    const Measured good = Measure(SolidPolyethylene(kHundredFeet), 1e6, 1e6, 10);
    Measured moved = good;
    moved.frequencyHz[2] = 3.5e6;
    const CoaxSweepResult differ = quil::CharacteriseCoaxSweep(
        {good.frequencyHz, good.shorted}, {moved.frequencyHz, moved.open}, kHundredFeet);
    EXPECT_EQ(Translated(differ.error, german),
              "die Kurzschluss- und die Leerlaufmessung weichen bei Punkt 3 ab: 3 MHz und 3.5 MHz");
}

}  // namespace
