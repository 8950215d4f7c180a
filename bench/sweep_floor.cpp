// sweep_floor SHORT OPEN LENGTH_METRES: the yardstick for quil-calc
// coax-sweep --csv, the least a program converting the same files must do.
// It reads both files whole, takes each data line's three numbers with
// std::from_chars (files as sweep_files writes them: S-parameters against 50
// ohms, real and imaginary parts, frequencies in Hz, and nothing else to
// check), does the per-point arithmetic (Zo, rho, loss, theta, the half turns
// followed from point to point) and writes the eight numbers of each row with
// std::to_chars into one buffer. bench/sweep times the two side by side and
// checks that they print the same bytes.

#include <charconv>
#include <cmath>
#include <complex>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "calc/impedance.h"

namespace {

using quil::Impedance;

constexpr double kReference = 50;
constexpr double kReflectionUncertainty = 0.01;
constexpr double kDegreesPerHertzMetre = 360.0 / 299'792'458.0;

struct Point {
    double hz;
    Impedance z;
};

std::vector<Point> Read(const char* path) {
    std::FILE* file = std::fopen(path, "rb");
    if (!file) {
        std::perror(path);
        std::exit(1);
    }
    std::string text;
    char block[1 << 16];
    for (std::size_t got; (got = std::fread(block, 1, sizeof block, file)) > 0;) {
        text.append(block, got);
    }
    std::fclose(file);
    std::vector<Point> points;
    points.reserve(text.size() / 40);
    const char* p = text.data();
    const char* const end = p + text.size();
    while (p < end) {
        if (*p == '!' || *p == '#') {
            while (p < end && *p != '\n') ++p;
            ++p;
            continue;
        }
        double n[3];
        for (double& value : n) {
            p = std::from_chars(p, end, value).ptr + 1;
        }
        const Impedance s(n[1], n[2]);
        points.push_back({n[0], kReference * (1.0 + s) / (1.0 - s)});
    }
    return points;
}

char* Put(char* out, double value) { return std::to_chars(out, out + 32, value).ptr; }

}  // namespace

int main(int argc, char** argv) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: sweep_floor SHORT OPEN LENGTH_METRES\n");
        return 2;
    }
    const std::vector<Point> shorted = Read(argv[1]);
    const std::vector<Point> open = Read(argv[2]);
    const double lengthMetres = std::strtod(argv[3], nullptr);
    const double degreesPerHertz = lengthMetres * kDegreesPerHertzMetre;

    // Written out a block at a time, as quil-calc does.
    static char buffer[1 << 16];
    char* const spill = buffer + sizeof buffer - 11 * 32;
    char* out = buffer;
    auto flush = [&out] {
        std::fwrite(buffer, 1, static_cast<std::size_t>(out - buffer), stdout);
        out = buffer;
    };
    static const char kHeader[] =
        "frequency_mhz,zo_real,zo_imag,zo_magnitude,zo_angle_deg,velocity_factor,loss_db,"
        "half_turns,loss_db_per_100ft,loss_db_per_100m,zo_uncertainty_ohms\n";
    out = std::copy(kHeader, kHeader + sizeof kHeader - 1, out);
    std::int64_t halfTurns = 0;
    double previous = 0;
    for (std::size_t i = 0; i < shorted.size() && i < open.size(); ++i) {
        const Impedance zsc = shorted[i].z;
        const Impedance zoc = open[i].z;
        const Impedance zo = std::sqrt(zsc * zoc);
        const Impedance rho = (zsc - zo) / (zsc + zo);
        const double loss = 10.0 * std::log10(1.0 / std::abs(rho));
        const double theta = (180.0 - quil::AngleDegrees(rho)) * 0.5;
        if (i > 0) {
            const double change = theta - previous;
            halfTurns += change <= -90 ? 1 : change > 90 ? -1 : 0;
        }
        previous = theta;
        const double electrical = theta + 180.0 * static_cast<double>(halfTurns);
        const double hz = shorted[i].hz;
        out = Put(out, hz / 1e6);
        *out++ = ',';
        out = Put(out, zo.real());
        *out++ = ',';
        out = Put(out, zo.imag());
        *out++ = ',';
        out = Put(out, std::abs(zo));
        *out++ = ',';
        out = Put(out, quil::AngleDegrees(zo));
        *out++ = ',';
        out = Put(out, hz * degreesPerHertz / electrical);
        *out++ = ',';
        out = Put(out, loss);
        *out++ = ',';
        out = std::to_chars(out, out + 32, halfTurns).ptr;
        *out++ = ',';
        out = Put(out, loss * 30.48 / lengthMetres);
        *out++ = ',';
        out = Put(out, loss * 100.0 / lengthMetres);
        *out++ = ',';
        const Impedance gsc = (zsc - kReference) / (zsc + kReference);
        const Impedance goc = (zoc - kReference) / (zoc + kReference);
        out = Put(out, std::abs(zo) * kReflectionUncertainty *
                           (1.0 / std::abs(1.0 - gsc * gsc) + 1.0 / std::abs(1.0 - goc * goc)));
        *out++ = '\n';
        if (out > spill) {
            flush();
        }
    }
    flush();
    return std::fflush(stdout) == 0 && !std::ferror(stdout) ? 0 : 1;
}
