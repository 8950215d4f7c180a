#pragma once

// The long work behind the Coax Sweep window's Compute, plain C++ so that it
// can run on any thread: both Touchstone files read (one port of multi-port
// files where a port is chosen), the cable characterised across them, the
// time domain of each file and of an optional load file, and the curves the
// plots draw worked out, telling its progress and stopping when told.

#include <complex>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "base/message.h"
#include "calc/coax_sweep.h"
#include "calc/time_domain.h"
#include "sweep/sweep_note.h"
#include "touchstone/touchstone.h"

namespace quil {

struct CoaxSweepRequest {
    std::string shortPath;
    std::string openPath;
    double lengthMetres = 0;
    std::string loadPath;        // the cable with whatever is on its far end; may be empty
    std::size_t port = kNoPort;  // the port read of every file of more than one
};

// The most points of a sweep transformed to the time domain: a longer sweep
// is thinned to every stride-th point, which keeps the resolution and
// shortens the range, as long as the range stays at least twice the cable.
inline constexpr std::size_t kMostTimeDomainPoints = 4'001;

// One file's time domain as the plot draws it, or why there is none.
struct CoaxSweepTimeDomain {
    // The transform's refusal as a sentence, or the load file's, which starts
    // with its name as given; empty when transformed.
    Message error;
    TimeDomainMode mode = TimeDomainMode::LowPass;
    double resolutionMetres = 0;
    double rangeMetres = 0;
    bool cableBeyondRange = false;
    std::size_t stride = 1;  // every stride-th point of the sweep was transformed
    std::size_t sweepPoints = 0;
    std::vector<double> distanceFeet;
    std::vector<double> distanceMetres;
    std::vector<double> impedanceOhms;  // low-pass; see kMostShownImpedanceRatio
    std::vector<double> step;           // low-pass: rho
    std::vector<double> impulse;        // band-pass: its magnitude
};

// Impedances above this many times the reference (an open end, rho near 1)
// are left out of the curve, so that they do not flatten the rest.
inline constexpr double kMostShownImpedanceRatio = 10;

// A characterised sweep with its curves, one value per point each.
struct CoaxSweepData {
    CoaxSweepResult result;
    std::vector<double> frequencyMhz;
    std::vector<double> zoMagnitude;     // ohms
    std::vector<double> zoAngleDegrees;  // by kDegreesPerRadian
    std::vector<double> velocityFactor;
    std::vector<double> lossDb;
    std::vector<double> lossDbPer100Feet;
    std::vector<double> lossDbPer100Metres;
    std::vector<std::uint8_t> flagged;  // 1 where the velocity factor is above 1, or 0 or below
    // |Zo| less and plus its uncertainty.
    std::vector<double> zoBandLow;
    std::vector<double> zoBandHigh;
    // The cable model's laws at each frequency; empty without a model.
    std::vector<double> modelZoMagnitude;
    std::vector<double> modelLossDb;
    std::vector<double> modelLossDbPer100Feet;
    std::vector<double> modelLossDbPer100Metres;
    // The two measurements as read, each against its file's resistance.
    std::vector<std::complex<double>> shortReflection;
    std::vector<std::complex<double>> openReflection;
    double shortReferenceOhms = 50;
    double openReferenceOhms = 50;
    // The reader's notes on the files and on the points left out.
    std::vector<SweepNote> notes;
    // The most ports of the files read.
    std::size_t ports = 1;
    // The time domain of the short, the open and the load file, with the
    // velocity factor from the slope; the load's is empty without one.
    CoaxSweepTimeDomain shortTimeDomain;
    CoaxSweepTimeDomain openTimeDomain;
    CoaxSweepTimeDomain loadTimeDomain;
    bool hasLoad = false;
};

// The data, or why there is none: a refusal's message (a sentence, or the
// reader's, which starts with the file's name as given), or that the work was
// stopped (then error is empty too).
struct CoaxSweepOutcome {
    std::shared_ptr<const CoaxSweepData> data;
    Message error;
    bool stopped = false;
    // The ports of the file refused and its path, where it has more than one;
    // else 0.
    std::size_t ports = 0;
    std::string refusedPath;
};

// Reads the short-circuit file, then the open-circuit file, then
// characterises them without the points where either gives no finite
// impedance, then reads the load file and transforms the three; progress
// goes from 0 to 1 across them. The load file's refusal and the transforms'
// are kept in their time domains, not refusals of the whole. Running out of
// memory on a huge pair is a refusal like the others.
CoaxSweepOutcome RunCoaxSweep(const CoaxSweepRequest& request, const TouchstoneProgress& progress);

}  // namespace quil
