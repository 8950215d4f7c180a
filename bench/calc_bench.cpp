// Timings of the impedance calculations. A full load solve with its nineteen
// texts is set beside the same arithmetic with no texts, and beside the same
// arithmetic formatted with snprintf, on the same random readings in one run.

#include <benchmark/benchmark.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <random>
#include <string>
#include <vector>

#include "calc/bridge_solver.h"
#include "calc/coax_line.h"
#include "calc/impedance.h"

namespace {

using quil::BridgeReadings;
using quil::Impedance;

// Readings within the measurement form's ranges.
const std::vector<BridgeReadings>& RandomReadings() {
    static const std::vector<BridgeReadings> readings = [] {
        std::mt19937_64 random(42);
        std::uniform_real_distribution<double> resistance(0, 1000);
        std::uniform_real_distribution<double> dial(0, 5000);
        std::uniform_real_distribution<double> offset(0, 500);
        std::uniform_real_distribution<double> frequency(0.4, 60);
        std::vector<BridgeReadings> all(1024);
        for (auto& r : all) {
            r = {resistance(random), dial(random),     resistance(random), dial(random),
                 resistance(random), dial(random),     offset(random),     offset(random),
                 offset(random),     frequency(random)};
        }
        return all;
    }();
    return readings;
}

// Cycles through a pool of inputs; cheaper than a remainder, which would be a
// division per iteration.
template <typename T>
const T& Next(const std::vector<T>& pool, std::size_t& i) {
    const T& item = pool[i];
    i = i + 1 == pool.size() ? 0 : i + 1;
    return item;
}

// Every number the solve shows, none of its texts: the solver's formulas,
// followed by the magnitude and angle of each impedance.
struct LoadNumbers {
    std::array<double, 3> corrected;
    std::array<Impedance, 4> z;
    std::array<double, 4> magnitude;
    std::array<double, 4> angle;
};

Impedance Branch(const Impedance& own, const Impedance& next, const Impedance& other) {
    return (2.0 * own) / ((1.0 + own / next) - own / other);
}

LoadNumbers SolveArithmetic(const BridgeReadings& r) {
    LoadNumbers n;
    n.corrected[0] = (r.dialReactance1 - r.dialOffset1) / r.frequencyMhz;
    n.corrected[1] = (r.dialReactance2 - r.dialOffset2) / r.frequencyMhz;
    n.corrected[2] = (r.dialReactance3 - r.dialOffset3) / r.frequencyMhz;
    const Impedance z1(r.resistance1, n.corrected[0]);
    const Impedance z2(r.resistance2, n.corrected[1]);
    const Impedance z3(r.resistance3, n.corrected[2]);
    n.z[0] = Branch(z1, z2, z3);
    n.z[1] = Branch(z2, z3, z1);
    n.z[2] = Branch(z3, z1, z2);
    n.z[3] = (n.z[0] * (n.z[1] + n.z[2])) / ((n.z[0] + n.z[1]) + n.z[2]);
    for (std::size_t i = 0; i < 4; ++i) {
        n.magnitude[i] = std::abs(n.z[i]);
        n.angle[i] = quil::AngleDegrees(n.z[i]);
    }
    return n;
}

std::string Printf(double value) {
    char buffer[320];
    const int length = std::snprintf(buffer, sizeof buffer, "%6.2f", value);
    return std::string(buffer, static_cast<std::size_t>(length));
}

std::array<std::string, 19> SolveWithPrintf(const BridgeReadings& r) {
    const LoadNumbers n = SolveArithmetic(r);
    std::array<std::string, 19> texts;
    std::size_t t = 0;
    for (const double c : n.corrected) {
        texts[t++] = Printf(c);
    }
    for (std::size_t i = 0; i < 4; ++i) {
        texts[t++] = Printf(n.z[i].real());
        texts[t++] = Printf(n.z[i].imag());
        texts[t++] = Printf(n.magnitude[i]);
        texts[t++] = Printf(n.angle[i]);
    }
    return texts;
}

// The comparison means something only if the arithmetic here is the solver's.
bool ArithmeticMatchesSolver() {
    for (const auto& r : RandomReadings()) {
        const LoadNumbers n = SolveArithmetic(r);
        const quil::LoadSolution s = quil::SolveThreeTerminalLoad(r);
        const bool same =
            n.corrected[0] == s.correctedReactance1 && n.corrected[1] == s.correctedReactance2 &&
            n.corrected[2] == s.correctedReactance3 && n.z[0] == s.zab && n.z[1] == s.zbc &&
            n.z[2] == s.zac && n.z[3] == s.znet && SolveWithPrintf(r)[18] == s.znetText.angle;
        if (!same) {
            return false;
        }
    }
    return true;
}

void LoadSolveWithTexts(benchmark::State& state) {
    const auto& readings = RandomReadings();
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(quil::SolveThreeTerminalLoad(Next(readings, i)));
    }
}
BENCHMARK(LoadSolveWithTexts);

void LoadArithmeticOnly(benchmark::State& state) {
    const auto& readings = RandomReadings();
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(SolveArithmetic(Next(readings, i)));
    }
}
BENCHMARK(LoadArithmeticOnly);

void LoadSolveWithSnprintf(benchmark::State& state) {
    const auto& readings = RandomReadings();
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(SolveWithPrintf(Next(readings, i)));
    }
}
BENCHMARK(LoadSolveWithSnprintf);

// Values as the solver shows them: a mixture of its results.
const std::vector<double>& ResultValues() {
    static const std::vector<double> values = [] {
        std::vector<double> all;
        for (const auto& r : RandomReadings()) {
            const LoadNumbers n = SolveArithmetic(r);
            all.insert(all.end(), n.corrected.begin(), n.corrected.end());
            for (std::size_t i = 0; i < 4; ++i) {
                all.insert(all.end(), {n.z[i].real(), n.z[i].imag(), n.magnitude[i], n.angle[i]});
            }
        }
        return all;
    }();
    return values;
}

void FormatResultText(benchmark::State& state) {
    const auto& values = ResultValues();
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(quil::FormatResult(Next(values, i)));
    }
}
BENCHMARK(FormatResultText);

void SnprintfText(benchmark::State& state) {
    const auto& values = ResultValues();
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(Printf(Next(values, i)));
    }
}
BENCHMARK(SnprintfText);

void Coax(benchmark::State& state, quil::CoaxReadings readings) {
    for (auto _ : state) {
        benchmark::DoNotOptimize(readings);
        benchmark::DoNotOptimize(quil::CharacteriseCoax(readings));
    }
}
// The dialog's initial readings: one half turn.
BENCHMARK_CAPTURE(Coax, InitialReadings, quil::CoaxReadings{});
// The most half turns still added one by one (K near 1.18e7 degrees).
BENCHMARK_CAPTURE(Coax, LongestStepwiseSearch, quil::CoaxReadings{4.8, -11.2, 85, 179, 5.35e5, 60})
    ->Unit(benchmark::kMicrosecond);
// Counted directly: K near 1e18 degrees.
BENCHMARK_CAPTURE(Coax, HugeK, quil::CoaxReadings{4.8, -11.2, 85, 179, 1e18, 2.7});
// K overflows to infinity.
BENCHMARK_CAPTURE(Coax, InfiniteK, quil::CoaxReadings{4.8, -11.2, 85, 179, 1e308, 1e308});

}  // namespace

int main(int argc, char** argv) {
    if (!ArithmeticMatchesSolver()) {
        std::cerr << "calc_bench: the arithmetic-only baseline differs from the solver\n";
        return EXIT_FAILURE;
    }
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return EXIT_FAILURE;
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return EXIT_SUCCESS;
}
