#pragma once

// The long work behind the Coax Sweep window's Compute, plain C++ so that it
// can run on any thread: both Touchstone files read, the cable characterised
// across them, and the curves the plots draw worked out, telling its progress
// and stopping when told.

#include <complex>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "calc/coax_sweep.h"
#include "touchstone/touchstone.h"

namespace quil {

struct CoaxSweepRequest {
    std::string shortPath;
    std::string openPath;
    double lengthMetres = 0;
};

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
};

// The data, or why there is none: a refusal's message (a sentence, or the
// reader's, which starts with the file's name as given), or that the work was
// stopped (then error is empty too).
struct CoaxSweepOutcome {
    std::shared_ptr<const CoaxSweepData> data;
    std::string error;
    bool stopped = false;
};

// Reads the short-circuit file, then the open-circuit file, then
// characterises them without the points where either gives no finite
// impedance; progress goes from 0 to 1 across the three. Running out of
// memory on a huge pair is a refusal like the others.
CoaxSweepOutcome RunCoaxSweep(const CoaxSweepRequest& request, const TouchstoneProgress& progress);

}  // namespace quil
