#include "calc/coax_line.h"

#include <cmath>
#include <complex>
#include <limits>
#include <numbers>
#include <random>

#include <gtest/gtest.h>

namespace {

using quil::CoaxReadings;
using quil::CoaxSolution;
using quil::Impedance;

CoaxReadings Readings(Impedance zsc, Impedance zoc, double lengthFeet, double frequencyMhz) {
    return CoaxReadings{zsc.real(), zsc.imag(), zoc.real(), zoc.imag(), lengthFeet, frequencyMhz};
}

const Impedance kInitialZsc(4.8, -11.2);
const Impedance kInitialZoc(85, 179);

struct CoaxCase {
    const char* name;
    CoaxReadings readings;
    const char* magnitude;
    const char* angle;
    const char* velocityFactor;
    const char* loss;
    bool invalid;
};

TEST(CharacteriseCoax, GivesTheseTexts) {
    const double inf = std::numeric_limits<double>::infinity();
    const CoaxCase cases[] = {
        {"initial readings", CoaxReadings{}, " 49.14", " -1.10", "  0.75", "  0.85", false},
        {"zero length", Readings(kInitialZsc, kInitialZoc, 0, 7.15), " 49.14", " -1.10", "  0.00",
         "  0.85", false},
        {"zero frequency", Readings(kInitialZsc, kInitialZoc, 100, 0), " 49.14", " -1.10", "  0.00",
         "  0.85", false},
        {"negative length", Readings(kInitialZsc, kInitialZoc, -100, 7.15), " 49.14", " -1.10",
         " -1.57", "  0.85", false},
        {"negative frequency", Readings(kInitialZsc, kInitialZoc, 100, -7.15), " 49.14", " -1.10",
         " -1.57", "  0.85", false},
        // rho = -1/3: theta starts just above 0 and the search goes on just above 180.
        {"negative real reflection", Readings(25, 100, 100, 1), " 50.00", "  0.00", "  0.20",
         "  4.77", false},
        {"short equal to open at zero", Readings(0, 0, 100, 7.15), "  0.00", "  0.00", "   nan",
         "   nan", false},
        {"length times frequency not a number", Readings(kInitialZsc, kInitialZoc, inf, 0),
         " 49.14", " -1.10", "   nan", "  0.85", false},
        {"very long cable", Readings(kInitialZsc, kInitialZoc, 5e18, 1), " 49.14", " -1.10",
         "  1.00", "  0.85", false},
        {"beyond where theta can grow", Readings(kInitialZsc, kInitialZoc, 7e18, 1), " 49.14",
         " -1.10", "Invalid", "  0.85", true},
        {"huge length", Readings(kInitialZsc, kInitialZoc, 1e308, 1), " 49.14", " -1.10", "Invalid",
         "  0.85", true},
        {"length times frequency overflows", Readings(kInitialZsc, kInitialZoc, 1e308, 1e308),
         " 49.14", " -1.10", "Invalid", "  0.85", true},
        {"infinite length", Readings(kInitialZsc, kInitialZoc, inf, 7.15), " 49.14", " -1.10",
         "Invalid", "  0.85", true},
        {"negative infinite length", Readings(kInitialZsc, kInitialZoc, -inf, 7.15), " 49.14",
         " -1.10", "  -inf", "  0.85", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const CoaxSolution s = quil::CharacteriseCoax(c.readings);
        EXPECT_EQ(s.zoMagnitudeText, c.magnitude);
        EXPECT_EQ(s.zoAngleText, c.angle);
        EXPECT_EQ(s.velocityFactorText, c.velocityFactor);
        EXPECT_EQ(s.lossText, c.loss);
        EXPECT_EQ(s.velocityFactorInvalid, c.invalid);
        EXPECT_EQ(s.velocityFactorInvalid, s.velocityFactor > 1.0);
    }
}

TEST(CharacteriseCoax, InitialReadingsTakeOneHalfTurn) {
    const CoaxSolution s = quil::CharacteriseCoax(CoaxReadings{});
    const double k = 100 * 0.30480061269799963 * 7.15 * 1.2008165552575754;
    const double theta = k / s.velocityFactor;
    EXPECT_NEAR(theta, 347.1, 0.05);
    EXPECT_NEAR(k / (theta - 180), 1.57, 0.005);
    EXPECT_NEAR(std::abs(s.zo), 49.14, 0.005);
}

// The search as defined, without any bound.
double ReferenceSearch(double theta, double k) {
    double velocityFactor = k / theta;
    while (velocityFactor > 1.0) {
        theta += 180;
        velocityFactor = k / theta;
    }
    return velocityFactor;
}

// The starting angle of the search for Zsc, Zoc.
double StartingTheta(Impedance zsc, Impedance zoc) {
    const Impedance zo = std::sqrt(zsc * zoc);
    const Impedance rho = (zsc - zo) / (zsc + zo);
    return (180 - std::arg(rho) * quil::kDegreesPerRadian) * 0.5;
}

double FreeSpaceDegrees(double lengthFeet, double frequencyMhz) {
    return lengthFeet * 0.30480061269799963 * frequencyMhz * 1.2008165552575754;
}

TEST(CharacteriseCoax, SearchMatchesRepeatedAdditionForModerateLengths) {
    std::mt19937_64 random(11);
    std::uniform_real_distribution<double> part(-200, 200);
    // Up to some 60 000 half turns at 60 MHz.
    std::uniform_real_distribution<double> length(0, 5e5);
    std::uniform_real_distribution<double> frequency(0.1, 60);
    for (int i = 0; i < 300; ++i) {
        const Impedance zsc(std::abs(part(random)), part(random));
        const Impedance zoc(std::abs(part(random)), part(random));
        const double feet = i < 100 ? length(random) / 1000 : length(random);
        const double mhz = frequency(random);
        const CoaxSolution s = quil::CharacteriseCoax(Readings(zsc, zoc, feet, mhz));
        const double expected =
            ReferenceSearch(StartingTheta(zsc, zoc), FreeSpaceDegrees(feet, mhz));
        ASSERT_EQ(s.velocityFactor, expected) << i << ": " << feet << " ft, " << mhz << " MHz";
        ASSERT_FALSE(s.velocityFactorInvalid);
    }
}

TEST(CharacteriseCoax, LongLinesTakeTheFewestHalfTurns) {
    const double theta0 = StartingTheta(kInitialZsc, kInitialZoc);
    for (const double feet : {2e5, 3.3e5, 1e6, 4.7e7, 1e9, 1e12, 1e15, 1e17, 3.1e18}) {
        SCOPED_TRACE(feet);
        const CoaxSolution s = quil::CharacteriseCoax(Readings(kInitialZsc, kInitialZoc, feet, 2));
        const double k = FreeSpaceDegrees(feet, 2);
        ASSERT_FALSE(s.velocityFactorInvalid);
        ASSERT_LE(s.velocityFactor, 1.0);
        // One half turn fewer would be faster than light.
        const double theta = k / s.velocityFactor;
        EXPECT_GT(k / (theta - 180), 1.0);
        // theta is theta0 plus whole half turns.
        const double turns = (theta - theta0) / 180;
        EXPECT_NEAR(turns, std::round(turns), 1e-6 * std::max(1.0, turns / 1e9));
        if (feet <= 1e9) {
            // Few enough half turns for the unbounded search to run here; its
            // sums carry rounding errors that a direct count does not.
            EXPECT_NEAR(s.velocityFactor, ReferenceSearch(theta0, k), 1e-12);
        }
    }
}

// Lines of known characteristic impedance, velocity factor and loss: the input
// impedances with the far end shorted and open are Zo tanh(gl) and Zo coth(gl).
TEST(CharacteriseCoax, RecoversKnownLines) {
    std::mt19937_64 random(3);
    std::uniform_real_distribution<double> magnitude(20, 150);
    std::uniform_real_distribution<double> angleDegrees(-10, 2);
    std::uniform_real_distribution<double> velocity(0.5, 0.99);
    std::uniform_real_distribution<double> lossDb(0.05, 20);
    std::uniform_real_distribution<double> feet(1, 1000);
    std::uniform_real_distribution<double> mhz(0.5, 60);
    const double nepersPerDb = std::numbers::ln10 / 20;
    int checked = 0;
    while (checked < 2000) {
        const double vf = velocity(random);
        const double length = feet(random);
        const double frequency = mhz(random);
        const double k = FreeSpaceDegrees(length, frequency);
        const double electrical = k / vf;
        // The search finds the line only when its electrical length lies
        // within a half turn above K, away from the ends of a half turn.
        const double phase = std::fmod(electrical, 180);
        if (electrical - k >= 179 || phase < 1 || phase > 179) {
            continue;
        }
        const Impedance zo =
            std::polar(magnitude(random), angleDegrees(random) / 180 * std::numbers::pi);
        const double loss = lossDb(random);
        const Impedance gl(loss * nepersPerDb, electrical / 180 * std::numbers::pi);
        const Impedance zsc = zo * std::tanh(gl);
        const Impedance zoc = zo / std::tanh(gl);

        const CoaxSolution s = quil::CharacteriseCoax(Readings(zsc, zoc, length, frequency));
        ASSERT_NEAR(std::abs(s.zo), std::abs(zo), 1e-9 * std::abs(zo)) << checked;
        ASSERT_NEAR(std::arg(s.zo), std::arg(zo), 1e-9) << checked;
        ASSERT_NEAR(s.lossDb, loss, 1e-8) << checked;
        // The degree factor is a little below 180/pi; that shifts theta by
        // about 1e-10 of a half turn.
        ASSERT_NEAR(s.velocityFactor, vf, 1e-7) << checked;
        ASSERT_FALSE(s.velocityFactorInvalid);
        ++checked;
    }
}

}  // namespace
