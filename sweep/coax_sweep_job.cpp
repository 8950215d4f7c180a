#include "sweep/coax_sweep_job.h"

#include <cmath>
#include <new>
#include <utility>

#include "base/sentence.h"
#include "sweep/smith_mapping.h"
#include "touchstone/infinite_points.h"

namespace quil {
namespace {

// The share of the progress each file's reading is told as; characterising
// and the curves take the rest.
constexpr double kPerFile = 0.45;

// The reflection of each impedance against the sweep's resistance.
std::vector<std::complex<double>> Reflections(const OnePortSweep& sweep) {
    std::vector<std::complex<double>> reflections;
    reflections.reserve(sweep.impedance.size());
    for (const Impedance z : sweep.impedance) {
        reflections.push_back(ReflectionOf(z, sweep.referenceOhms));
    }
    return reflections;
}

std::shared_ptr<const CoaxSweepData> MakeData(CoaxSweepResult result, const OnePortSweep& shorted,
                                              const OnePortSweep& open, double lengthMetres) {
    auto data = std::make_shared<CoaxSweepData>();
    const std::size_t count = result.points.size();
    data->frequencyMhz.reserve(count);
    data->zoMagnitude.reserve(count);
    data->zoAngleDegrees.reserve(count);
    data->velocityFactor.reserve(count);
    data->lossDb.reserve(count);
    data->flagged.reserve(count);
    for (auto* curve : {&data->lossDbPer100Feet, &data->lossDbPer100Metres, &data->zoBandLow,
                        &data->zoBandHigh}) {
        curve->reserve(count);
    }
    for (const CoaxSweepPoint& p : result.points) {
        data->frequencyMhz.push_back(p.frequencyHz / 1e6);
        data->zoMagnitude.push_back(std::abs(p.zo));
        data->zoAngleDegrees.push_back(AngleDegrees(p.zo));
        data->velocityFactor.push_back(p.velocityFactor);
        data->lossDb.push_back(p.lossDb);
        data->lossDbPer100Feet.push_back(p.lossDbPer100Feet);
        data->lossDbPer100Metres.push_back(p.lossDbPer100Metres);
        data->flagged.push_back(p.velocityFactorInvalid ? 1 : 0);
        data->zoBandLow.push_back(std::abs(p.zo) - p.zoUncertaintyOhms);
        data->zoBandHigh.push_back(std::abs(p.zo) + p.zoUncertaintyOhms);
    }
    const CableModel& model = result.model;
    if (model.Fitted()) {
        const double perHundredFeet = kMetresPerHundredFeet / lengthMetres;
        const double perHundredMetres = 100.0 / lengthMetres;
        for (auto* curve : {&data->modelZoMagnitude, &data->modelLossDb,
                            &data->modelLossDbPer100Feet, &data->modelLossDbPer100Metres}) {
            curve->reserve(count);
        }
        for (const CoaxSweepPoint& p : result.points) {
            const double loss = model.LossDb(p.frequencyHz);
            data->modelZoMagnitude.push_back(std::abs(model.Zo(p.frequencyHz)));
            data->modelLossDb.push_back(loss);
            data->modelLossDbPer100Feet.push_back(loss * perHundredFeet);
            data->modelLossDbPer100Metres.push_back(loss * perHundredMetres);
        }
    }
    data->shortReflection = Reflections(shorted);
    data->openReflection = Reflections(open);
    data->shortReferenceOhms = shorted.referenceOhms;
    data->openReferenceOhms = open.referenceOhms;
    data->result = std::move(result);
    return data;
}

CoaxSweepOutcome Run(const CoaxSweepRequest& request, const TouchstoneProgress& progress) {
    const auto part = [&progress](double from) -> TouchstoneProgress {
        if (!progress) return {};
        return [&progress, from](double done) { return progress(from + kPerFile * done); };
    };
    CoaxSweepOutcome outcome;
    TouchstoneResult shorted = ReadTouchstoneFile(request.shortPath, part(0));
    TouchstoneResult open = shorted.error.empty()
                                ? ReadTouchstoneFile(request.openPath, part(kPerFile))
                                : TouchstoneResult{};
    if (progress && !progress(2 * kPerFile)) {
        outcome.stopped = true;
        return outcome;
    }
    if (!shorted.error.empty() || !open.error.empty()) {
        outcome.error = shorted.error.empty() ? open.error : shorted.error;
        return outcome;
    }
    OnePortSweep* const both[] = {&shorted.sweep, &open.sweep};
    LeaveOutInfinitePoints(both);
    CoaxSweepResult result =
        CharacteriseCoaxSweep(ViewOf(shorted.sweep), ViewOf(open.sweep), request.lengthMetres);
    if (!result.error.empty()) {
        // As a sentence; a file's refusal above starts with its name, kept as it is.
        outcome.error = Sentence(result.error, FullStop::Keep);
        return outcome;
    }
    outcome.data = MakeData(std::move(result), shorted.sweep, open.sweep, request.lengthMetres);
    if (progress && !progress(1)) {
        return CoaxSweepOutcome{{}, {}, true};
    }
    return outcome;
}

}  // namespace

CoaxSweepOutcome RunCoaxSweep(const CoaxSweepRequest& request, const TouchstoneProgress& progress) {
    try {
        return Run(request, progress);
    } catch (const std::bad_alloc&) {
        return CoaxSweepOutcome{
            {}, "there is not enough memory to read and characterise these files", false};
    }
}

}  // namespace quil
