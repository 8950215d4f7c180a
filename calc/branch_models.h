#pragma once

// Circuit models of a swept impedance: each of seven circuits of positive
// resistance, inductance and capacitance is fitted by least squares on the
// complex impedance, and the one that explains the sweep with the fewest
// elements is chosen; also a circuit's impedance at any frequency, for drawing
// it over the points, and the values in engineering notation. The branches
// and the net impedance of a load sweep are modelled each on its own.

#include <array>
#include <cstddef>
#include <span>
#include <string>
#include <string_view>

#include "base/message.h"
#include "calc/impedance.h"
#include "calc/load_sweep.h"

namespace quil {

// In the order of their number of elements: the choice between circuits of
// as many elements goes to the earlier one when they fit equally well.
enum class Circuit {
    kResistor,     // R
    kSeriesRL,     // R + jwL
    kSeriesRC,     // R + 1/(jwC)
    kParallelRC,   // R || C
    kParallelRL,   // R || L
    kSeriesRLC,    // R + jwL + 1/(jwC)
    kRLParallelC,  // (R + jwL) || C: a resistor or inductor with its self-capacitance
};

inline constexpr std::size_t kCircuitCount = 7;

// "R", "series R-L", "series R-C", "parallel R-C", "parallel R-L",
// "series R-L-C", "R-L parallel C".
std::string_view CircuitName(Circuit circuit);

// Which elements the circuit has.
struct CircuitElements {
    bool resistance;
    bool inductance;
    bool capacitance;
    int count;
};
CircuitElements ElementsOf(Circuit circuit);

// One circuit with its element values; an element the circuit lacks is 0.
struct CircuitFit {
    Circuit circuit = Circuit::kResistor;
    double resistanceOhms = 0;
    double inductanceHenries = 0;
    double capacitanceFarads = 0;
    double rmsResidualOhms = 0;  // over the points fitted
    // Every element is positive (a series resistance may be 0: a lossless
    // inductor or capacitor) and finite: only such a fit may be chosen.
    bool usable = false;
};

// The circuit's impedance at hz, ohms.
Impedance CircuitImpedance(const CircuitFit& fit, double hz);

// Where the circuit's reactance is zero, in Hz: 1/(2 pi sqrt(LC)) for the
// series R-L-C; for R-L parallel C, sqrt(1/(LC) - (R/L)^2) / (2 pi) when that
// is real. NaN for any other circuit and where there is none.
double ResonanceHz(const CircuitFit& fit);

struct BranchModel {
    bool found = false;      // false: no usable circuit, and note says why
    CircuitFit chosen;       // when found
    double resonanceHz = 0;  // ResonanceHz(chosen), NaN where there is none
    Message note;
    std::size_t pointsFitted = 0;
    double rmsImpedanceOhms = 0;  // of the points fitted
    // Each circuit's own fit, in the order of Circuit; a circuit that could
    // not be fitted (too few points) is not usable.
    std::array<CircuitFit, kCircuitCount> fits;
};

// An RMS residual below this share of the RMS impedance is an exact fit.
inline constexpr double kEqualResidual = 1e-9;

// The note of a branch whose resistance is negative.
inline constexpr MessagePattern kNegativeResistanceNote =
    QUIL_TEXT("CircuitModels", "no circuit of positive elements fits: the resistance is negative");

// Fits every circuit to the points of positive frequency whose impedance is
// finite, and chooses: of two circuits, the one with fewer elements unless
// the other's RMS residual is lower by more than a factor of 3 for each
// element it has more; among as many elements, the lower residual. Residuals
// below kEqualResidual of the RMS impedance of the points count as equal. Circuits
// linear in their elements are solved directly; the others by
// Levenberg-Marquardt from a linear fit of the admittance form.
BranchModel FitBranchModel(std::span<const double> frequencyHz,
                           std::span<const Impedance> impedance);

struct LoadModels {
    BranchModel zab;
    BranchModel zbc;
    BranchModel zac;
    BranchModel net;
};

// The models of each branch and of the net impedance; unsolved points are
// left out.
LoadModels FitLoadModels(std::span<const LoadSweepPoint> points);

// value = mantissa x 1000^thousands with 1 <= |mantissa| < 1000, the mantissa
// rounded to significantDigits, in the C locale ("10.00", "1.000"); 0 and
// non-finite values have thousands 0.
struct EngineeringText {
    std::string mantissa;
    int thousands = 0;
};
EngineeringText ToEngineering(double value, int significantDigits);

}  // namespace quil
