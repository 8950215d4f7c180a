#include "calc/branch_models.h"

#include <cmath>
#include <complex>
#include <numbers>
#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "calc/load_sweep.h"

namespace {

using quil::Circuit;
using quil::Impedance;

constexpr double kTwoPi = 2 * std::numbers::pi;

// A circuit written out here on its own, so that the fit is checked against
// other arithmetic than its own.
struct Known {
    const char* name;
    Circuit circuit;
    double r, l, c;
    double resonanceHz;  // 0: none

    Impedance At(double hz) const {
        const double w = kTwoPi * hz;
        const Impedance jw(0, w);
        switch (circuit) {
            case Circuit::kResistor:
                return r;
            case Circuit::kSeriesRL:
                return r + jw * l;
            case Circuit::kSeriesRC:
                return r + 1.0 / (jw * c);
            case Circuit::kParallelRC:
                return r / (1.0 + jw * r * c);
            case Circuit::kParallelRL:
                return r * jw * l / (r + jw * l);
            case Circuit::kSeriesRLC:
                return r + jw * l + 1.0 / (jw * c);
            case Circuit::kRLParallelC:
                return (r + jw * l) / (1.0 + jw * c * (r + jw * l));
        }
        return 0;
    }
};

Impedance Parallel(Impedance p, Impedance q) { return p * q / (p + q); }

// 1 to 30 MHz, in 201 points unless told.
std::vector<double> Band(int points = 201) {
    std::vector<double> hz;
    for (int i = 0; i < points; ++i) {
        hz.push_back(1e6 + 29e6 * i / (points - 1));
    }
    return hz;
}

bool RelativelyNear(double actual, double expected, double tolerance) {
    return std::abs(actual - expected) <= tolerance * std::abs(expected);
}

// The elements of the chosen circuit to 1e-6 relative (a zero one to 1e-6 of
// the branch's size), and only those it has.
void ExpectElements(const quil::BranchModel& model, const Known& known, double scaleOhms) {
    ASSERT_TRUE(model.found) << model.note.English();
    EXPECT_EQ(model.chosen.circuit, known.circuit)
        << "chose " << quil::CircuitName(model.chosen.circuit);
    if (model.chosen.circuit != known.circuit) {
        return;
    }
    if (known.r == 0) {
        EXPECT_LE(std::abs(model.chosen.resistanceOhms), 1e-6 * scaleOhms);
    } else {
        EXPECT_PRED3(RelativelyNear, model.chosen.resistanceOhms, known.r, 1e-6);
    }
    EXPECT_PRED3(RelativelyNear, model.chosen.inductanceHenries, known.l, 1e-6);
    EXPECT_PRED3(RelativelyNear, model.chosen.capacitanceFarads, known.c, 1e-6);
    if (known.resonanceHz > 0) {
        EXPECT_PRED3(RelativelyNear, model.resonanceHz, known.resonanceHz, 1e-6);
    } else {
        EXPECT_TRUE(std::isnan(model.resonanceHz)) << model.resonanceHz;
    }
}

double RmsOf(const std::vector<Impedance>& z) {
    double sum = 0;
    for (const Impedance& v : z) {
        sum += std::norm(v);
    }
    return std::sqrt(sum / static_cast<double>(z.size()));
}

const Known kCircuits[] = {
    {"50 ohms", Circuit::kResistor, 50, 0, 0, 0},
    {"10 ohms + 1 uH", Circuit::kSeriesRL, 10, 1e-6, 0, 0},
    {"2 ohms + 100 pF", Circuit::kSeriesRC, 2, 0, 100e-12, 0},
    {"1 kohm || 20 pF", Circuit::kParallelRC, 1e3, 0, 20e-12, 0},
    {"500 ohms || 2 uH", Circuit::kParallelRL, 500, 2e-6, 0, 0},
    {"10 ohms + 2 uH + 200 pF", Circuit::kSeriesRLC, 10, 2e-6, 200e-12,
     1 / (kTwoPi * std::sqrt(2e-6 * 200e-12))},
    {"(20 ohms + 1 uH) || 100 pF", Circuit::kRLParallelC, 20, 1e-6, 100e-12,
     std::sqrt(1 / (1e-6 * 100e-12) - (20 / 1e-6) * (20 / 1e-6)) / kTwoPi},
};

// Exact data of each circuit pick that circuit, the simplest that fits
// exactly, with its elements; also from a sweep long enough to be fitted on
// a part of its points first.
TEST(FitBranchModel, ExactDataPickTheirOwnCircuit) {
    for (const int points : {201, 2001}) {
        for (const Known& known : kCircuits) {
            SCOPED_TRACE(std::string(known.name) + ", " + std::to_string(points) + " points");
            const std::vector<double> hz = Band(points);
            std::vector<Impedance> z;
            for (const double f : hz) {
                z.push_back(known.At(f));
            }
            const quil::BranchModel model = quil::FitBranchModel(hz, z);
            ExpectElements(model, known, RmsOf(z));
            EXPECT_EQ(model.pointsFitted, hz.size());
            EXPECT_LE(model.chosen.rmsResidualOhms, 1e-9 * RmsOf(z));
            // The fitted circuit drawn beyond the band is the circuit.
            for (const double f : {0.2e6, 60e6}) {
                EXPECT_LE(std::abs(quil::CircuitImpedance(model.chosen, f) - known.At(f)),
                          1e-6 * std::abs(known.At(f)))
                    << f;
            }
        }
    }
}

// Z1 = Zab || Zac, Z2 = Zab || Zbc, Z3 = Zac || Zbc at each frequency.
struct Load {
    Known zab, zbc, zac;
};

struct Measured {
    std::vector<double> hz;
    std::vector<Impedance> z[3];
    quil::ImpedanceSweep View(int i) const { return {hz, z[i]}; }
};

Measured Measure(const Load& load, const std::vector<double>& hz) {
    Measured m;
    m.hz = hz;
    for (const double f : hz) {
        const Impedance ab = load.zab.At(f), bc = load.zbc.At(f), ac = load.zac.At(f);
        m.z[0].push_back(Parallel(ab, ac));
        m.z[1].push_back(Parallel(ab, bc));
        m.z[2].push_back(Parallel(ac, bc));
    }
    return m;
}

const Load kLoads[] = {
    {{"Zab 10 ohms + 1 uH", Circuit::kSeriesRL, 10, 1e-6, 0, 0},
     {"Zbc 100 pF", Circuit::kSeriesRC, 0, 0, 100e-12, 0},
     {"Zac 1 kohm || 20 pF", Circuit::kParallelRC, 1e3, 0, 20e-12, 0}},
    {kCircuits[5], kCircuits[6], {"Zac 330 ohms", Circuit::kResistor, 330, 0, 0, 0}},
};

// Three sweeps of a load with known branches: every point solved to 1e-9,
// and each branch modelled by its own circuit and elements.
TEST(FitLoadModels, ModelsEachBranchOfALoad) {
    const std::vector<double> hz = Band();
    for (const Load& load : kLoads) {
        SCOPED_TRACE(std::string(load.zab.name) + ", " + load.zbc.name + ", " + load.zac.name);
        const Measured m = Measure(load, hz);
        const quil::LoadSweepResult r = quil::SolveLoadSweep(m.View(0), m.View(1), m.View(2));
        ASSERT_EQ(r.error.English(), "");
        EXPECT_EQ(r.unsolvedPoints, 0u);
        std::vector<Impedance> branches[3];
        for (const quil::LoadSweepPoint& p : r.points) {
            const Impedance expected[] = {load.zab.At(p.frequencyHz), load.zbc.At(p.frequencyHz),
                                          load.zac.At(p.frequencyHz)};
            const Impedance solved[] = {p.network.zab, p.network.zbc, p.network.zac};
            for (int k = 0; k < 3; ++k) {
                ASSERT_LE(std::abs(solved[k] - expected[k]), 1e-9 * std::abs(expected[k]))
                    << k << " at " << p.frequencyHz;
                branches[k].push_back(solved[k]);
            }
            const Impedance net = Parallel(expected[0], expected[1] + expected[2]);
            ASSERT_LE(std::abs(p.network.znet - net), 1e-9 * std::abs(net));
        }
        const quil::LoadModels models = quil::FitLoadModels(r.points);
        {
            SCOPED_TRACE("zab");
            ExpectElements(models.zab, load.zab, RmsOf(branches[0]));
        }
        {
            SCOPED_TRACE("zbc");
            ExpectElements(models.zbc, load.zbc, RmsOf(branches[1]));
        }
        {
            SCOPED_TRACE("zac");
            ExpectElements(models.zac, load.zac, RmsOf(branches[2]));
        }
        EXPECT_TRUE(models.net.found) << models.net.note.English();
        EXPECT_EQ(models.net.pointsFitted, hz.size());
    }
}

// Reflections against 50 ohms, each part with noise of 1e-3: the circuits
// are still the right ones, with their reactive elements to 10%, whatever the
// draw. A capacitor's loss must stand out of the noise for series R-C to be
// told from parallel R-C.
TEST(FitLoadModels, NoisyReflectionsStillPickTheRightCircuits) {
    const Load load = {{"Zab 10 ohms + 1 uH", Circuit::kSeriesRL, 10, 1e-6, 0, 0},
                       {"Zbc 50 ohms + 100 pF", Circuit::kSeriesRC, 50, 0, 100e-12, 0},
                       {"Zac 1 kohm || 20 pF", Circuit::kParallelRC, 1e3, 0, 20e-12, 0}};
    const Load resonant = kLoads[1];
    for (const Load* l : {&load, &resonant}) {
        for (unsigned seed = 1; seed <= 10; ++seed) {
            SCOPED_TRACE(std::string(l->zab.name) + ", seed " + std::to_string(seed));
            Measured m = Measure(*l, Band());
            std::mt19937_64 random(seed);
            std::uniform_real_distribution<double> noise(-1e-3, 1e-3);
            for (auto& sweep : m.z) {
                for (Impedance& z : sweep) {
                    const Impedance s =
                        (z - 50.0) / (z + 50.0) + Impedance(noise(random), noise(random));
                    z = 50.0 * (1.0 + s) / (1.0 - s);
                }
            }
            const quil::LoadSweepResult r = quil::SolveLoadSweep(m.View(0), m.View(1), m.View(2));
            ASSERT_EQ(r.error.English(), "");
            const quil::LoadModels models = quil::FitLoadModels(r.points);
            const quil::BranchModel* fitted[] = {&models.zab, &models.zbc, &models.zac};
            const Known* known[] = {&l->zab, &l->zbc, &l->zac};
            for (int k = 0; k < 3; ++k) {
                ASSERT_TRUE(fitted[k]->found)
                    << known[k]->name << ": " << fitted[k]->note.English();
                EXPECT_EQ(fitted[k]->chosen.circuit, known[k]->circuit)
                    << known[k]->name << " chose " << quil::CircuitName(fitted[k]->chosen.circuit);
                EXPECT_PRED3(RelativelyNear, fitted[k]->chosen.inductanceHenries, known[k]->l, 0.1);
                EXPECT_PRED3(RelativelyNear, fitted[k]->chosen.capacitanceFarads, known[k]->c, 0.1);
            }
        }
    }
}

// No circuit of positive elements has a negative resistance: none that would
// need one is chosen, and the model says why.
TEST(FitBranchModel, ANegativeResistancePicksNoCircuit) {
    const std::vector<double> hz = Band();
    for (const Known& negative :
         {Known{"-10 ohms + 1 uH", Circuit::kSeriesRL, -10, 1e-6, 0, 0},
          Known{"-20 ohms", Circuit::kResistor, -20, 0, 0, 0},
          Known{"-1 kohm || 20 pF", Circuit::kParallelRC, -1e3, 0, 20e-12, 0}}) {
        SCOPED_TRACE(negative.name);
        std::vector<Impedance> z;
        for (const double f : hz) {
            z.push_back(negative.At(f));
        }
        const quil::BranchModel model = quil::FitBranchModel(hz, z);
        EXPECT_FALSE(model.found) << quil::CircuitName(model.chosen.circuit);
        EXPECT_EQ(model.note.English(), quil::kNegativeResistanceNote.english);
        for (const quil::CircuitFit& fit : model.fits) {
            if (fit.usable) {
                EXPECT_GE(fit.resistanceOhms, 0) << quil::CircuitName(fit.circuit);
            }
        }
    }
}

// A point whose impedances are all zero cannot be solved: it is counted and
// left out of the models, which the other points still give exactly.
TEST(FitLoadModels, LeavesOutPointsThatCannotBeSolved) {
    const std::vector<double> hz = Band();
    Measured m = Measure(kLoads[0], hz);
    for (auto& sweep : m.z) {
        sweep[7] = 0;
        sweep[100] = 0;
    }
    const quil::LoadSweepResult r = quil::SolveLoadSweep(m.View(0), m.View(1), m.View(2));
    ASSERT_EQ(r.error.English(), "");
    EXPECT_EQ(r.unsolvedPoints, 2u);
    EXPECT_FALSE(r.points[7].solved);
    EXPECT_FALSE(r.points[100].solved);
    EXPECT_TRUE(r.points[8].solved);
    const quil::LoadModels models = quil::FitLoadModels(r.points);
    EXPECT_EQ(models.zab.pointsFitted, hz.size() - 2);
    ExpectElements(models.zab, kLoads[0].zab, 100);
    ExpectElements(models.zac, kLoads[0].zac, 1000);
}

// With too few points for three elements, the simpler circuits are still
// fitted; with none there is nothing to choose.
TEST(FitBranchModel, FitsWhatFewPointsAllow) {
    const Known& rl = kCircuits[1];
    const std::vector<double> one = {5e6};
    const std::vector<Impedance> z = {rl.At(5e6)};
    const quil::BranchModel model = quil::FitBranchModel(one, z);
    ExpectElements(model, rl, 30);
    EXPECT_FALSE(model.fits[static_cast<int>(Circuit::kSeriesRLC)].usable);
    EXPECT_FALSE(model.fits[static_cast<int>(Circuit::kRLParallelC)].usable);

    const quil::BranchModel none = quil::FitBranchModel({}, {});
    EXPECT_FALSE(none.found);
    EXPECT_EQ(none.note.English(), "no point to fit");
    const std::vector<double> atZero = {0};
    const quil::BranchModel dc = quil::FitBranchModel(atZero, z);
    EXPECT_FALSE(dc.found);
    EXPECT_EQ(dc.pointsFitted, 0u);
}

// Sweeps no circuit can make sense of still end in a circuit of finite,
// positive elements or in a note, never in NaNs.
TEST(FitBranchModel, OddSweepsGiveACircuitOrANote) {
    struct Odd {
        const char* name;
        std::vector<double> hz;
        std::vector<Impedance> z;
    };
    const std::vector<double> band = Band();
    std::vector<Impedance> zeros(band.size()), huge(band.size()), alternating(band.size());
    for (std::size_t i = 0; i < band.size(); ++i) {
        huge[i] = {1e300, -1e300};
        alternating[i] = i % 2 ? Impedance(50, 1e4) : Impedance(1e-3, -1e4);
    }
    const Odd odds[] = {
        {"a short circuit", band, zeros},
        {"one frequency over and over", std::vector<double>(50, 7e6),
         std::vector<Impedance>(50, {10, 5})},
        {"near the largest double", band, huge},
        {"alternating", band, alternating},
    };
    for (const Odd& odd : odds) {
        SCOPED_TRACE(odd.name);
        const quil::BranchModel model = quil::FitBranchModel(odd.hz, odd.z);
        if (!model.found) {
            EXPECT_NE(model.note.English(), "");
            continue;
        }
        const quil::CircuitFit& c = model.chosen;
        EXPECT_TRUE(std::isfinite(c.rmsResidualOhms));
        for (const double element : {c.resistanceOhms, c.inductanceHenries, c.capacitanceFarads}) {
            EXPECT_TRUE(std::isfinite(element) && element >= 0) << element;
        }
    }
}

TEST(ToEngineering, GivesAMantissaAndAPowerOfAThousand) {
    struct Case {
        double value;
        int digits;
        const char* mantissa;
        int thousands;
    };
    const Case cases[] = {
        {10, 4, "10.00", 0},       {1e-6, 4, "1.000", -2},  {100e-12, 3, "100", -4},
        {20e-12, 3, "20.0", -4},   {1234.4, 4, "1.234", 1}, {999.96, 4, "1.000", 1},
        {-0.0473, 3, "-47.3", -1}, {0.1, 1, "100", -1},     {123456, 2, "120", 1},
        {0, 4, "0.000", 0},        {7.3e6, 4, "7.300", 2},  {0.000999999, 3, "1.00", -1},
    };
    for (const Case& c : cases) {
        const quil::EngineeringText text = quil::ToEngineering(c.value, c.digits);
        EXPECT_EQ(text.mantissa, c.mantissa) << c.value;
        EXPECT_EQ(text.thousands, c.thousands) << c.value;
    }
    EXPECT_EQ(quil::ToEngineering(INFINITY, 4).mantissa, "inf");
}

}  // namespace
