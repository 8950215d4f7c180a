// The argument both tools show in degrees: the sign of a zero part must not
// move an angle from +180 to -180 (or from 0 to -0), in the arithmetic and in
// the texts of the load solver and the coax characterisation.

#include <cmath>
#include <limits>
#include <numbers>
#include <ostream>

#include <gtest/gtest.h>

#include "calc/bridge_solver.h"
#include "calc/coax_line.h"
#include "calc/impedance.h"

namespace {

using quil::AngleDegrees;
using quil::Impedance;

constexpr double kHalfTurn = std::numbers::pi * quil::kDegreesPerRadian;
constexpr double kQuarterTurn = std::numbers::pi / 2 * quil::kDegreesPerRadian;

struct AngleCase {
    const char* name;
    Impedance z;
    double degrees;
};

void PrintTo(const AngleCase& c, std::ostream* os) { *os << c.name; }

class AngleDegreesTest : public testing::TestWithParam<AngleCase> {};

// Compared by their bits, so that -0 is not taken for +0.
TEST_P(AngleDegreesTest, IsTheArgumentInDegrees) {
    const double angle = AngleDegrees(GetParam().z);
    EXPECT_EQ(angle, GetParam().degrees);
    EXPECT_EQ(std::signbit(angle), std::signbit(GetParam().degrees));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, AngleDegreesTest,
    testing::Values(AngleCase{"negative resistance, +0 reactance", {-25, 0.0}, kHalfTurn},
                    AngleCase{"negative resistance, -0 reactance", {-25, -0.0}, kHalfTurn},
                    AngleCase{"positive resistance, +0 reactance", {50, 0.0}, 0.0},
                    AngleCase{"positive resistance, -0 reactance", {50, -0.0}, 0.0},
                    AngleCase{"zero", {0.0, 0.0}, 0.0},
                    AngleCase{"zero, both parts -0", {-0.0, -0.0}, 0.0},
                    AngleCase{"zero, real part -0", {-0.0, 0.0}, 0.0},
                    AngleCase{"zero, imaginary part -0", {0.0, -0.0}, 0.0},
                    AngleCase{"inductive, -0 resistance", {-0.0, 5}, kQuarterTurn},
                    AngleCase{"capacitive, -0 resistance", {-0.0, -5}, -kQuarterTurn},
                    // A reactance that is small but there is a true angle just short of -180.
                    AngleCase{"negative resistance, tiny capacitance", {-1, -1e-300}, -kHalfTurn},
                    AngleCase{"negative infinite resistance",
                              {-std::numeric_limits<double>::infinity(), -0.0},
                              kHalfTurn}));

TEST(AngleDegrees, IsNotANumberWhenAPartIsNot) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    EXPECT_TRUE(std::isnan(AngleDegrees({nan, 0.0})));
    EXPECT_TRUE(std::isnan(AngleDegrees({-1, nan})));
}

// Three pure resistances give a negative branch whose reactance comes out -0
// and a negative net impedance whose reactance comes out +0: both at 180.
TEST(AngleDegrees, PureResistancesOfTheLoadShowOneAngle) {
    quil::BridgeReadings r;
    r.resistance1 = 100;
    r.resistance2 = 100;
    r.resistance3 = 10;
    r.dialReactance1 = r.dialReactance2 = r.dialReactance3 = 0;
    r.dialOffset1 = r.dialOffset2 = r.dialOffset3 = 0;
    r.frequencyMhz = 1;
    const quil::LoadSolution s = quil::SolveThreeTerminalLoad(r);
    EXPECT_EQ(s.zabText.real, "-25.00");
    EXPECT_EQ(s.zabText.angle, "180.00");
    EXPECT_EQ(s.znetText.real, "-66.67");
    EXPECT_EQ(s.znetText.angle, "180.00");
    EXPECT_EQ(s.zbcText.angle, "  0.00");
}

// A cable read as pure resistances typed with "-0" reactances: Zo is real.
TEST(AngleDegrees, RealZoOfTheCoaxShowsNoNegativeAngle) {
    quil::CoaxReadings r;
    r.shortResistance = 50;
    r.shortReactance = -0.0;
    r.openResistance = 50;
    r.openReactance = -0.0;
    EXPECT_EQ(quil::CharacteriseCoax(r).zoAngleText, "  0.00");
}

}  // namespace
