#pragma once

// The time domain of a one-port sweep, as a reflectometer shows it: the
// reflection coefficients against the sweep's reference resistance R, windowed,
// zero-padded and inverse-transformed (by FFTW), give the response against the
// round-trip time from the port, and a velocity factor turns that time into the
// one-way distance along the cable.
//
//   low-pass   frequencies k df, k = 1 ... N (a point at 0 Hz may come first):
//              the real impulse and step responses, and the impedance along the
//              line R (1 + rho) / (1 - rho) from the step rho. Without a 0 Hz
//              point the DC value is estimated, a real number that makes the
//              response before time zero vanish; the port's own reflection,
//              smeared by the window to just before zero, is left out of it.
//   band-pass  any frequencies in equal steps df: the magnitude of the impulse
//              response alone.
//   time       t; distance d = v c t / 2, c and the foot exact
//   resolution v c / (2 f_max) low-pass, v c / (2 span) band-pass
//   range      v c / (4 df), the times shown: reflections from beyond it fold
//              back into it
//
// The impulse is scaled so that a lone reflection rho peaks at rho, and the
// step is the impulse summed from before zero, so that it settles at rho.

#include <complex>
#include <cstddef>
#include <limits>
#include <span>
#include <string_view>
#include <vector>

#include "base/message.h"
#include "calc/impedance_sweep.h"

namespace quil {

enum class TimeDomainMode { Automatic, LowPass, BandPass };
enum class TimeDomainWindow { Kaiser, Hann, Rectangular };

// The most points transformed: the padded transform and its points take about
// 650 bytes a point.
inline constexpr std::size_t kMaxTimeDomainPoints = 200'001;

// A one-port sweep as reflection coefficients against referenceOhms.
struct ReflectionSweep {
    std::span<const double> frequencyHz;
    std::span<const std::complex<double>> reflection;
    double referenceOhms = 50;
};

// (Z - R) / (Z + R) at each point of the sweep, R its reference resistance.
std::vector<std::complex<double>> ReflectionsOf(const ImpedanceSweep& sweep);

struct TimeDomainOptions {
    TimeDomainMode mode = TimeDomainMode::Automatic;  // low-pass where the grid allows
    TimeDomainWindow window = TimeDomainWindow::Kaiser;
    double kaiserBeta = 6;  // from 0 to 100
    double velocityFactor = 1;
    // When known, the result tells whether the cable is longer than the range.
    double cableLengthMetres = std::numeric_limits<double>::quiet_NaN();
};

struct TimeDomainPoint {
    double timeSeconds = 0;     // round trip from the port
    double distanceMetres = 0;  // one way
    double distanceFeet = 0;
    double impulse = 0;        // low-pass: the real impulse response; band-pass: its magnitude
    double step = 0;           // low-pass: the step response rho; band-pass: not a number
    double impedanceOhms = 0;  // low-pass: R (1 + rho) / (1 - rho), +inf where rho >= 1;
                               // band-pass: not a number
};

// The response, or why the sweep was refused: error is empty exactly when
// transformed, and then every number but those band-pass leaves out is finite,
// except an impedance that is infinite.
struct TimeDomainResult {
    TimeDomainMode mode = TimeDomainMode::LowPass;  // the one made, never Automatic
    TimeDomainWindow window = TimeDomainWindow::Kaiser;
    double kaiserBeta = 6;
    double velocityFactor = 1;
    double referenceOhms = 50;
    double frequencyStepHz = 0;
    double resolutionMetres = 0;
    double rangeMetres = 0;
    bool cableBeyondRange = false;  // the cable's length, where known, is beyond the range
    // Low-pass: the reflection at 0 Hz that was used, measured when the sweep
    // has the point, else estimated. Band-pass: not a number.
    double dcReflection = std::numeric_limits<double>::quiet_NaN();
    bool dcEstimated = false;
    std::vector<TimeDomainPoint> points;  // in steps of time from 0, to just short of the range
    Message error;
};

// Pure, safe to call from several threads at once, and O(n log n) in the
// points for any input.
TimeDomainResult TransformToTimeDomain(const ReflectionSweep& sweep,
                                       const TimeDomainOptions& options);

// "lowpass", "bandpass"; "kaiser", "hann", "rectangular": the names quil-calc
// takes and writes.
std::string_view ModeName(TimeDomainMode mode);
std::string_view WindowName(TimeDomainWindow window);

}  // namespace quil
