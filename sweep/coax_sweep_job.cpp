#include "sweep/coax_sweep_job.h"

#include <cctype>
#include <cmath>
#include <new>
#include <utility>

namespace quil {
namespace {

// The share of the progress each file's reading is told as; characterising
// and the curves take the rest.
constexpr double kPerFile = 0.45;

std::shared_ptr<const CoaxSweepData> MakeData(CoaxSweepResult result) {
    auto data = std::make_shared<CoaxSweepData>();
    const std::size_t count = result.points.size();
    data->frequencyMhz.reserve(count);
    data->zoMagnitude.reserve(count);
    data->zoAngleDegrees.reserve(count);
    data->velocityFactor.reserve(count);
    data->lossDb.reserve(count);
    data->flagged.reserve(count);
    for (const CoaxSweepPoint& p : result.points) {
        data->frequencyMhz.push_back(p.frequencyHz / 1e6);
        data->zoMagnitude.push_back(std::abs(p.zo));
        data->zoAngleDegrees.push_back(AngleDegrees(p.zo));
        data->velocityFactor.push_back(p.velocityFactor);
        data->lossDb.push_back(p.lossDb);
        data->flagged.push_back(p.velocityFactorInvalid ? 1 : 0);
    }
    data->result = std::move(result);
    return data;
}

CoaxSweepOutcome Run(const CoaxSweepRequest& request, const TouchstoneProgress& progress) {
    const auto part = [&progress](double from) -> TouchstoneProgress {
        if (!progress) return {};
        return [&progress, from](double done) { return progress(from + kPerFile * done); };
    };
    CoaxSweepOutcome outcome;
    const TouchstoneResult shorted = ReadTouchstoneFile(request.shortPath, part(0));
    const TouchstoneResult open = shorted.error.empty()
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
    CoaxSweepResult result =
        CharacteriseCoaxSweep(ViewOf(shorted.sweep), ViewOf(open.sweep), request.lengthMetres);
    if (!result.error.empty()) {
        // As a sentence; a file's refusal above starts with its name, kept as it is.
        outcome.error = std::move(result.error);
        outcome.error.front() =
            static_cast<char>(std::toupper(static_cast<unsigned char>(outcome.error.front())));
        return outcome;
    }
    outcome.data = MakeData(std::move(result));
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
