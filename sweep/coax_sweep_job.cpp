#include "sweep/coax_sweep_job.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <new>
#include <utility>

#include "sweep/smith_mapping.h"
#include "touchstone/infinite_points.h"

namespace quil {
namespace {

// The share of the progress each file of the pair's reading is told as; the
// load file, characterising, the transforms and the curves take the rest.
constexpr double kPerFile = 0.45;
constexpr double kLoadFrom = 0.9;
constexpr double kLoadShare = 0.05;

// Every stride-th point of sweep from first.
OnePortSweep Thinned(const OnePortSweep& sweep, std::size_t first, std::size_t stride) {
    OnePortSweep thin;
    thin.referenceOhms = sweep.referenceOhms;
    for (std::size_t i = first; i < sweep.frequencyHz.size(); i += stride) {
        thin.frequencyHz.push_back(sweep.frequencyHz[i]);
        thin.impedance.push_back(sweep.impedance[i]);
    }
    return thin;
}

// The time domain of a sweep, thinned to kMostTimeDomainPoints where it is
// longer, as long as the range stays at least twice the cable; a harmonic
// grid is thinned to a harmonic grid.
CoaxSweepTimeDomain TimeDomainOf(const OnePortSweep& sweep, double velocityFactor,
                                 double lengthMetres) {
    CoaxSweepTimeDomain t;
    const std::vector<double>& hz = sweep.frequencyHz;
    const std::size_t n = hz.size();
    t.sweepPoints = n;
    std::size_t stride = (n + kMostTimeDomainPoints - 1) / kMostTimeDomainPoints;
    const double step = n >= 2 ? hz[1] - hz[0] : 0;
    if (stride > 1 && step > 0 && lengthMetres > 0 && velocityFactor > 0) {
        const double widest = velocityFactor * kSpeedOfLight / (8 * step * lengthMetres);
        if (std::isfinite(widest)) {
            stride = std::min(stride, static_cast<std::size_t>(std::max(1.0, std::floor(widest))));
        }
    }
    stride =
        std::max({stride, std::size_t{1}, (n + kMaxTimeDomainPoints - 1) / kMaxTimeDomainPoints});
    const bool harmonic = step > 0 && std::abs(hz[0] - step) <= 1e-6 * step;
    const OnePortSweep thin = Thinned(sweep, harmonic ? stride - 1 : 0, stride);
    t.stride = stride;
    TimeDomainOptions options;
    options.velocityFactor = velocityFactor;
    if (lengthMetres > 0) options.cableLengthMetres = lengthMetres;
    const std::vector<std::complex<double>> rho = ReflectionsOf(ViewOf(thin));
    TimeDomainResult r =
        TransformToTimeDomain({thin.frequencyHz, rho, thin.referenceOhms}, options);
    if (!r.error.empty()) {
        t.error = Sentence(std::move(r.error));
        return t;
    }
    t.mode = r.mode;
    t.resolutionMetres = r.resolutionMetres;
    t.rangeMetres = r.rangeMetres;
    t.cableBeyondRange = r.cableBeyondRange;
    const double most = kMostShownImpedanceRatio * r.referenceOhms;
    const double nan = std::numeric_limits<double>::quiet_NaN();
    for (const TimeDomainPoint& p : r.points) {
        t.distanceFeet.push_back(p.distanceFeet);
        t.distanceMetres.push_back(p.distanceMetres);
        t.impulse.push_back(p.impulse);
        t.step.push_back(p.step);
        const bool shown = p.impedanceOhms >= 0 && p.impedanceOhms <= most;
        t.impedanceOhms.push_back(shown ? p.impedanceOhms : nan);
    }
    return t;
}

// The reflection of each impedance against the sweep's resistance.
std::vector<std::complex<double>> Reflections(const OnePortSweep& sweep) {
    std::vector<std::complex<double>> reflections;
    reflections.reserve(sweep.impedance.size());
    for (const Impedance z : sweep.impedance) {
        reflections.push_back(ReflectionOf(z, sweep.referenceOhms));
    }
    return reflections;
}

std::shared_ptr<CoaxSweepData> MakeData(CoaxSweepResult result, const OnePortSweep& shorted,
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

void AddNotes(std::vector<SweepNote>& notes, const std::string& path, std::vector<Message>& texts) {
    for (Message& text : texts) notes.push_back({path, std::move(text)});
}

CoaxSweepOutcome Run(const CoaxSweepRequest& request, const TouchstoneProgress& progress) {
    const auto part = [&progress](double from) -> TouchstoneProgress {
        if (!progress) return {};
        return [&progress, from](double done) { return progress(from + kPerFile * done); };
    };
    CoaxSweepOutcome outcome;
    TouchstoneResult shorted = ReadTouchstoneFile(request.shortPath, part(0), request.port);
    TouchstoneResult open = shorted.error.empty()
                                ? ReadTouchstoneFile(request.openPath, part(kPerFile), request.port)
                                : TouchstoneResult{};
    if (progress && !progress(2 * kPerFile)) {
        outcome.stopped = true;
        return outcome;
    }
    if (!shorted.error.empty() || !open.error.empty()) {
        const TouchstoneResult& refused = shorted.error.empty() ? open : shorted;
        outcome.error = refused.error;
        if (refused.ports > 1) {
            outcome.ports = refused.ports;
            outcome.refusedPath = shorted.error.empty() ? request.openPath : request.shortPath;
        }
        return outcome;
    }
    std::vector<SweepNote> notes;
    AddNotes(notes, request.shortPath, shorted.notes);
    AddNotes(notes, request.openPath, open.notes);
    OnePortSweep* const both[] = {&shorted.sweep, &open.sweep};
    const std::vector<InfinitePoints> leftOut = LeaveOutInfinitePoints(both);
    const std::string* const pairPaths[] = {&request.shortPath, &request.openPath};
    for (std::size_t i = 0; i < leftOut.size(); ++i) {
        if (leftOut[i].count > 0) notes.push_back({*pairPaths[i], InfinitePointsNote(leftOut[i])});
    }
    CoaxSweepResult result =
        CharacteriseCoaxSweep(ViewOf(shorted.sweep), ViewOf(open.sweep), request.lengthMetres);
    if (!result.error.empty()) {
        // As a sentence; a file's refusal above starts with its name, kept as it is.
        outcome.error = Sentence(result.error, FullStop::Keep);
        return outcome;
    }
    auto data = MakeData(std::move(result), shorted.sweep, open.sweep, request.lengthMetres);
    data->ports = std::max(shorted.ports, open.ports);
    const double factor = data->result.summary.velocityFactor;
    data->shortTimeDomain = TimeDomainOf(shorted.sweep, factor, request.lengthMetres);
    data->openTimeDomain = TimeDomainOf(open.sweep, factor, request.lengthMetres);
    if (!request.loadPath.empty()) {
        data->hasLoad = true;
        TouchstoneResult load = ReadTouchstoneFile(
            request.loadPath,
            progress ? [&progress](double done) { return progress(kLoadFrom + kLoadShare * done); }
                     : TouchstoneProgress{},
            request.port);
        data->ports = std::max(data->ports, load.ports);
        if (load.error.empty()) {
            AddNotes(notes, request.loadPath, load.notes);
            OnePortSweep* const alone[] = {&load.sweep};
            const InfinitePoints loadLeftOut = LeaveOutInfinitePoints(alone).front();
            if (loadLeftOut.count > 0) {
                notes.push_back({request.loadPath, InfinitePointsNote(loadLeftOut)});
            }
            data->loadTimeDomain = TimeDomainOf(load.sweep, factor, request.lengthMetres);
        } else {
            data->loadTimeDomain.error = std::move(load.error);
        }
    }
    data->notes = std::move(notes);
    outcome.data = std::move(data);
    if (progress && !progress(1)) {
        CoaxSweepOutcome stopped;
        stopped.stopped = true;
        return stopped;
    }
    return outcome;
}

}  // namespace

CoaxSweepOutcome RunCoaxSweep(const CoaxSweepRequest& request, const TouchstoneProgress& progress) {
    try {
        return Run(request, progress);
    } catch (const std::bad_alloc&) {
        CoaxSweepOutcome refused;
        refused.error = Sentence(
            Message(QUIL_TEXT("quil::CoaxSweepJob",
                              "there is not enough memory to read and characterise these files")),
            FullStop::Keep);
        return refused;
    }
}

}  // namespace quil
