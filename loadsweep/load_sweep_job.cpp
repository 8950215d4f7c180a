#include "loadsweep/load_sweep_job.h"

#include <cmath>
#include <new>
#include <utility>

#include "touchstone/infinite_points.h"

namespace quil {
namespace {

// The share of the progress each file's reading is told as; solving,
// fitting and the curves take the rest.
constexpr double kPerFile = 0.25;

void Append(ImpedanceCurves& curves, const Impedance& z) {
    curves.resistance.push_back(z.real());
    curves.reactance.push_back(z.imag());
    curves.magnitude.push_back(std::abs(z));
    curves.angleDegrees.push_back(AngleDegrees(z));
}

const Impedance& Branch(const LoadSweepPoint& p, std::size_t i) {
    const Impedance* const all[] = {&p.network.zab, &p.network.zbc, &p.network.zac,
                                    &p.network.znet};
    return *all[i];
}

LoadSweepOutcome Run(const LoadSweepRequest& request, const TouchstoneProgress& progress) {
    const auto part = [&progress](double from) -> TouchstoneProgress {
        if (!progress) return {};
        return [&progress, from](double done) { return progress(from + kPerFile * done); };
    };
    LoadSweepOutcome outcome;
    auto data = std::make_shared<LoadSweepData>();
    std::vector<OnePortSweep> sweeps;
    for (std::size_t i = 0; i < request.paths.size(); ++i) {
        TouchstoneResult read = ReadTouchstoneFile(request.paths[i], part(kPerFile * i));
        if (progress && !progress(kPerFile * (i + 1))) {
            outcome.stopped = true;
            return outcome;
        }
        if (!read.error.empty()) {
            outcome.error = std::move(read.error);
            return outcome;
        }
        for (Message& note : read.notes) data->notes.push_back({request.paths[i], std::move(note)});
        sweeps.push_back(std::move(read.sweep));
    }
    OnePortSweep* const all[] = {&sweeps[0], &sweeps[1], &sweeps[2]};
    const std::vector<InfinitePoints> leftOut = LeaveOutInfinitePoints(all);
    for (std::size_t i = 0; i < leftOut.size(); ++i) {
        if (leftOut[i].count > 0) {
            data->notes.push_back({request.paths[i], InfinitePointsNote(leftOut[i])});
        }
    }
    data->result = SolveLoadSweep(ViewOf(sweeps[0]), ViewOf(sweeps[1]), ViewOf(sweeps[2]));
    if (!data->result.error.empty()) {
        outcome.error = Sentence(data->result.error, FullStop::Keep);
        return outcome;
    }
    if (progress && !progress(3 * kPerFile)) {
        outcome.stopped = true;
        return outcome;
    }
    data->models = FitLoadModels(data->result.points);
    const auto models = ModelsInOrder(data->models);
    const std::size_t count = data->result.points.size();
    data->frequencyMhz.reserve(count);
    for (const LoadSweepPoint& p : data->result.points) {
        data->frequencyMhz.push_back(p.frequencyHz / 1e6);
        for (std::size_t b = 0; b < 4; ++b) {
            Append(data->measured[b], Branch(p, b));
            if (models[b]->found) {
                Append(data->modelled[b], CircuitImpedance(models[b]->chosen, p.frequencyHz));
            }
        }
    }
    if (progress && !progress(1)) {
        outcome.stopped = true;
        return outcome;
    }
    outcome.data = std::move(data);
    return outcome;
}

}  // namespace

std::array<const BranchModel*, 4> ModelsInOrder(const LoadModels& models) {
    return {&models.zab, &models.zbc, &models.zac, &models.net};
}

LoadSweepOutcome RunLoadSweep(const LoadSweepRequest& request, const TouchstoneProgress& progress) {
    try {
        return Run(request, progress);
    } catch (const std::bad_alloc&) {
        LoadSweepOutcome refused;
        refused.error =
            Sentence(Message(QUIL_TEXT("quil::LoadSweepJob",
                                       "there is not enough memory to read and solve these files")),
                     FullStop::Keep);
        return refused;
    }
}

}  // namespace quil
