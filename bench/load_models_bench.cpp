// The circuit models of a load sweep beside what they follow: reading three
// Touchstone files of 10 001 points and solving the load at each point, then
// fitting the models of the three branches and the net impedance to those
// points, in one run. The branches are a resistor with series inductance, a
// capacitor with its loss and a resistor with parallel capacitance, from 1 to
// 30 MHz, the reflections with noise of 1e-3 so that the nonlinear fits have
// work to do.

#include <benchmark/benchmark.h>

#include <unistd.h>

#include <charconv>
#include <complex>
#include <cstdio>
#include <cstdlib>
#include <numbers>
#include <random>
#include <string>
#include <vector>

#include "calc/branch_models.h"
#include "calc/load_sweep.h"
#include "touchstone/touchstone.h"

namespace {

using quil::Impedance;

constexpr int kPoints = 10001;

Impedance Parallel(Impedance p, Impedance q) { return p * q / (p + q); }

// The three files, written once into the temporary folder and removed at exit.
class Files {
public:
    Files() {
        const char* folder = std::getenv("TMPDIR");
        const std::string base = std::string(folder ? folder : "/tmp") + "/quil_load_models_" +
                                 std::to_string(getpid());
        std::string text[3];
        for (std::string& t : text) {
            t = "# Hz S RI R 50\n";
        }
        std::mt19937_64 random(7);
        std::uniform_real_distribution<double> noise(-1e-3, 1e-3);
        for (int i = 0; i < kPoints; ++i) {
            const double hz = 1e6 + 2.9e3 * i;
            const double w = 2 * std::numbers::pi * hz;
            const Impedance zab(10, w * 1e-6);
            const Impedance zbc(50, -1 / (w * 100e-12));
            const Impedance zac = Parallel(1e3, Impedance(0, -1 / (w * 20e-12)));
            const Impedance z[] = {Parallel(zab, zac), Parallel(zab, zbc), Parallel(zac, zbc)};
            for (int k = 0; k < 3; ++k) {
                const Impedance s =
                    (z[k] - 50.0) / (z[k] + 50.0) + Impedance(noise(random), noise(random));
                for (const double value : {hz, s.real(), s.imag()}) {
                    char number[32];
                    const auto end = std::to_chars(number, number + sizeof number, value).ptr;
                    text[k].append(number, end);
                    text[k] += value == s.imag() ? '\n' : ' ';
                }
            }
        }
        for (int k = 0; k < 3; ++k) {
            m_paths[k] = base + "_z" + std::to_string(k + 1) + ".s1p";
            std::FILE* file = std::fopen(m_paths[k].c_str(), "wb");
            if (!file || std::fwrite(text[k].data(), 1, text[k].size(), file) != text[k].size() ||
                std::fclose(file) != 0) {
                std::perror(m_paths[k].c_str());
                std::exit(1);
            }
        }
    }
    ~Files() {
        for (const std::string& path : m_paths) {
            std::remove(path.c_str());
        }
    }
    const std::string& Path(int k) const { return m_paths[k]; }

private:
    std::string m_paths[3];
};

const Files& TheFiles() {
    static const Files files;
    return files;
}

quil::LoadSweepResult ReadAndSolve() {
    quil::TouchstoneResult read[3];
    for (int k = 0; k < 3; ++k) {
        read[k] = quil::ReadTouchstoneFile(TheFiles().Path(k));
        if (!read[k].error.empty()) {
            std::fprintf(stderr, "%s\n", read[k].error.English().c_str());
            std::exit(1);
        }
    }
    return quil::SolveLoadSweep(quil::ViewOf(read[0].sweep), quil::ViewOf(read[1].sweep),
                                quil::ViewOf(read[2].sweep));
}

void ReadAndSolveLoadSweep(benchmark::State& state) {
    for (auto _ : state) {
        benchmark::DoNotOptimize(ReadAndSolve());
    }
}
BENCHMARK(ReadAndSolveLoadSweep)->Unit(benchmark::kMillisecond);

void FitLoadModels(benchmark::State& state) {
    const quil::LoadSweepResult solved = ReadAndSolve();
    if (solved.points.size() != kPoints) {
        state.SkipWithError("the load sweep was not solved");
        return;
    }
    for (auto _ : state) {
        benchmark::DoNotOptimize(quil::FitLoadModels(solved.points));
    }
}
BENCHMARK(FitLoadModels)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
