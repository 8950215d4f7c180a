#include "calc/coax_sweep.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <span>
#include <string>
#include <utility>

#include "calc/coax_point.h"
#include "calc/number_text.h"

namespace quil {
namespace {

constexpr double kHalfTurn = 180.0;
constexpr double kDegreesPerHertzMetre = 360.0 / kSpeedOfLight;

// Up to here a count of half turns is exact in a double and in the integer,
// with room for the steps followed on top.
constexpr double kLargestOffset = 0x1p53;

CoaxSweepResult Refused(Message message) {
    CoaxSweepResult result;
    result.error = std::move(message);
    return result;
}

std::string PointNumber(std::size_t index) { return std::to_string(index + 1); }

// "4 + j5", "0 - j0": the unit is the pattern's.
std::string ImpedanceText(const Impedance& z) {
    const bool negative = std::signbit(z.imag());
    return FormatShortestNumber(z.real()) + (negative ? " - j" : " + j") +
           FormatShortestNumber(std::fabs(z.imag()));
}

// Rounded down to four significant digits, so that a step of the size quoted
// is one that is followed.
std::string WidestStepText(double hz) {
    const double mhz = hz / 1e6;
    const double unit = std::pow(10.0, std::floor(std::log10(mhz)) - 3);
    double shown = std::floor(mhz / unit) * unit;
    auto write = [](double value) {
        char text[32];
        const auto written =
            std::to_chars(text, text + sizeof text, value, std::chars_format::general, 4);
        return std::string(text, written.ptr);
    };
    std::string text = write(shown);
    double back = 0;
    std::from_chars(text.data(), text.data() + text.size(), back);
    if (back > mhz) {
        shown -= unit;
        text = write(shown);
    }
    return text + " MHz";
}

// The frequencies themselves: finite, not negative, increasing, and in steps
// narrow enough to follow. Empty when they are.
Message CheckFrequencies(std::span<const double> f, double lengthMetres) {
    const double widest = kSpeedOfLight / (4.0 * lengthMetres);
    for (std::size_t i = 0; i < f.size(); ++i) {
        if (!(std::isfinite(f[i]) && f[i] >= 0)) {
            return Message(
                QUIL_TEXT("Sweep", "point %1 (%2): frequencies must be finite and not negative"),
                PointNumber(i), MegahertzText(f[i]));
        }
        if (i == 0) {
            continue;
        }
        if (!(f[i] > f[i - 1])) {
            return Message(QUIL_TEXT("Sweep",
                                     "point %1 (%2) is not above point %3 (%4); frequencies must "
                                     "increase"),
                           PointNumber(i), MegahertzText(f[i]), PointNumber(i - 1),
                           MegahertzText(f[i - 1]));
        }
        const double step = f[i] - f[i - 1];
        if (!(step < widest)) {
            return Message(QUIL_TEXT("Sweep",
                                     "the step of %1 from point %2 (%3) to point %4 (%5) is too "
                                     "wide to follow the electrical length; on this length the "
                                     "widest step that can be followed is %6"),
                           MegahertzText(step), PointNumber(i - 1), MegahertzText(f[i - 1]),
                           PointNumber(i), MegahertzText(f[i]), WidestStepText(widest));
        }
    }
    return {};
}

// The half turns of a step from theta to the next, taken to the nearest half
// turn: a fall of more than a quarter turn is a rise past a half turn.
std::int64_t HalfTurnsOfStep(double from, double to) {
    const double change = to - from;
    if (change <= -kHalfTurn / 2) {
        return 1;
    }
    if (change > kHalfTurn / 2) {
        return -1;
    }
    return 0;
}

}  // namespace

CoaxSweepResult CharacteriseCoaxSweep(const ImpedanceSweep& shorted, const ImpedanceSweep& open,
                                      double lengthMetres, double reflectionUncertainty) {
    if (!(std::isfinite(lengthMetres) && lengthMetres > 0)) {
        return Refused(Message(QUIL_TEXT("Sweep", "the cable length must be positive and finite")));
    }
    if (!(reflectionUncertainty > 0 && reflectionUncertainty < 1)) {
        return Refused(
            Message(QUIL_TEXT("Sweep", "the reflection uncertainty must be above 0 and below 1")));
    }
    const NamedSweep sweeps[] = {
        {Message(QUIL_TEXT("Sweep", "the short-circuit sweep")), Message(), shorted},
        {Message(QUIL_TEXT("Sweep", "the open-circuit sweep")),
         Message(QUIL_TEXT("Sweep", "the short-circuit and open-circuit sweeps")), open},
    };
    if (Message refusal = CheckSharedFrequencies(sweeps, 2); !refusal.empty()) {
        return Refused(std::move(refusal));
    }
    if (std::equal(shorted.impedance.begin(), shorted.impedance.end(), open.impedance.begin())) {
        return Refused(Message(
            QUIL_TEXT("Sweep", "the short- and open-circuit files hold the same readings")));
    }
    const std::span<const double> f = shorted.frequencyHz;
    if (Message refusal = CheckFrequencies(f, lengthMetres); !refusal.empty()) {
        return Refused(std::move(refusal));
    }

    // First pass: each point's own arithmetic, and the electrical length
    // followed from the first point, held in the point until the offset is known.
    CoaxSweepResult result;
    std::vector<CoaxSweepPoint>& points = result.points;
    points.resize(f.size());
    double frequencySum = 0;
    double followedSum = 0;
    std::int64_t followedTurns = 0;
    for (std::size_t i = 0; i < f.size(); ++i) {
        const CoaxPoint p = AnalyseCoaxPoint(shorted.impedance[i], open.impedance[i]);
        if (std::isnan(p.theta)) {
            return Refused(Message(QUIL_TEXT("Sweep",
                                             "point %1 (%2): no electrical length follows from "
                                             "Zsc = %3 ohms and Zoc = %4 ohms"),
                                   PointNumber(i), MegahertzText(f[i]),
                                   ImpedanceText(shorted.impedance[i]),
                                   ImpedanceText(open.impedance[i])));
        }
        if (i > 0) {
            followedTurns += HalfTurnsOfStep(points[i - 1].thetaDegrees, p.theta);
        }
        CoaxSweepPoint& point = points[i];
        point.frequencyHz = f[i];
        point.zo = p.zo;
        point.lossDb = p.lossDb;
        point.thetaDegrees = p.theta;
        point.halfTurns = followedTurns;
        point.electricalLengthDegrees = p.theta + kHalfTurn * static_cast<double>(followedTurns);
        point.lossDbPer100Feet = p.lossDb * kMetresPerHundredFeet / lengthMetres;
        point.lossDbPer100Metres = p.lossDb * 100.0 / lengthMetres;
        point.zoUncertaintyOhms =
            ZoUncertaintyOhms(p.zo, shorted.impedance[i], shorted.referenceOhms, open.impedance[i],
                              open.referenceOhms, reflectionUncertainty);
        frequencySum += f[i];
        followedSum += point.electricalLengthDegrees;
    }

    // The least-squares line through the followed length, about the means.
    const double count = static_cast<double>(points.size());
    const double frequencyMean = frequencySum / count;
    const double followedMean = followedSum / count;
    double sxx = 0;
    double sxy = 0;
    for (const CoaxSweepPoint& point : points) {
        const double dx = point.frequencyHz - frequencyMean;
        sxx += dx * dx;
        sxy += dx * (point.electricalLengthDegrees - followedMean);
    }
    const double slope = sxy / sxx;
    const double intercept = followedMean - slope * frequencyMean;
    const double offset = std::round(-intercept / kHalfTurn);
    if (!(std::fabs(offset) <= kLargestOffset)) {
        return Refused(Message(
            QUIL_TEXT("Sweep", "the electrical length cannot be followed back to zero frequency")));
    }
    const auto offsetTurns = static_cast<std::int64_t>(offset);

    const double degreesPerHertz = lengthMetres * kDegreesPerHertzMetre;
    for (CoaxSweepPoint& point : points) {
        point.halfTurns += offsetTurns;
        point.electricalLengthDegrees =
            point.thetaDegrees + kHalfTurn * static_cast<double>(point.halfTurns);
        point.velocityFactor = point.frequencyHz * degreesPerHertz / point.electricalLengthDegrees;
        point.velocityFactorInvalid = !(point.velocityFactor > 0.0 && point.velocityFactor <= 1.0);
        result.summary.invalidPoints += point.velocityFactorInvalid ? 1 : 0;
    }
    result.summary.firstFrequencyHz = f.front();
    result.summary.lastFrequencyHz = f.back();
    result.summary.velocityFactor = degreesPerHertz / slope;
    result.summary.interceptDegrees = intercept + kHalfTurn * offset;
    result.model = FitCableModel(points, lengthMetres, reflectionUncertainty);
    return result;
}

}  // namespace quil
