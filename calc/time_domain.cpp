#include "calc/time_domain.h"

#include <fftw3.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <mutex>
#include <numbers>
#include <string>
#include <type_traits>
#include <utility>

#include "calc/coax_sweep.h"
#include "calc/number_text.h"

namespace quil {
namespace {

// Frequencies within this many steps of their place on the grid are on it.
constexpr double kGridTolerance = 1e-6;
// Padding: the transform is at least this many times the unpadded one.
constexpr std::size_t kPadding = 8;
constexpr double kLargestBeta = 100;

TimeDomainResult Refused(Message message) {
    TimeDomainResult result;
    result.error = std::move(message);
    return result;
}

std::string PointNumber(std::size_t index) { return std::to_string(index + 1); }

Message OutOfMemory(std::size_t size) {
    return Message(
        QUIL_TEXT("TimeDomain", "there is not enough memory for a transform of %1 points"),
        std::to_string(size));
}

Message TooLargeToTransform() {
    return Message(
        QUIL_TEXT("TimeDomain", "the reflection coefficients are too large to transform"));
}

// FFTW's planner is not thread-safe; plans are made and destroyed under this.
std::mutex& PlannerMutex() {
    static std::mutex mutex;
    return mutex;
}

struct FftwFree {
    void operator()(void* p) const { fftw_free(p); }
};
template <typename T>
using FftwBuffer = std::unique_ptr<T[], FftwFree>;

class Plan {
public:
    explicit Plan(fftw_plan plan) : m_plan(plan) {}
    ~Plan() {
        const std::lock_guard lock(PlannerMutex());
        fftw_destroy_plan(m_plan);
    }
    Plan(const Plan&) = delete;
    Plan& operator=(const Plan&) = delete;

    // Any arrays from fftw_alloc_*, whose alignment is that of the ones
    // planned with; executing is thread-safe.
    void Execute(fftw_complex* in, double* out) const { fftw_execute_dft_c2r(m_plan, in, out); }
    void Execute(fftw_complex* in, fftw_complex* out) const { fftw_execute_dft(m_plan, in, out); }

private:
    fftw_plan m_plan;
};

// The last plan of each kind is kept: making one computes its trigonometric
// tables, which costs many times the transform, and a sweep is mostly
// transformed again at the same size.
template <typename Out>
std::shared_ptr<const Plan> PlanFor(std::size_t size, fftw_complex* in, Out* out) {
    struct Kept {
        std::size_t size = 0;
        std::shared_ptr<const Plan> plan;
    };
    static Kept kept;
    std::shared_ptr<const Plan> replaced;  // destroyed once the lock is released
    const std::lock_guard lock(PlannerMutex());
    if (kept.plan && kept.size == size) {
        return kept.plan;
    }
    fftw_plan plan = nullptr;
    if constexpr (std::is_same_v<Out, double>) {
        plan = fftw_plan_dft_c2r_1d(static_cast<int>(size), in, out, FFTW_ESTIMATE);
    } else {
        plan = fftw_plan_dft_1d(static_cast<int>(size), in, out, FFTW_BACKWARD, FFTW_ESTIMATE);
    }
    replaced = std::exchange(kept.plan, std::make_shared<const Plan>(plan));
    kept.size = size;
    return kept.plan;
}

// The smallest even 2^a 3^b 5^c at or above n, a size FFTW transforms fast.
std::size_t SmoothSize(std::size_t n) {
    for (std::size_t m = std::max<std::size_t>(n + (n & 1), 2);; m += 2) {
        std::size_t rest = m;
        for (const std::size_t p : {std::size_t{2}, std::size_t{3}, std::size_t{5}}) {
            while (rest % p == 0) {
                rest /= p;
            }
        }
        if (rest == 1) {
            return m;
        }
    }
}

// 1 / k^2 for the terms of I0, so that a term costs a multiplication and
// no division.
constexpr std::array<double, 160> kInverseSquares = [] {
    std::array<double, 160> inverse{};
    for (std::size_t k = 1; k < inverse.size(); ++k) {
        inverse[k] = 1.0 / static_cast<double>(k * k);
    }
    return inverse;
}();

// The terms of the power series of the modified Bessel function I0, the sum
// of ((x / 2)^2)^k / (k!)^2 over k, that reach the precision of a double at x:
// for the betas taken, up to 100, some 100. (std::cyl_bessel_i may throw.)
std::size_t BesselI0Terms(double x) {
    const double quarterSquare = x * x / 4;
    double term = 1;
    double sum = 1;
    std::size_t k = 1;
    for (; k < kInverseSquares.size() && term > sum * 1e-17; ++k) {
        term *= quarterSquare * kInverseSquares[k];
        sum += term;
    }
    return k;
}

// The window at x_i = first + i step, 1 at 0, for x within [-1, 1].
class Window {
public:
    Window(TimeDomainWindow kind, double beta) : m_kind(kind), m_beta(beta) {}

    std::vector<double> Over(std::size_t count, double first, double step) const {
        std::vector<double> w(count, 1.0);
        auto x = [first, step](std::size_t i) { return first + step * static_cast<double>(i); };
        if (m_kind == TimeDomainWindow::Hann) {
            for (std::size_t i = 0; i < count; ++i) {
                w[i] = 0.5 * (1 + std::cos(std::numbers::pi * x(i)));
            }
        } else if (m_kind == TimeDomainWindow::Kaiser) {
            // I0(beta sqrt(1 - x^2)) / I0(beta), its terms summed for all the
            // points at once, as many as the largest argument, beta, needs.
            std::vector<double> quarterSquare(count);
            std::vector<double> term(count, 1.0);
            for (std::size_t i = 0; i < count; ++i) {
                quarterSquare[i] = m_beta * m_beta * (1 - x(i) * x(i)) / 4;
            }
            const std::size_t terms = BesselI0Terms(m_beta);
            double atBeta = 1;
            double termAtBeta = 1;
            for (std::size_t k = 1; k < terms; ++k) {
                const double inverse = kInverseSquares[k];
                for (std::size_t i = 0; i < count; ++i) {
                    term[i] *= quarterSquare[i] * inverse;
                    w[i] += term[i];
                }
                termAtBeta *= m_beta * m_beta / 4 * inverse;
                atBeta += termAtBeta;
            }
            for (double& value : w) {
                value /= atBeta;
            }
        }
        return w;
    }

    // The half width of the main lobe of a response windowed over [-F, F],
    // times 2F.
    double MainLobe() const {
        switch (m_kind) {
            case TimeDomainWindow::Kaiser:
                return std::sqrt(1 + (m_beta / std::numbers::pi) * (m_beta / std::numbers::pi));
            case TimeDomainWindow::Hann:
                return 2;
            case TimeDomainWindow::Rectangular:
                break;
        }
        return 1;
    }

private:
    TimeDomainWindow m_kind;
    double m_beta;
};

struct Grid {
    double stepHz = 0;
    std::size_t firstHarmonic = 0;  // of the first point, low-pass
    Message offGrid;                // why not, when the frequencies are off the grid
};

// Equal steps of the first step from the first frequency.
Grid EqualSteps(std::span<const double> hz) {
    Grid grid;
    grid.stepHz = hz[1] - hz[0];
    const double tolerance = kGridTolerance * grid.stepHz;
    for (std::size_t i = 2; i < hz.size(); ++i) {
        if (!(std::fabs(hz[i] - (hz[0] + grid.stepHz * static_cast<double>(i))) <= tolerance)) {
            grid.offGrid = Message(QUIL_TEXT("TimeDomain",
                                             "the frequencies are not in equal steps: point %1 "
                                             "(%2) is off the steps of %3 from %4"),
                                   PointNumber(i), MegahertzText(hz[i]), MegahertzText(grid.stepHz),
                                   MegahertzText(hz[0]));
            return grid;
        }
    }
    return grid;
}

// Whole multiples of the first step, from 0 Hz or from the step itself.
Grid Harmonics(std::span<const double> hz) {
    Grid grid;
    grid.stepHz = hz[1] - hz[0];
    const double tolerance = kGridTolerance * grid.stepHz;
    grid.firstHarmonic = std::fabs(hz[0]) <= tolerance ? 0 : 1;
    for (std::size_t i = 0; i < hz.size(); ++i) {
        const double harmonic = static_cast<double>(grid.firstHarmonic + i);
        if (!(std::fabs(hz[i] - grid.stepHz * harmonic) <= tolerance)) {
            grid.offGrid =
                Message(QUIL_TEXT("TimeDomain",
                                  "low-pass needs the frequencies k df, k = 1, 2, ... "
                                  "(a point at 0 Hz may come first), df being %1: "
                                  "point %2 (%3) is off that grid"),
                        MegahertzText(grid.stepHz), PointNumber(i), MegahertzText(hz[i]));
            return grid;
        }
    }
    return grid;
}

Message CheckSweep(const ReflectionSweep& sweep, const TimeDomainOptions& options) {
    const auto hz = sweep.frequencyHz;
    const auto rho = sweep.reflection;
    if (hz.size() != rho.size()) {
        return Message(QUIL_TEXT("TimeDomain",
                                 "the sweep holds %1 frequencies but %2 reflection coefficients"),
                       std::to_string(hz.size()), std::to_string(rho.size()));
    }
    if (hz.size() < 2) {
        return Message(
            hz.size() == 1
                ? QUIL_TEXT("TimeDomain", "the sweep has %1 point; at least 2 are needed")
                : QUIL_TEXT("TimeDomain", "the sweep has %1 points; at least 2 are needed"),
            std::to_string(hz.size()));
    }
    if (hz.size() > kMaxTimeDomainPoints) {
        return Message(
            QUIL_TEXT("TimeDomain", "the sweep has %1 points; at most %2 are transformed"),
            std::to_string(hz.size()), std::to_string(kMaxTimeDomainPoints));
    }
    for (std::size_t i = 0; i < hz.size(); ++i) {
        if (!std::isfinite(hz[i]) || hz[i] < 0) {
            return Message(QUIL_TEXT("TimeDomain",
                                     "the frequency of point %1 is %2 Hz; frequencies must be "
                                     "finite and not negative"),
                           PointNumber(i), FormatShortestNumber(hz[i]));
        }
        if (i > 0 && !(hz[i] > hz[i - 1])) {
            return Message(
                QUIL_TEXT("TimeDomain", "the frequencies must increase: point %1 (%2) follows %3"),
                PointNumber(i), MegahertzText(hz[i]), MegahertzText(hz[i - 1]));
        }
        if (!std::isfinite(rho[i].real()) || !std::isfinite(rho[i].imag())) {
            return Message(QUIL_TEXT("TimeDomain",
                                     "the reflection coefficient at point %1 (%2) is not finite"),
                           PointNumber(i), MegahertzText(hz[i]));
        }
    }
    if (!std::isfinite(sweep.referenceOhms) || !(sweep.referenceOhms > 0)) {
        return Message(
            QUIL_TEXT("TimeDomain",
                      "the reference resistance is %1 ohms; it must be a positive number"),
            FormatShortestNumber(sweep.referenceOhms));
    }
    if (!std::isfinite(options.velocityFactor) || !(options.velocityFactor > 0)) {
        return Message(
            QUIL_TEXT("TimeDomain", "the velocity factor is %1; it must be a positive number"),
            FormatShortestNumber(options.velocityFactor));
    }
    if (options.window == TimeDomainWindow::Kaiser &&
        !(options.kaiserBeta >= 0 && options.kaiserBeta <= kLargestBeta)) {
        return Message(QUIL_TEXT("TimeDomain",
                                 "the Kaiser-Bessel window's beta is %1; it must be from 0 to 100"),
                       FormatShortestNumber(options.kaiserBeta));
    }
    return {};
}

// The time and distances of the samples, n steps of the transform from zero.
class Samples {
public:
    Samples(std::size_t size, double stepHz, double metresPerSecond)
        : m_seconds(1 / (static_cast<double>(size) * stepHz)),
          m_metres(m_seconds * metresPerSecond),
          m_feet(m_metres / kMetresPerFootExact) {}

    TimeDomainPoint At(std::size_t n) const {
        const double steps = static_cast<double>(n);
        TimeDomainPoint p;
        p.timeSeconds = steps * m_seconds;
        p.distanceMetres = steps * m_metres;
        p.distanceFeet = steps * m_feet;
        return p;
    }

private:
    double m_seconds;
    double m_metres;
    double m_feet;
};

// The real response of the reflections at k df, their mirror images at -k df
// and the DC value, sampled at t = n / (M df).
void LowPass(const ReflectionSweep& sweep, const Grid& grid, const Window& window,
             double metresPerSecond, TimeDomainResult& r) {
    const std::size_t points = sweep.frequencyHz.size();
    const std::size_t harmonics = grid.firstHarmonic + points - 1;  // N
    const std::size_t size = SmoothSize(2 * kPadding * (harmonics + 1));

    FftwBuffer<fftw_complex> spectrum(fftw_alloc_complex(size / 2 + 1));
    FftwBuffer<double> response(fftw_alloc_real(size));
    if (!spectrum || !response) {
        r = Refused(OutOfMemory(size));
        return;
    }
    const std::shared_ptr<const Plan> plan = PlanFor(size, spectrum.get(), response.get());

    // The window spans -(N + 1) df to (N + 1) df, so that its last point counts.
    const double span = static_cast<double>(harmonics + 1);
    double weights = 1;  // the window summed over -N ... N, the height of a lone reflection
    const std::vector<double> windowAt =
        window.Over(points, static_cast<double>(grid.firstHarmonic) / span, 1 / span);
    std::fill_n(&spectrum[0][0], 2 * (size / 2 + 1), 0.0);
    for (std::size_t i = 0; i < points; ++i) {
        const std::size_t k = grid.firstHarmonic + i;
        const double w = windowAt[i];
        if (k > 0) {
            spectrum[k][0] = w * sweep.reflection[i].real();
            spectrum[k][1] = w * sweep.reflection[i].imag();
            weights += 2 * w;
        }
    }
    plan->Execute(spectrum.get(), response.get());

    // The guard before zero, where the port's own reflection still reaches,
    // is the main lobe twice over, and at most a quarter of the period.
    const std::size_t guard = std::min(
        static_cast<std::size_t>(std::ceil(window.MainLobe() * static_cast<double>(size) / span)),
        size / 4);
    double dc = 0;
    if (grid.firstHarmonic == 0) {
        dc = sweep.reflection[0].real();
    } else {
        // The DC value adds itself to every sample: the one that makes the
        // mean before zero vanish.
        double sum = 0;
        for (std::size_t n = size / 2; n < size - guard; ++n) {
            sum += response[n];
        }
        dc = -sum / static_cast<double>(size - guard - size / 2);
        r.dcEstimated = true;
    }
    r.dcReflection = dc;

    const double perSample = 1 / static_cast<double>(size);
    double step = 0;
    for (std::size_t n = size - guard; n < size; ++n) {
        step += (response[n] + dc) * perSample;
    }
    const Samples samples(size, grid.stepHz, metresPerSecond);
    const double ohms = sweep.referenceOhms;
    const double perWeight = 1 / weights;
    r.points.reserve(size / 2);
    for (std::size_t n = 0; n < size / 2; ++n) {
        const double y = response[n] + dc;
        step += y * perSample;
        TimeDomainPoint& p = r.points.emplace_back(samples.At(n));
        p.impulse = y * perWeight;
        p.step = step;
        p.impedanceOhms =
            step < 1 ? ohms * (1 + step) / (1 - step) : std::numeric_limits<double>::infinity();
    }
    // A sample that is not finite leaves the running sum so for good.
    if (!std::isfinite(step)) {
        r = Refused(TooLargeToTransform());
    }
}

// The complex response of the reflections alone, sampled at t = n / (M df).
void BandPass(const ReflectionSweep& sweep, const Grid& grid, const Window& window,
              double metresPerSecond, TimeDomainResult& r) {
    const std::size_t points = sweep.frequencyHz.size();
    const std::size_t size = SmoothSize(kPadding * points);

    FftwBuffer<fftw_complex> spectrum(fftw_alloc_complex(size));
    FftwBuffer<fftw_complex> response(fftw_alloc_complex(size));
    if (!spectrum || !response) {
        r = Refused(OutOfMemory(size));
        return;
    }
    const std::shared_ptr<const Plan> plan = PlanFor(size, spectrum.get(), response.get());

    const double half = static_cast<double>(points - 1) / 2;
    const double span = static_cast<double>(points + 1) / 2;
    double weights = 0;
    const std::vector<double> windowAt = window.Over(points, -half / span, 1 / span);
    std::fill_n(&spectrum[0][0], 2 * size, 0.0);
    for (std::size_t i = 0; i < points; ++i) {
        const double w = windowAt[i];
        spectrum[i][0] = w * sweep.reflection[i].real();
        spectrum[i][1] = w * sweep.reflection[i].imag();
        weights += w;
    }
    plan->Execute(spectrum.get(), response.get());

    const Samples samples(size, grid.stepHz, metresPerSecond);
    const double nan = std::numeric_limits<double>::quiet_NaN();
    double sum = 0;
    const double perWeight = 1 / weights;
    r.points.reserve(size / 2);
    for (std::size_t n = 0; n < size / 2; ++n) {
        TimeDomainPoint& p = r.points.emplace_back(samples.At(n));
        p.impulse = std::hypot(response[n][0], response[n][1]) * perWeight;
        p.step = nan;
        p.impedanceOhms = nan;
        sum += p.impulse;
    }
    if (!std::isfinite(sum)) {
        r = Refused(TooLargeToTransform());
    }
}

}  // namespace

std::vector<std::complex<double>> ReflectionsOf(const ImpedanceSweep& sweep) {
    std::vector<std::complex<double>> rho;
    rho.reserve(sweep.impedance.size());
    const double r = sweep.referenceOhms;
    for (const Impedance& z : sweep.impedance) {
        rho.push_back((z - r) / (z + r));
    }
    return rho;
}

TimeDomainResult TransformToTimeDomain(const ReflectionSweep& sweep,
                                       const TimeDomainOptions& options) {
    if (Message refusal = CheckSweep(sweep, options); !refusal.empty()) {
        return Refused(std::move(refusal));
    }
    const auto hz = sweep.frequencyHz;
    Grid grid;
    TimeDomainMode mode = options.mode;
    if (mode != TimeDomainMode::BandPass) {
        grid = Harmonics(hz);
        if (!grid.offGrid.empty()) {
            if (mode == TimeDomainMode::LowPass) {
                return Refused(std::move(grid.offGrid));
            }
            mode = TimeDomainMode::BandPass;
        } else {
            mode = TimeDomainMode::LowPass;
        }
    }
    if (mode == TimeDomainMode::BandPass) {
        grid = EqualSteps(hz);
        if (!grid.offGrid.empty()) {
            return Refused(std::move(grid.offGrid));
        }
    }

    TimeDomainResult r;
    r.mode = mode;
    r.window = options.window;
    r.kaiserBeta = options.kaiserBeta;
    r.velocityFactor = options.velocityFactor;
    r.referenceOhms = sweep.referenceOhms;
    r.frequencyStepHz = grid.stepHz;
    const double metresPerSecond = options.velocityFactor * kSpeedOfLight / 2;
    const double resolvedHz = mode == TimeDomainMode::LowPass ? hz.back() : hz.back() - hz.front();
    r.resolutionMetres = metresPerSecond / resolvedHz;
    r.rangeMetres = metresPerSecond / (2 * grid.stepHz);
    // Every distance, in feet too, is finite when twice the range is, and
    // keeps a double's full precision when a 2^32nd of it does.
    if (!std::isnormal(r.rangeMetres * 0x1p-32) ||
        !std::isfinite(2 * r.rangeMetres / kMetresPerFootExact) ||
        !std::isfinite(1 / grid.stepHz)) {
        return Refused(Message(QUIL_TEXT("TimeDomain",
                                         "a frequency step of %1 at a velocity factor of %2 gives "
                                         "times or distances beyond the range of numbers"),
                               MegahertzText(grid.stepHz),
                               FormatShortestNumber(options.velocityFactor)));
    }
    r.cableBeyondRange = options.cableLengthMetres > r.rangeMetres;

    const Window window(options.window, options.kaiserBeta);
    if (mode == TimeDomainMode::LowPass) {
        LowPass(sweep, grid, window, metresPerSecond, r);
    } else {
        BandPass(sweep, grid, window, metresPerSecond, r);
    }
    return r;
}

std::string_view ModeName(TimeDomainMode mode) {
    switch (mode) {
        case TimeDomainMode::LowPass:
            return "lowpass";
        case TimeDomainMode::BandPass:
            return "bandpass";
        case TimeDomainMode::Automatic:
            break;
    }
    return "automatic";
}

std::string_view WindowName(TimeDomainWindow window) {
    switch (window) {
        case TimeDomainWindow::Kaiser:
            return "kaiser";
        case TimeDomainWindow::Hann:
            return "hann";
        case TimeDomainWindow::Rectangular:
            break;
    }
    return "rectangular";
}

}  // namespace quil
