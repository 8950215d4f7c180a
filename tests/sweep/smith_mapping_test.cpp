// The Smith chart's mapping: impedances to reflections and back, against the
// file's resistance, and reflections to their place on the chart and back.

#include "sweep/smith_mapping.h"

#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <limits>

namespace {

using Complex = std::complex<double>;
using quil::ChartPosition;
using quil::ImpedanceOf;
using quil::ReflectionAt;
using quil::ReflectionOf;

TEST(SmithMapping, PlacesTheChartsLandmarks) {
    const QRectF area(10, 20, 200, 200);
    const double inf = std::numeric_limits<double>::infinity();
    const struct {
        Complex z;
        double ohms;
        Complex reflection;
        QPointF at;
    } cases[] = {
        {0, 50, -1, {10, 120}},               // a short at the left
        {{inf, 0}, 50, 1, {210, 120}},        // an open at the right
        {50, 50, 0, {110, 120}},              // matched at the centre
        {75, 75, 0, {110, 120}},              // against the file's own resistance
        {{0, 50}, 50, {0, 1}, {110, 20}},     // inductive at the top
        {{0, -50}, 50, {0, -1}, {110, 220}},  // capacitive at the bottom
        {{50, 50}, 50, {0.2, 0.4}, {130, 80}},
        {{25, 0}, 50, {-1.0 / 3, 0}, {110 - 100.0 / 3, 120}},
    };
    for (const auto& c : cases) {
        const Complex reflection = ReflectionOf(c.z, c.ohms);
        EXPECT_NEAR(reflection.real(), c.reflection.real(), 1e-12) << c.z;
        EXPECT_NEAR(reflection.imag(), c.reflection.imag(), 1e-12) << c.z;
        const QPointF at = ChartPosition(reflection, area);
        EXPECT_NEAR(at.x(), c.at.x(), 1e-9) << c.z;
        EXPECT_NEAR(at.y(), c.at.y(), 1e-9) << c.z;
    }
}

TEST(SmithMapping, GoesBackToTheSameImpedanceAndReflection) {
    // A wide area: the chart is the square in its middle.
    const QRectF area(0, 0, 400, 100);
    EXPECT_EQ(ChartPosition(-1, area), QPointF(150, 50));
    EXPECT_EQ(ChartPosition(1, area), QPointF(250, 50));
    for (const Complex z : {Complex(50, 0), Complex(1e-3, 0), Complex(1e6, -3e5), Complex(12, 80),
                            Complex(300, -2), Complex(0, 0.5), Complex(49.9, -0.01)}) {
        for (const double ohms : {50.0, 75.0, 300.0}) {
            const Complex back = ImpedanceOf(ReflectionOf(z, ohms), ohms);
            EXPECT_NEAR(back.real(), z.real(), 1e-9 * std::abs(z) + 1e-12) << z << ' ' << ohms;
            EXPECT_NEAR(back.imag(), z.imag(), 1e-9 * std::abs(z) + 1e-12) << z << ' ' << ohms;
            const Complex reflection = ReflectionOf(z, ohms);
            const Complex read = ReflectionAt(ChartPosition(reflection, area), area);
            EXPECT_NEAR(read.real(), reflection.real(), 1e-12);
            EXPECT_NEAR(read.imag(), reflection.imag(), 1e-12);
        }
    }
    EXPECT_TRUE(std::isinf(ImpedanceOf(1, 50).real()));
}

}  // namespace
