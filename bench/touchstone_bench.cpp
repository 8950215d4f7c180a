// The Touchstone reader alone beside its floor, on the same text in one run:
// a 200 001-point one-port file as an analyser saves it (frequencies in Hz,
// S against 50 ohms, real and imaginary parts, each the shortest text that
// reads back), already in memory. The floor is the least any reader of it
// must do: each line's three numbers taken with std::from_chars, S turned
// into an impedance and both kept, with nothing checked. bench/run prints
// the ratio of the two medians.

#include <benchmark/benchmark.h>

#include <charconv>
#include <cmath>
#include <complex>
#include <cstddef>
#include <string>
#include <vector>

#include "calc/impedance.h"
#include "touchstone/touchstone.h"

namespace {

using quil::Impedance;

constexpr int kPoints = 200'001;

void Put(std::string& text, double value, std::chars_format format = std::chars_format::general) {
    char buffer[64];
    const auto written = std::to_chars(buffer, buffer + sizeof buffer, value, format);
    text.append(buffer, written.ptr);
}

// A lossy line's reflection turning with frequency, 1 MHz to 201 MHz in 1 kHz steps.
const std::string& File() {
    static const std::string text = [] {
        std::string t = "! a one-port sweep\n# Hz S RI R 50\n";
        for (int i = 0; i < kPoints; ++i) {
            const double hz = 1e6 + 1e3 * i;
            const std::complex<double> s = std::polar(0.9 - 1e-9 * hz, -9.67e-7 * hz);
            Put(t, hz, std::chars_format::fixed);
            t += ' ';
            Put(t, s.real());
            t += ' ';
            Put(t, s.imag());
            t += '\n';
        }
        return t;
    }();
    return text;
}

void TouchstoneRead(benchmark::State& state) {
    const std::string& text = File();
    const std::string name = "bench.s1p";
    for (auto _ : state) {
        const quil::TouchstoneResult read = quil::ParseTouchstone(text, name);
        if (read.sweep.frequencyHz.size() != kPoints) state.SkipWithError("not read");
        benchmark::DoNotOptimize(read.sweep.impedance.data());
    }
}
BENCHMARK(TouchstoneRead)->Unit(benchmark::kMillisecond);

void TouchstoneFloor(benchmark::State& state) {
    const std::string& text = File();
    for (auto _ : state) {
        std::vector<double> frequencyHz;
        std::vector<Impedance> impedance;
        frequencyHz.reserve(kPoints);
        impedance.reserve(kPoints);
        const char* p = text.data();
        const char* const end = p + text.size();
        while (p < end) {
            if (*p == '!' || *p == '#') {
                while (p < end && *p != '\n') ++p;
                ++p;
                continue;
            }
            double n[3];
            for (double& value : n) p = std::from_chars(p, end, value).ptr + 1;
            const Impedance s(n[1], n[2]);
            frequencyHz.push_back(n[0]);
            impedance.push_back(50.0 * (1.0 + s) / (1.0 - s));
        }
        if (frequencyHz.size() != kPoints) state.SkipWithError("not read");
        benchmark::DoNotOptimize(impedance.data());
    }
}
BENCHMARK(TouchstoneFloor)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
