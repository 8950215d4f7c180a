#pragma once

// The cable's model from a characterised sweep, as a datasheet gives it: how
// far each point's Zo can be trusted, the law its matched loss follows, the
// loss per 100 ft and per 100 m at the usual frequencies, and the
// characteristic impedance at high frequency.
//
//   Gamma        (Z - R) / (Z + R), each file's reading against its own R
//   uncertainty  |Zo| u (1 / |1 - Gsc^2| + 1 / |1 - Goc^2|), ohms: the
//                first-order change of Zo = sqrt(Zsc Zoc) for an error u in
//                each reflection, large where the line is a quarter wave long
//   loss law     loss(f) = a sqrt(f / 1 MHz) + b (f / 1 MHz) dB on the
//                measured length, a the conductor's and b the dielectric's
//                share, neither negative
//   Zo law       Zo(f) = Zinf + c / sqrt(f / 1 MHz), Zinf and c complex
//
// Both laws are fitted by least squares with each point weighted by
// 1 / uncertainty^2, so that the points near the resonances count little.
// Where the free loss fit gives a negative term, that term is zero and the
// other is fitted alone. The residuals are the weighted root mean squares.

#include <complex>
#include <vector>

#include "base/message.h"
#include "calc/impedance.h"

namespace quil {

inline constexpr double kDefaultReflectionUncertainty = 0.01;
inline constexpr double kMetresPerHundredFeet = 30.48;

// The frequencies of the per-100 tables that lie within a sweep, besides its
// first and last: the amateur bands and the usual datasheet columns, MHz.
inline constexpr double kDatasheetFrequenciesMhz[] = {
    1.8, 3.5, 7, 10, 14, 18, 21, 24.9, 28, 50, 70, 100, 144, 222, 432, 902, 1296, 2400, 3400, 5760};

struct CoaxSweepPoint;

// The uncertainty of Zo, ohms, at a point whose readings zsc and zoc refer to
// the resistances rsc and roc, for an uncertainty u of each reflection.
double ZoUncertaintyOhms(const Impedance& zo, const Impedance& zsc, double rsc,
                         const Impedance& zoc, double roc, double u);

struct LossAtFrequency {
    double frequencyHz = 0;
    double lossDb = 0;
};

struct CableModel {
    // Empty exactly when the laws are fitted; otherwise why not, and the
    // numbers below are zero.
    Message note;
    double reflectionUncertainty = kDefaultReflectionUncertainty;
    double lossSqrtDb = 0;         // a, dB at 1 MHz on the measured length
    double lossLinearDb = 0;       // b, dB at 1 MHz on the measured length
    double lossRmsResidualDb = 0;  // weighted
    Impedance zoHighFrequency;     // Zinf, ohms
    Impedance zoSkin;              // c, ohms at 1 MHz
    double zoRmsResidualOhms = 0;  // weighted
    double middleFrequencyHz = 0;  // halfway from the first frequency to the last
    Impedance zoMiddle;            // the Zo law there
    // The loss law scaled to 100 ft and to 100 m, at the first frequency, at
    // each datasheet frequency within the sweep, and at the last.
    std::vector<LossAtFrequency> lossPer100Feet;
    std::vector<LossAtFrequency> lossPer100Metres;

    bool Fitted() const { return note.empty(); }
    // The laws at a frequency: the loss of the measured length, and Zo.
    double LossDb(double hz) const;
    Impedance Zo(double hz) const;
};

// Fits both laws to the points (each with its uncertainty set) of a cable of
// that length, whose frequencies increase. Fewer than three points with a
// positive frequency, a finite loss, Zo and uncertainty give no model and a
// note. Pure; linear in the number of points.
CableModel FitCableModel(const std::vector<CoaxSweepPoint>& points, double lengthMetres,
                         double reflectionUncertainty);

}  // namespace quil
