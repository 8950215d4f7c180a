#pragma once

// The long work behind the Load Sweep window's Compute, plain C++ so that it
// can run on any thread: the three Touchstone files read as quil-calc
// load-sweep reads them, the load solved at every point, a circuit model
// fitted to each branch and the net impedance, and the curves the plots draw
// worked out, telling its progress and stopping when told.

#include <array>
#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "base/message.h"
#include "calc/branch_models.h"
#include "calc/load_sweep.h"
#include "sweep/sweep_note.h"
#include "touchstone/touchstone.h"

namespace quil {

struct LoadSweepRequest {
    std::array<std::string, 3> paths;  // Z1, Z2, Z3
};

// One impedance's curves, a value per point each, and its model's at the
// same frequencies (empty when no circuit was found).
struct ImpedanceCurves {
    std::vector<double> resistance;
    std::vector<double> reactance;
    std::vector<double> magnitude;
    std::vector<double> angleDegrees;  // by kDegreesPerRadian
};

struct LoadSweepData {
    LoadSweepResult result;
    LoadModels models;
    std::vector<double> frequencyMhz;
    // Zab, Zbc, Zac and the net impedance, in that order.
    std::array<ImpedanceCurves, 4> measured;
    std::array<ImpedanceCurves, 4> modelled;
    // The readers' notes and the points left out.
    std::vector<SweepNote> notes;
};

// The models in the order of LoadSweepData's curves.
std::array<const BranchModel*, 4> ModelsInOrder(const LoadModels& models);

// The data, or why there is none: a refusal's message (a sentence, or the
// reader's, which starts with the file's name as given), or that the work
// was stopped (then error is empty too).
struct LoadSweepOutcome {
    std::shared_ptr<const LoadSweepData> data;
    Message error;
    bool stopped = false;
};

// Reads Z1, Z2 and Z3, leaves out the points where any gives no finite
// impedance, solves and fits; progress goes from 0 to 1 across them.
// Running out of memory on huge files is a refusal like the others.
LoadSweepOutcome RunLoadSweep(const LoadSweepRequest& request, const TouchstoneProgress& progress);

}  // namespace quil
