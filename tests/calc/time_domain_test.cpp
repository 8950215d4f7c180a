// The time domain of cables made here from sections of known impedance and
// length: what the reflectometer reads along them against what made them.

#include "calc/time_domain.h"

#include <cmath>
#include <complex>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "tests/support/rlgc_line.h"

namespace {

using quil::TimeDomainMode;
using quil::TimeDomainOptions;
using quil::TimeDomainPoint;
using quil::TimeDomainResult;
using quil::TimeDomainWindow;
using quil::test::RlgcLine;
using Complex = std::complex<double>;

constexpr double kFoot = 0.3048;
constexpr double kVelocityFactor = 0.66;
constexpr double kReference = 50;

struct Section {
    double zo;
    double feet;
    double r1 = 0;  // skin-effect resistance, ohms per metre at 1 MHz
    double lossTangent = 0;
};

enum class End { Open, Short, Load };

struct Cable {
    const char* name;
    std::vector<Section> sections;  // from the port
    End end;
    double loadOhms = 0;

    RlgcLine Line(const Section& s) const {
        return quil::test::Cable(s.zo, kVelocityFactor, s.feet * kFoot, s.r1, s.lossTangent);
    }

    // The telegrapher's equations from the far end back to the port.
    Complex InputImpedance(double hz) const {
        Complex z;
        bool open = end == End::Open;
        if (end == End::Load) {
            z = loadOhms;
        }
        for (auto s = sections.rbegin(); s != sections.rend(); ++s) {
            const RlgcLine line = Line(*s);
            const Complex zo = line.Zo(hz);
            const Complex t = std::tanh(line.Gamma(hz) * line.lengthMetres);
            z = open ? zo / t : zo * (z + zo * t) / (zo + z * t);
            open = false;
        }
        return z;
    }

    double EndOhms() const {
        return end == End::Open ? INFINITY : end == End::Short ? 0 : loadOhms;
    }
};

double Reflection(double from, double to) { return std::isinf(to) ? 1 : (to - from) / (to + from); }

struct Sweep {
    std::vector<double> hz;
    std::vector<Complex> rho;
};

Sweep Measure(const Cable& cable, double firstHz, double stepHz, int points) {
    Sweep s;
    for (int i = 0; i < points; ++i) {
        const double hz = firstHz + stepHz * i;
        const Complex z = cable.InputImpedance(hz);
        s.hz.push_back(hz);
        s.rho.push_back(hz == 0 ? Complex(Reflection(kReference, cable.EndOhms()))
                                : (z - kReference) / (z + kReference));
    }
    return s;
}

TimeDomainResult Transform(const Sweep& s, TimeDomainOptions options = {}) {
    options.velocityFactor = kVelocityFactor;
    return quil::TransformToTimeDomain({s.hz, s.rho, kReference}, options);
}

const TimeDomainPoint& At(const TimeDomainResult& r, double feet) {
    const double perPoint = r.points[1].distanceFeet;
    return r.points.at(static_cast<std::size_t>(std::lround(feet / perPoint)));
}

// Where the step first crosses halfway from its value at one place to that at
// the next.
double EdgeFeet(const TimeDomainResult& r, double fromFeet, double toFeet) {
    const double half = (At(r, fromFeet).step + At(r, toFeet).step) / 2;
    const bool rising = At(r, toFeet).step > At(r, fromFeet).step;
    for (auto p = &At(r, fromFeet); p <= &At(r, toFeet); ++p) {
        if (rising ? p->step >= half : p->step <= half) {
            return p->distanceFeet;
        }
    }
    return NAN;
}

// 1 ft sections at 0.66 are 3 ns round trip: 0.5 MHz steps to 500 MHz resolve
// 0.65 ft and reach 324 ft.
const Cable kCables[] = {
    {"three sections to an open", {{50, 30}, {75, 20}, {50, 50}}, End::Open},
    {"a 75 ohm line into a 50 ohm load", {{75, 40}}, End::Load, 50},
    {"a lossy cable to a short", {{50, 100, 0.017, 2e-4}}, End::Short},
};

struct WindowCase {
    TimeDomainWindow window;
    double settleResolutions;  // how far from an edge the step has settled
};

const WindowCase kWindows[] = {
    {TimeDomainWindow::Kaiser, 4},
    {TimeDomainWindow::Hann, 4},
    {TimeDomainWindow::Rectangular, 12},
};

// Each section reads its impedance in its middle, each edge sits at its
// place, and the step changes there by the reflection that first arrives
// from it: its own coefficient, times what the edges before pass both ways,
// times the loss there and back, which lies between that at the lowest and at
// the highest frequency.
TEST(TimeDomain, LowPassReadsEachSectionAndEdgeOfCables) {
    for (const WindowCase& w : kWindows) {
        for (const Cable& cable : kCables) {
            SCOPED_TRACE(std::string(cable.name) + ", " + std::string(WindowName(w.window)));
            const TimeDomainResult r =
                Transform(Measure(cable, 0.5e6, 0.5e6, 1000), {.window = w.window});
            ASSERT_EQ(r.error.English(), "");
            ASSERT_EQ(r.mode, TimeDomainMode::LowPass);
            const double resolutionFeet = r.resolutionMetres / kFoot;
            const double settle = w.settleResolutions * resolutionFeet;

            double place = 0;
            double passed = 1;
            double lossLow = 0;
            double lossHigh = 0;
            double before = kReference;
            for (std::size_t i = 0; i <= cable.sections.size(); ++i) {
                const bool last = i == cable.sections.size();
                const double after = last ? cable.EndOhms() : cable.sections[i].zo;
                const double rho = Reflection(before, after);
                const double next = last ? place + 10 : place + cable.sections[i].feet;
                const double change =
                    At(r, place + settle).step - (i > 0 ? At(r, place - settle).step : 0);
                const double low = rho * passed * std::exp(-2 * lossHigh);
                const double high = rho * passed * std::exp(-2 * lossLow);
                EXPECT_GE(std::abs(change), std::min(std::abs(low), std::abs(high)) - 0.01)
                    << "edge at " << place << " ft";
                EXPECT_LE(std::abs(change), std::max(std::abs(low), std::abs(high)) + 0.01)
                    << "edge at " << place << " ft";
                if (i > 0) {
                    const double previous = place - cable.sections[i - 1].feet;
                    EXPECT_NEAR(
                        EdgeFeet(r, (previous + place) / 2, last ? next : (place + next) / 2),
                        place, 2 * resolutionFeet);
                }
                if (last) {
                    break;
                }
                EXPECT_NEAR(At(r, (place + next) / 2).impedanceOhms, after, 0.03 * after)
                    << "middle of the section from " << place << " ft";
                const RlgcLine line = cable.Line(cable.sections[i]);
                lossLow += line.Gamma(0.5e6).real() * line.lengthMetres;
                lossHigh += line.Gamma(500e6).real() * line.lengthMetres;
                passed *= 1 - rho * rho;
                before = after;
                place = next;
            }
        }
    }
}

// The estimated DC value is the cable's own, and a sweep with its 0 Hz point
// reads the same.
TEST(TimeDomain, LowPassEstimatesTheDcValueOrTakesTheMeasuredOne) {
    for (const Cable& cable : kCables) {
        SCOPED_TRACE(cable.name);
        const double dc = Reflection(kReference, cable.EndOhms());
        const TimeDomainResult estimated = Transform(Measure(cable, 0.5e6, 0.5e6, 1000));
        const TimeDomainResult measured = Transform(Measure(cable, 0, 0.5e6, 1001));
        ASSERT_EQ(estimated.error.English(), "");
        ASSERT_EQ(measured.error.English(), "");
        EXPECT_TRUE(estimated.dcEstimated);
        EXPECT_FALSE(measured.dcEstimated);
        EXPECT_NEAR(estimated.dcReflection, dc, 0.02);
        EXPECT_EQ(measured.dcReflection, dc);
        ASSERT_EQ(estimated.points.size(), measured.points.size());
        for (const double feet : {0.0, 15.0, 40.0, 75.0, 120.0, 300.0}) {
            EXPECT_NEAR(At(estimated, feet).step, At(measured, feet).step, 0.01) << feet << " ft";
        }
    }
}

TEST(TimeDomain, ResolutionRangeAndTheCableBeyondIt) {
    const Cable& cable = kCables[1];
    const double c = 299'792'458.0;
    const TimeDomainResult low =
        Transform(Measure(cable, 0.5e6, 0.5e6, 1000), {.cableLengthMetres = 98});
    ASSERT_EQ(low.error.English(), "");
    EXPECT_DOUBLE_EQ(low.resolutionMetres, kVelocityFactor * c / (2 * 500e6));
    EXPECT_DOUBLE_EQ(low.rangeMetres, kVelocityFactor * c / (4 * 0.5e6));
    EXPECT_FALSE(low.cableBeyondRange);
    EXPECT_LT(low.points.back().distanceMetres, low.rangeMetres);
    EXPECT_GT(low.points.back().distanceMetres, low.rangeMetres - low.resolutionMetres / 8);
    EXPECT_DOUBLE_EQ(low.points[100].distanceMetres,
                     kVelocityFactor * c * low.points[100].timeSeconds / 2);
    EXPECT_DOUBLE_EQ(low.points[100].distanceFeet, low.points[100].distanceMetres / kFoot);
    // The padding: at least 8 points a resolution cell of the unpadded transform.
    EXPECT_GE(low.points.size(), 8 * 1001);

    const TimeDomainResult band =
        Transform(Measure(cable, 100e6, 1e6, 401), {.cableLengthMetres = 50});
    ASSERT_EQ(band.error.English(), "");
    EXPECT_EQ(band.mode, TimeDomainMode::BandPass);
    EXPECT_DOUBLE_EQ(band.resolutionMetres, kVelocityFactor * c / (2 * 400e6));
    EXPECT_DOUBLE_EQ(band.rangeMetres, kVelocityFactor * c / (4 * 1e6));
    EXPECT_TRUE(band.cableBeyondRange);
}

// Off a harmonic grid only band-pass works: it finds the open at its place,
// with no step and no impedance.
TEST(TimeDomain, BandPassFindsTheOpenAtItsPlace) {
    const Cable cable{"an open", {{50, 100}}, End::Open};
    const Sweep sweep = Measure(cable, 100e6, 0.5e6, 1001);
    const TimeDomainResult r = Transform(sweep);
    ASSERT_EQ(r.error.English(), "");
    EXPECT_EQ(r.mode, TimeDomainMode::BandPass);
    EXPECT_TRUE(std::isnan(r.dcReflection));
    const TimeDomainPoint* peak = &r.points[0];
    for (const TimeDomainPoint& p : r.points) {
        EXPECT_TRUE(std::isnan(p.step) && std::isnan(p.impedanceOhms));
        if (p.impulse > peak->impulse) {
            peak = &p;
        }
    }
    EXPECT_NEAR(peak->distanceFeet, 100, 2 * r.resolutionMetres / kFoot);
    EXPECT_NEAR(peak->impulse, 1, 0.05);
    EXPECT_LT(At(r, 50).impulse, 0.01);

    const TimeDomainResult refused = Transform(sweep, {.mode = TimeDomainMode::LowPass});
    EXPECT_EQ(refused.error.English(),
              "low-pass needs the frequencies k df, k = 1, 2, ... (a point at 0 Hz may come "
              "first), df being 0.5 MHz: point 1 (100 MHz) is off that grid");
    EXPECT_TRUE(refused.points.empty());
}

TEST(TimeDomain, RefusesWhatCannotBeTransformed) {
    Sweep harmonic;
    for (int k = 1; k <= 100; ++k) {
        harmonic.hz.push_back(1e6 * k);
        harmonic.rho.push_back(0.5);
    }
    Sweep offGrid = harmonic;
    offGrid.hz[39] = 40.3e6;
    Sweep unequal = harmonic;
    unequal.hz.push_back(120e6);
    unequal.rho.push_back(0.5);
    Sweep notFinite = harmonic;
    notFinite.rho[9] = Complex(NAN, 0);
    Sweep decreasing = harmonic;
    decreasing.hz[5] = 5e6;
    Sweep onePoint{{1e6}, {0.5}};
    Sweep unmatched = harmonic;
    unmatched.rho.pop_back();

    struct Case {
        const char* name;
        const Sweep* sweep;
        TimeDomainOptions options;
        const char* error;
    };
    const Case cases[] = {
        {"low-pass off the grid",
         &offGrid,
         {.mode = TimeDomainMode::LowPass},
         "low-pass needs the frequencies k df, k = 1, 2, ... (a point at 0 Hz may come first), df "
         "being 1 MHz: point 40 (40.3 MHz) is off that grid"},
        {"band-pass off the steps",
         &offGrid,
         {.mode = TimeDomainMode::BandPass},
         "the frequencies are not in equal steps: point 40 (40.3 MHz) is off the steps of 1 MHz "
         "from 1 MHz"},
        {"neither, automatic",
         &unequal,
         {},
         "the frequencies are not in equal steps: point 101 (120 MHz) is off the steps of 1 MHz "
         "from 1 MHz"},
        {"not finite",
         &notFinite,
         {},
         "the reflection coefficient at point 10 (10 MHz) is not finite"},
        {"decreasing",
         &decreasing,
         {},
         "the frequencies must increase: point 6 (5 MHz) follows 5 MHz"},
        {"one point", &onePoint, {}, "the sweep has 1 point; at least 2 are needed"},
        {"unmatched",
         &unmatched,
         {},
         "the sweep holds 100 frequencies but 99 reflection coefficients"},
        {"velocity factor",
         &harmonic,
         {.velocityFactor = 0},
         "the velocity factor is 0; it must be a positive number"},
        {"beta",
         &harmonic,
         {.kaiserBeta = 101},
         "the Kaiser-Bessel window's beta is 101; it must be from 0 to 100"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TimeDomainOptions options = c.options;
        if (options.velocityFactor == 1) {
            options.velocityFactor = kVelocityFactor;
        }
        const TimeDomainResult r =
            quil::TransformToTimeDomain({c.sweep->hz, c.sweep->rho, kReference}, options);
        EXPECT_EQ(r.error.English(), c.error);
        EXPECT_TRUE(r.points.empty());
    }
    EXPECT_EQ(quil::TransformToTimeDomain({harmonic.hz, harmonic.rho, 0}, {}).error.English(),
              "the reference resistance is 0 ohms; it must be a positive number");
}

TEST(TimeDomain, ReflectionsAgainstTheSweepsResistance) {
    const std::vector<double> hz = {1e6, 2e6};
    const std::vector<quil::Impedance> z = {{75, 0}, {0, 75}};
    const std::vector<Complex> rho = quil::ReflectionsOf({hz, z, 75});
    ASSERT_EQ(rho.size(), 2u);
    EXPECT_EQ(rho[0], Complex(0, 0));
    EXPECT_NEAR(rho[1].real(), 0, 1e-15);
    EXPECT_NEAR(rho[1].imag(), 1, 1e-15);
}

// Threads that transform at once, at sizes that take each other's place in
// the kept plans, get what one thread alone gets.
TEST(TimeDomain, ThreadsTransformAtOnce) {
    const Sweep low = Measure(kCables[0], 0.5e6, 0.5e6, 400);
    const Sweep band = Measure(kCables[0], 100e6, 0.5e6, 300);
    const Sweep other = Measure(kCables[1], 0.5e6, 0.5e6, 250);
    const std::vector<const Sweep*> sweeps = {&low, &band, &other};
    std::vector<TimeDomainResult> alone;
    for (const Sweep* s : sweeps) {
        alone.push_back(Transform(*s));
    }
    std::vector<int> differing(4, 0);
    std::vector<std::thread> threads;
    for (std::size_t t = 0; t < differing.size(); ++t) {
        threads.emplace_back([&, t] {
            for (std::size_t i = 0; i < 30; ++i) {
                const std::size_t which = (i + t) % sweeps.size();
                const TimeDomainResult r = Transform(*sweeps[which]);
                const auto& expected = alone[which].points;
                if (r.points.size() != expected.size() ||
                    r.points.back().impulse != expected.back().impulse ||
                    r.points[r.points.size() / 3].impulse !=
                        expected[expected.size() / 3].impulse) {
                    ++differing[t];
                }
            }
        });
    }
    for (std::thread& thread : threads) {
        thread.join();
    }
    EXPECT_EQ(differing, std::vector<int>(4, 0));
}

}  // namespace
