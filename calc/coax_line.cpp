#include "calc/coax_line.h"

#include <cmath>
#include <cstdint>

#include "calc/coax_point.h"

namespace quil {
namespace {

constexpr double kDegreesPerMetreMhz = 1.2008165552575754;
constexpr double kHalfTurn = 180.0;

// Up to this K the half turns are added one by one, as the search is defined;
// that is at most about 65536 additions, a fraction of a millisecond.
constexpr double kLargestStepwiseK = kHalfTurn * 65536;

// From 2^61 on, adding 180 rounds back to the same double: theta climbs to
// exactly 2^61 and stays there, so no K above it is ever reached.
constexpr double kStalledTheta = 0x1p61;

// Smallest n with K / (theta0 + 180 n) <= 1, for kLargestStepwiseK < K <= 2^61,
// computed directly instead of by some 10^5 to 10^16 additions. For positive
// finite operands K / theta > 1 exactly when K > theta, and theta0 + 180 n is
// monotone in n, so the estimate needs only a step or two of correction.
double CountHalfTurns(double theta0, double k) {
    auto thetaAfter = [theta0](std::uint64_t n) {
        return theta0 + kHalfTurn * static_cast<double>(n);
    };
    // At most 2^61 / 180, well inside the range of the integer.
    auto n = static_cast<std::uint64_t>(std::ceil((k - theta0) / kHalfTurn));
    while (k / thetaAfter(n) > 1.0) {
        ++n;
    }
    while (n > 0 && !(k / thetaAfter(n - 1) > 1.0)) {
        --n;
    }
    return k / thetaAfter(n);
}

double FindVelocityFactor(double theta0, double k) {
    double velocityFactor = k / theta0;
    if (!(velocityFactor > 1.0)) {
        return velocityFactor;  // also when it is not a number
    }
    if (k <= kLargestStepwiseK) {
        double theta = theta0;
        while (velocityFactor > 1.0) {
            theta += kHalfTurn;
            velocityFactor = k / theta;
        }
        return velocityFactor;
    }
    if (k <= kStalledTheta) {
        return CountHalfTurns(theta0, k);
    }
    // Infinite, or beyond where theta can go: the factor stays above 1.
    return k / kStalledTheta;
}

}  // namespace

CoaxSolution CharacteriseCoax(const CoaxReadings& readings) {
    const CoaxPoint point =
        AnalyseCoaxPoint(Impedance(readings.shortResistance, readings.shortReactance),
                         Impedance(readings.openResistance, readings.openReactance));

    CoaxSolution s;
    s.zo = point.zo;
    s.lossDb = point.lossDb;
    const double k =
        readings.lengthFeet * kCoaxMetresPerFoot * readings.frequencyMhz * kDegreesPerMetreMhz;
    s.velocityFactor = FindVelocityFactor(point.theta, k);
    s.velocityFactorInvalid = s.velocityFactor > 1.0;

    s.zoMagnitudeText = FormatResult(std::abs(s.zo));
    s.zoAngleText = FormatResult(AngleDegrees(s.zo));
    s.velocityFactorText = s.velocityFactorInvalid ? "Invalid" : FormatResult(s.velocityFactor);
    s.lossText = FormatResult(s.lossDb);
    return s;
}

}  // namespace quil
