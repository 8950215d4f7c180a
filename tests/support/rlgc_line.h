#pragma once
// A transmission line made in a test, whose characteristic impedance,
// velocity factor and loss vary with frequency as a real cable's do: per metre
// a series resistance r0 + r1 sqrt(f / 1 MHz) (the second term skin effect),
// an inductance, a shunt conductance g0 + g1 f (dielectric loss) and a
// capacitance; the skin resistance may come with an equal reactance, as in a
// real conductor, R (1 + j). Its input impedances with the far end short-circuited and open
// come from the telegrapher's equations, Zo tanh(gamma l) and Zo coth(gamma l),
// so a characterisation of them can be checked against what made them.

#include <cmath>
#include <complex>
#include <numbers>

namespace quil::test {

inline constexpr double kSpeedOfLight = 299'792'458.0;  // m/s

struct RlgcLine {
    double r0 = 0;           // ohms per metre
    double r1 = 0;           // ohms per metre at 1 MHz, growing as sqrt(f)
    double inductance = 0;   // henries per metre
    double g0 = 0;           // siemens per metre
    double g1 = 0;           // siemens per metre and hertz
    double capacitance = 0;  // farads per metre
    double lengthMetres = 0;
    bool skinReactance = false;  // the skin resistance's equal reactance

    std::complex<double> SeriesImpedance(double hz) const {
        const double omega = 2 * std::numbers::pi * hz;
        const double skin = r1 * std::sqrt(hz / 1e6);
        return {r0 + skin, omega * inductance + (skinReactance ? skin : 0.0)};
    }
    std::complex<double> ShuntAdmittance(double hz) const {
        const double omega = 2 * std::numbers::pi * hz;
        return {g0 + g1 * hz, omega * capacitance};
    }
    std::complex<double> Zo(double hz) const {
        return std::sqrt(SeriesImpedance(hz) / ShuntAdmittance(hz));
    }
    // alpha + j beta per metre, alpha and beta positive.
    std::complex<double> Gamma(double hz) const {
        return std::sqrt(SeriesImpedance(hz) * ShuntAdmittance(hz));
    }
    std::complex<double> ShortCircuit(double hz) const {
        return Zo(hz) * std::tanh(Gamma(hz) * lengthMetres);
    }
    std::complex<double> OpenCircuit(double hz) const {
        return Zo(hz) / std::tanh(Gamma(hz) * lengthMetres);
    }
    // Phase velocity over the speed of light.
    double VelocityFactor(double hz) const {
        return 2 * std::numbers::pi * hz / (Gamma(hz).imag() * kSpeedOfLight);
    }
    double ElectricalLengthDegrees(double hz) const {
        return Gamma(hz).imag() * lengthMetres * 180 / std::numbers::pi;
    }
    // Matched loss of the whole length.
    double LossDb(double hz) const {
        return 20 / std::numbers::ln10 * Gamma(hz).real() * lengthMetres;
    }
};

// A cable of characteristic impedance near zo and velocity factor near vf at
// high frequency, with skin-effect resistance r1 and a dielectric loss tangent.
inline RlgcLine Cable(double zo, double vf, double lengthMetres, double r1, double lossTangent) {
    RlgcLine line;
    line.inductance = zo / (vf * kSpeedOfLight);
    line.capacitance = 1 / (zo * vf * kSpeedOfLight);
    line.r1 = r1;
    line.g1 = 2 * std::numbers::pi * line.capacitance * lossTangent;
    line.lengthMetres = lengthMetres;
    return line;
}

// A line whose losses keep R/L = G/C: it neither disperses nor distorts, its
// electrical length is exactly proportional to frequency.
inline RlgcLine DistortionlessLine(double zo, double vf, double lengthMetres, double r0) {
    RlgcLine line;
    line.inductance = zo / (vf * kSpeedOfLight);
    line.capacitance = 1 / (zo * vf * kSpeedOfLight);
    line.r0 = r0;
    line.g0 = r0 * line.capacitance / line.inductance;
    line.lengthMetres = lengthMetres;
    return line;
}

}  // namespace quil::test
