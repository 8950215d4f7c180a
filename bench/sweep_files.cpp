// sweep_files POINTS START_HZ STEP_HZ PREFIX: writes PREFIX-short.s1p and
// PREFIX-open.s1p, the one-port sweeps of 100 ft of 50-ohm coax (velocity
// factor 0.66, skin-effect and dielectric loss) with its far end
// short-circuited and open, as a network analyser saves them: S-parameters
// against 50 ohms, real and imaginary parts, frequencies in Hz. bench/sweep
// makes its large inputs with it; the pair in docs/examples/ is
// "sweep_files 9 144e6 0.5e6 docs/examples/coax-100ft".

#include <charconv>
#include <cmath>
#include <complex>
#include <cstdio>
#include <cstdlib>
#include <numbers>
#include <string>

namespace {

using Complex = std::complex<double>;

constexpr double kSpeedOfLight = 299'792'458.0;
constexpr double kZo = 50;
constexpr double kVelocityFactor = 0.66;
constexpr double kLengthMetres = 30.48;
constexpr double kSkinOhmsPerMetreAt1Mhz = 0.155;
constexpr double kLossTangent = 2e-4;
constexpr double kReference = 50;

// Input impedances from the telegrapher's equations, Zo tanh(gamma l) and Zo coth(gamma l).
void InputImpedances(double hz, Complex& shorted, Complex& open) {
    const double omega = 2 * std::numbers::pi * hz;
    const double inductance = kZo / (kVelocityFactor * kSpeedOfLight);
    const double capacitance = 1 / (kZo * kVelocityFactor * kSpeedOfLight);
    const Complex series(kSkinOhmsPerMetreAt1Mhz * std::sqrt(hz / 1e6), omega * inductance);
    const Complex shunt(omega * capacitance * kLossTangent, omega * capacitance);
    const Complex zo = std::sqrt(series / shunt);
    const Complex t = std::tanh(std::sqrt(series * shunt) * kLengthMetres);
    shorted = zo * t;
    open = zo / t;
}

Complex Reflection(Complex z) { return (z - kReference) / (z + kReference); }

// The shortest text that reads back; frequencies without an exponent.
void Put(std::string& line, double value, std::chars_format format = std::chars_format::general) {
    char text[400];
    const auto written = std::to_chars(text, text + sizeof text, value, format);
    line.append(text, written.ptr);
}

std::FILE* Open(const std::string& path, const char* termination) {
    std::FILE* file = std::fopen(path.c_str(), "w");
    if (!file) {
        std::perror(path.c_str());
        std::exit(1);
    }
    std::fprintf(file,
                 "! 100 ft of 50-ohm coax, velocity factor 0.66, far end %s\n"
                 "# Hz S RI R 50\n",
                 termination);
    return file;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 5) {
        std::fprintf(stderr, "usage: sweep_files POINTS START_HZ STEP_HZ PREFIX\n");
        return 2;
    }
    const long points = std::strtol(argv[1], nullptr, 10);
    const double start = std::strtod(argv[2], nullptr);
    const double step = std::strtod(argv[3], nullptr);
    const std::string prefix = argv[4];
    std::FILE* shortFile = Open(prefix + "-short.s1p", "short-circuited");
    std::FILE* openFile = Open(prefix + "-open.s1p", "open");
    std::string shortLine;
    std::string openLine;
    for (long i = 0; i < points; ++i) {
        const double hz = start + step * static_cast<double>(i);
        Complex shorted;
        Complex open;
        InputImpedances(hz, shorted, open);
        for (auto [line, z] : {std::pair{&shortLine, shorted}, std::pair{&openLine, open}}) {
            const Complex s = Reflection(z);
            line->clear();
            Put(*line, hz, std::chars_format::fixed);
            *line += ' ';
            Put(*line, s.real());
            *line += ' ';
            Put(*line, s.imag());
            *line += '\n';
        }
        std::fputs(shortLine.c_str(), shortFile);
        std::fputs(openLine.c_str(), openFile);
    }
    const bool written = std::fclose(shortFile) == 0 && std::fclose(openFile) == 0;
    if (!written) {
        std::perror(prefix.c_str());
        return 1;
    }
    return 0;
}
