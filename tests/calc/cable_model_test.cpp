#include "calc/cable_model.h"

#include <algorithm>
#include <cmath>
#include <complex>
#include <limits>
#include <numbers>
#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "calc/coax_sweep.h"
#include "tests/support/rlgc_line.h"

namespace {

using quil::CableModel;
using quil::CoaxSweepPoint;
using quil::CoaxSweepResult;
using quil::Impedance;
using quil::test::RlgcLine;

constexpr double kDbPerNeper = 20 / std::numbers::ln10;

// A short- and an open-circuit sweep of one line, each against its reference.
struct Measured {
    std::vector<double> frequencyHz;
    std::vector<Impedance> shorted;
    std::vector<Impedance> open;
    double shortReference = 50;
    double openReference = 50;

    CoaxSweepResult Characterise(double lengthMetres, double u = 0.01) const {
        return quil::CharacteriseCoaxSweep({frequencyHz, shorted, shortReference},
                                           {frequencyHz, open, openReference}, lengthMetres, u);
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

Impedance Reflection(const Impedance& z, double r) { return (z - r) / (z + r); }
Impedance FromReflection(const Impedance& g, double r) { return r * (1.0 + g) / (1.0 - g); }

// A cable whose series impedance is R(f) (1 + j) + j omega L with R growing as
// sqrt(f), and whose shunt admittance is G(f) + j omega C with G growing as f.
RlgcLine Cable(double zo, double vf, double lengthMetres, double r1, double lossTangent) {
    RlgcLine line = quil::test::Cable(zo, vf, lengthMetres, r1, lossTangent);
    line.skinReactance = true;
    return line;
}

// The laws such a cable follows to first order in its conductor's loss, with
// G = omega C tan delta: gamma = j omega sqrt(L C) sqrt(1 - j tan delta)
// (1 + R (1 - j) / (2 omega L)), whose real part is a sqrt(f) + b f, and Zo
// at high frequency sqrt(L / (C (1 - j tan delta))).
struct Law {
    double a;
    double b;
    Impedance zoHighFrequency;
};

Law LawOf(const RlgcLine& line, double lossTangent) {
    const double omega = 2 * std::numbers::pi * 1e6;
    const Impedance dielectric = std::sqrt(Impedance(1, -lossTangent));
    const double zo = std::sqrt(line.inductance / line.capacitance);
    const double perMetre = kDbPerNeper * line.lengthMetres;
    return {perMetre * line.r1 / (2 * zo) * (Impedance(1, 1) * dielectric).real(),
            perMetre * omega * std::sqrt(line.inductance * line.capacitance) *
                (Impedance(0, 1) * dielectric).real(),
            std::sqrt(line.inductance / (line.capacitance * Impedance(1, -lossTangent)))};
}

void ExpectRelativelyNear(double actual, double expected, double tolerance, const char* what) {
    EXPECT_LE(std::abs(actual - expected), tolerance * std::abs(expected))
        << what << ": " << actual << " against " << expected;
}

// The same points fitted with every point weighted alike.
CableModel Unweighted(std::vector<CoaxSweepPoint> points, double lengthMetres) {
    for (CoaxSweepPoint& p : points) p.zoUncertaintyOhms = 1;
    return quil::FitCableModel(points, lengthMetres, 0.01);
}

struct LineCase {
    const char* name;
    double zo, vf, lengthMetres, r1, lossTangent;
    double startHz, stepHz;
    int points;
};

// Lines made here recover the terms of the laws that made them, Zo at high
// frequency, and the per-100 tables at the datasheet frequencies within.
TEST(CableModel, RecoversTheLawsOfLinesMadeInTheTest) {
    const LineCase cases[] = {
        {"foam, 10 m, 100 MHz to 2 GHz", 50, 0.85, 10, 0.05, 1e-3, 100e6, 5e6, 381},
        {"foam, lossier dielectric, 10 m", 50, 0.85, 10, 0.02, 2e-3, 100e6, 5e6, 381},
        {"75 ohms, 2 m, 200 MHz to 3 GHz", 75, 0.82, 2, 0.05, 2e-3, 200e6, 10e6, 281},
        {"conductor loss alone, 5 m", 50, 0.7, 5, 0.05, 0, 50e6, 5e6, 200},
    };
    for (const LineCase& c : cases) {
        SCOPED_TRACE(c.name);
        const RlgcLine line = Cable(c.zo, c.vf, c.lengthMetres, c.r1, c.lossTangent);
        const Law law = LawOf(line, c.lossTangent);
        const CoaxSweepResult r =
            Measure(line, c.startHz, c.stepHz, c.points).Characterise(c.lengthMetres);
        ASSERT_EQ(r.error.English(), "");
        const CableModel& m = r.model;
        ASSERT_TRUE(m.Fitted()) << m.note.English();
        ExpectRelativelyNear(m.lossSqrtDb, law.a, 0.005, "a");
        if (c.lossTangent > 0) {
            ExpectRelativelyNear(m.lossLinearDb, law.b, 0.005, "b");
        } else {
            EXPECT_LE(m.lossLinearDb, 0.005 * law.a);
        }
        EXPECT_LE(std::abs(m.zoHighFrequency - law.zoHighFrequency),
                  0.005 * std::abs(law.zoHighFrequency))
            << m.zoHighFrequency << " against " << law.zoHighFrequency;

        const double first = c.startHz;
        const double last = c.startHz + c.stepHz * (c.points - 1);
        ASSERT_EQ(m.lossPer100Feet.size(), m.lossPer100Metres.size());
        ASSERT_GE(m.lossPer100Feet.size(), 2u);
        EXPECT_EQ(m.lossPer100Feet.front().frequencyHz, first);
        EXPECT_EQ(m.lossPer100Feet.back().frequencyHz, last);
        for (std::size_t i = 0; i < m.lossPer100Feet.size(); ++i) {
            const double hz = m.lossPer100Feet[i].frequencyHz;
            SCOPED_TRACE(hz);
            EXPECT_EQ(m.lossPer100Metres[i].frequencyHz, hz);
            if (i > 0 && i + 1 < m.lossPer100Feet.size()) {
                bool listed = false;
                for (const double mhz : quil::kDatasheetFrequenciesMhz) listed |= mhz * 1e6 == hz;
                EXPECT_TRUE(listed);
            }
            const double x = hz / 1e6;
            const double truth = law.a * std::sqrt(x) + law.b * x;
            ExpectRelativelyNear(m.lossPer100Feet[i].lossDb, truth * 30.48 / c.lengthMetres, 0.005,
                                 "per 100 ft");
            ExpectRelativelyNear(m.lossPer100Metres[i].lossDb, truth * 100 / c.lengthMetres, 0.005,
                                 "per 100 m");
        }
        std::size_t within = 0;
        for (const double mhz : quil::kDatasheetFrequenciesMhz) {
            within += mhz * 1e6 > first && mhz * 1e6 < last ? 1 : 0;
        }
        EXPECT_EQ(m.lossPer100Feet.size(), within + 2);
        for (const CoaxSweepPoint& p : r.points) {
            EXPECT_DOUBLE_EQ(p.lossDbPer100Feet, p.lossDb * 30.48 / c.lengthMetres);
            EXPECT_DOUBLE_EQ(p.lossDbPer100Metres, p.lossDb * 100 / c.lengthMetres);
        }
        EXPECT_EQ(m.middleFrequencyHz, (first + last) / 2);
        EXPECT_EQ(m.zoMiddle, m.Zo(m.middleFrequencyHz));
    }
}

// Errors of 0.03 in the reflections of the points near the quarter-wave
// resonances blow their Zo and loss apart; weighted by their uncertainty they
// count little and the loss law comes out within 2 %, where an unweighted fit
// is several times further off.
TEST(CableModel, WeightsKeepTheResonancesFromSpoilingTheFit) {
    const double tangent = 1e-3;
    const RlgcLine line = Cable(50, 0.85, 10, 0.02, tangent);
    const Law law = LawOf(line, tangent);
    Measured m = Measure(line, 10e6, 5e6, 199);
    std::mt19937_64 random(19);
    std::uniform_real_distribution<double> phase(0, 2 * std::numbers::pi);
    for (std::size_t i = 0; i < m.frequencyHz.size(); ++i) {
        const double theta = std::fmod(line.ElectricalLengthDegrees(m.frequencyHz[i]), 180.0);
        const double error = std::abs(theta - 90) < 20 ? 0.03 : 0.0;
        m.shorted[i] =
            FromReflection(Reflection(m.shorted[i], 50) + std::polar(error, phase(random)), 50);
        m.open[i] =
            FromReflection(Reflection(m.open[i], 50) + std::polar(error, phase(random)), 50);
    }
    const CoaxSweepResult r = m.Characterise(10);
    ASSERT_EQ(r.error.English(), "");
    ASSERT_TRUE(r.model.Fitted()) << r.model.note.English();
    const auto worst = [&law](const CableModel& model) {
        return std::max(std::abs(model.lossSqrtDb / law.a - 1),
                        std::abs(model.lossLinearDb / law.b - 1));
    };
    EXPECT_LT(worst(r.model), 0.02) << r.model.lossSqrtDb << ", " << r.model.lossLinearDb;
    EXPECT_LE(std::abs(r.model.zoHighFrequency - law.zoHighFrequency),
              0.005 * std::abs(law.zoHighFrequency));

    const CableModel plain = Unweighted(r.points, 10);
    ASSERT_TRUE(plain.Fitted());
    EXPECT_GT(worst(plain), 0.04) << plain.lossSqrtDb << ", " << plain.lossLinearDb;
    EXPECT_GT(worst(plain), 3 * worst(r.model));
}

// The uncertainty is the formula as it stands, each file's reflections taken
// against its own reference; and it is the first-order change of Zo: a small
// error d in one reflection moves Zo by |Zo| d / |1 - G^2|.
TEST(CableModel, UncertaintyIsTheFirstOrderChangeOfZo) {
    const RlgcLine line = Cable(50, 0.66, 10, 0.155, 2e-4);
    Measured m = Measure(line, 1e6, 1e6, 120);
    m.openReference = 75;
    for (const double u : {0.01, 0.002, 0.3}) {
        SCOPED_TRACE(u);
        const CoaxSweepResult r = m.Characterise(10, u);
        ASSERT_EQ(r.error.English(), "");
        for (std::size_t i = 0; i < r.points.size(); i += 7) {
            const CoaxSweepPoint& p = r.points[i];
            const Impedance gsc = Reflection(m.shorted[i], 50);
            const Impedance goc = Reflection(m.open[i], 75);
            EXPECT_DOUBLE_EQ(p.zoUncertaintyOhms,
                             std::abs(p.zo) * u *
                                 (1 / std::abs(1.0 - gsc * gsc) + 1 / std::abs(1.0 - goc * goc)));

            const double d = 1e-7;
            const auto moved = [&](Impedance dsc, Impedance doc) {
                return std::abs(std::sqrt(FromReflection(gsc + dsc, 50) *
                                          FromReflection(goc + doc, 75)) -
                                p.zo) /
                       d;
            };
            const double bySc = moved(d, 0);
            const double byOc = moved(0, Impedance(0, d));
            ExpectRelativelyNear((bySc + byOc) * u, p.zoUncertaintyOhms, 1e-4, "derivative");
        }
    }
}

std::vector<CoaxSweepPoint> PointsOfLaw(double a, double b) {
    std::vector<CoaxSweepPoint> points;
    for (int i = 1; i <= 40; ++i) {
        CoaxSweepPoint p;
        p.frequencyHz = 5e6 * i;
        const double x = p.frequencyHz / 1e6;
        p.lossDb = a * std::sqrt(x) + b * x;
        p.zo = {50, 0};
        p.zoUncertaintyOhms = 0.1 + 0.05 * (i % 3);
        points.push_back(p);
    }
    return points;
}

// The weighted least-squares factor of one term alone.
double FitAlone(const std::vector<CoaxSweepPoint>& points, bool linear) {
    double xy = 0;
    double xx = 0;
    for (const CoaxSweepPoint& p : points) {
        const double w = 1 / (p.zoUncertaintyOhms * p.zoUncertaintyOhms);
        const double x = linear ? p.frequencyHz / 1e6 : std::sqrt(p.frequencyHz / 1e6);
        xy += w * x * p.lossDb;
        xx += w * x * x;
    }
    return xy / xx;
}

// Neither term is negative: where the free fit gives one negative, it is
// zero and the other is the weighted fit of that term alone.
TEST(CableModel, KeepsBothTermsFromBeingNegative) {
    struct Case {
        const char* name;
        double a, b;
        bool sqrtAlone, linearAlone;
    };
    const Case cases[] = {
        {"both positive: the free fit", 0.4, 0.002, false, false},
        {"the linear term negative", 0.4, -0.004, true, false},
        {"the root term negative", -0.05, 0.01, false, true},
        {"both negative", -0.2, -0.01, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::vector<CoaxSweepPoint> points = PointsOfLaw(c.a, c.b);
        const CableModel m = quil::FitCableModel(points, 10, 0.01);
        ASSERT_TRUE(m.Fitted()) << m.note.English();
        if (!c.sqrtAlone && !c.linearAlone) {
            EXPECT_NEAR(m.lossSqrtDb, c.a, 1e-12);
            EXPECT_NEAR(m.lossLinearDb, c.b, 1e-12);
            EXPECT_NEAR(m.lossRmsResidualDb, 0, 1e-12);
        } else if (c.sqrtAlone && c.linearAlone) {
            EXPECT_EQ(m.lossSqrtDb, 0);
            EXPECT_EQ(m.lossLinearDb, 0);
        } else if (c.sqrtAlone) {
            EXPECT_DOUBLE_EQ(m.lossSqrtDb, FitAlone(points, false));
            EXPECT_EQ(m.lossLinearDb, 0);
        } else {
            EXPECT_EQ(m.lossSqrtDb, 0);
            EXPECT_DOUBLE_EQ(m.lossLinearDb, FitAlone(points, true));
        }
        EXPECT_GE(m.lossSqrtDb, 0);
        EXPECT_GE(m.lossLinearDb, 0);
    }
}

// Too few usable points give no model and a note, not a refusal of the sweep.
TEST(CableModel, GivesANoteWhenTooFewPointsCanBeFitted) {
    constexpr double nan = std::numeric_limits<double>::quiet_NaN();
    constexpr double inf = std::numeric_limits<double>::infinity();
    struct Case {
        const char* name;
        void (*change)(std::vector<CoaxSweepPoint>&);
    };
    const Case cases[] = {
        {"two points", [](std::vector<CoaxSweepPoint>& p) { p.resize(2); }},
        {"losses not a number",
         [](std::vector<CoaxSweepPoint>& p) {
             for (std::size_t i = 2; i < p.size(); ++i) p[i].lossDb = nan;
         }},
        {"uncertainties infinite",
         [](std::vector<CoaxSweepPoint>& p) {
             for (std::size_t i = 1; i < p.size(); ++i) p[i].zoUncertaintyOhms = inf;
         }},
        {"a point at zero frequency among three",
         [](std::vector<CoaxSweepPoint>& p) {
             p.resize(3);
             p[0].frequencyHz = 0;
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<CoaxSweepPoint> points = PointsOfLaw(0.4, 0.002);
        c.change(points);
        const CableModel m = quil::FitCableModel(points, 10, 0.01);
        EXPECT_FALSE(m.Fitted());
        EXPECT_EQ(m.note.English(),
                  "no cable model: fewer than 3 points have a finite loss, Zo and uncertainty");
        EXPECT_TRUE(m.lossPer100Feet.empty());
    }

    const Measured two = Measure(Cable(50, 0.66, 10, 0.155, 2e-4), 1e6, 1e6, 2);
    const CoaxSweepResult r = two.Characterise(10);
    ASSERT_EQ(r.error.English(), "");
    EXPECT_EQ(r.points.size(), 2u);
    EXPECT_FALSE(r.model.Fitted());
}

}  // namespace
