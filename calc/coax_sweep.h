#pragma once

// The swept coax characterisation: a short-circuit and an open-circuit sweep
// of one cable at the same frequencies, and its length, give at each point the
// characteristic impedance, the matched loss and the velocity factor. The
// electrical length is followed from point to point, and its whole half turns
// are fixed for the sweep at once by extrapolating it to zero frequency, where
// a cable has none.
//
//   per point   Zo, loss and theta as calc/coax_point.h computes them
//   followed    phi_i = theta_i + 180 m_i with m_0 = 0, each step phi_i - phi_i-1
//               taken to the nearest half turn (a tie at 90 degrees upward)
//   fit         the least-squares line phi = a + b f through the sweep
//   half turns  n_i = m_i + N, N the whole number nearest -a / 180
//   electrical length  theta_i + 180 n_i, degrees
//   K           360 f L / c: the free-space electrical length, degrees
//   velocity factor    K / electrical length, flagged invalid above 1 and
//                      at 0 or below
//   summary     velocity factor 360 L / (c b), from the slope of the fit
//   per 100     the loss scaled to 100 ft and to 100 m of this cable
//   model       the uncertainty of each point's Zo and the laws of
//               calc/cable_model.h fitted to the points
//
// Two files that hold the same readings are no short and open of a cable,
// and are refused.
//
// c and the foot are the exact constants below; the single-point
// characterisation keeps factors of its own, about 1e-5 lower in product.
//
// Per step, the free-space length grows by 360 df L / c degrees and the
// electrical length of a cable no faster than light by at least as much;
// following it to the nearest half turn needs less than 90 degrees, so a step
// of c / (4 L) or more is refused. A cable of velocity factor v needs steps
// below v c / (4 L), which the sweep cannot know beforehand.

#include <cstddef>
#include <cstdint>
#include <vector>

#include "base/message.h"
#include "calc/cable_model.h"
#include "calc/impedance.h"
#include "calc/impedance_sweep.h"

namespace quil {

inline constexpr double kSpeedOfLight = 299'792'458.0;  // m/s, exact
inline constexpr double kMetresPerFootExact = 0.3048;   // the international foot

struct CoaxSweepPoint {
    double frequencyHz = 0;
    Impedance zo;                        // characteristic impedance, ohms
    double lossDb = 0;                   // matched loss of the cable, dB
    double thetaDegrees = 0;             // electrical length modulo a half turn, (0, 180)
    std::int64_t halfTurns = 0;          // whole half turns beyond thetaDegrees
    double electricalLengthDegrees = 0;  // thetaDegrees + 180 halfTurns
    double velocityFactor = 0;           // free-space over electrical length
    bool velocityFactorInvalid = false;  // above 1, or 0 or below
    double lossDbPer100Feet = 0;         // lossDb scaled to 100 ft
    double lossDbPer100Metres = 0;       // lossDb scaled to 100 m
    double zoUncertaintyOhms = 0;        // for the sweep's reflection uncertainty
};

struct CoaxSweepSummary {
    double firstFrequencyHz = 0;
    double lastFrequencyHz = 0;
    double velocityFactor = 0;      // from the slope of the followed electrical length
    double interceptDegrees = 0;    // the fitted line at zero frequency, within 90 of 0
    std::size_t invalidPoints = 0;  // points whose velocity factor is flagged
};

// The points, summary and model, or why the sweep was refused: error is
// empty exactly when characterised, and then there is one point per
// frequency (a sweep too poor for a model has a note in the model instead).
struct CoaxSweepResult {
    std::vector<CoaxSweepPoint> points;
    CoaxSweepSummary summary;
    CableModel model;
    Message error;
};

// reflectionUncertainty, above 0 and below 1, is the uncertainty of each
// measured reflection coefficient. Pure, and linear in the number of points
// for any input.
CoaxSweepResult CharacteriseCoaxSweep(const ImpedanceSweep& shorted, const ImpedanceSweep& open,
                                      double lengthMetres,
                                      double reflectionUncertainty = kDefaultReflectionUncertainty);

}  // namespace quil
