// The time domain of a 10,001-point sweep, the whole transform (grid check,
// window, padding, the FFT, the DC estimate, step, distances and impedance)
// beside the FFT of the same size alone, on the same sweep in one run.

#include <benchmark/benchmark.h>
#include <fftw3.h>

#include <cmath>
#include <complex>
#include <cstring>
#include <numbers>
#include <vector>

#include "calc/time_domain.h"

namespace {

using Complex = std::complex<double>;

constexpr int kPoints = 10'001;

// 100 ft of lossless coax at velocity factor 0.66 to an open, 0.1 MHz to 1 GHz.
struct Sweep {
    std::vector<double> hz;
    std::vector<Complex> rho;
    Sweep() {
        const double roundTrip = 2 * 30.48 / (0.66 * 299'792'458.0);
        for (int k = 1; k <= kPoints; ++k) {
            hz.push_back(0.1e6 * k);
            rho.push_back(std::exp(Complex(0, -2 * std::numbers::pi * hz.back() * roundTrip)));
        }
    }
};

const Sweep& TheSweep() {
    static const Sweep sweep;
    return sweep;
}

quil::TimeDomainResult Transform() {
    const Sweep& s = TheSweep();
    return quil::TransformToTimeDomain({s.hz, s.rho, 50}, {.velocityFactor = 0.66});
}

void TimeDomainTransform(benchmark::State& state) {
    for (auto _ : state) {
        quil::TimeDomainResult r = Transform();
        benchmark::DoNotOptimize(r.points.data());
    }
}
BENCHMARK(TimeDomainTransform)->Unit(benchmark::kMicrosecond);

// The inverse real FFT the transform makes, at its size, planned once as the
// transform plans; the spectrum it destroys is put back outside the timing.
void TimeDomainFftAlone(benchmark::State& state) {
    const std::size_t size = 2 * Transform().points.size();
    const std::size_t bins = size / 2 + 1;
    const Sweep& s = TheSweep();
    fftw_complex* spectrum = fftw_alloc_complex(bins);
    double* response = fftw_alloc_real(size);
    const fftw_plan plan =
        fftw_plan_dft_c2r_1d(static_cast<int>(size), spectrum, response, FFTW_ESTIMATE);
    std::vector<Complex> original(bins);
    for (std::size_t k = 1; k <= s.rho.size(); ++k) {
        original[k] = s.rho[k - 1];
    }
    for (auto _ : state) {
        state.PauseTiming();
        std::memcpy(spectrum, original.data(), bins * sizeof(fftw_complex));
        state.ResumeTiming();
        fftw_execute(plan);
        benchmark::DoNotOptimize(response);
        benchmark::ClobberMemory();
    }
    fftw_destroy_plan(plan);
    fftw_free(response);
    fftw_free(spectrum);
}
BENCHMARK(TimeDomainFftAlone)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
