#include "ride/RideAnalysis.h"

#include <algorithm>
#include <cmath>

#include "core/GearAnalysis.h"
#include "ride/RideRollout.h"

namespace {

std::vector<RideSample> Part(const RideLog& log, std::optional<int> lap) {
    std::vector<RideSample> part;
    if (!lap)
        part = log.samples;
    else
        std::copy_if(log.samples.begin(), log.samples.end(), std::back_inserter(part),
                     [&](const RideSample& s) { return s.lap == *lap; });
    return part;
}

SetupMoment Moment(const GearAnalysis& gearing, int gear, double kmh, double loggedRpm) {
    SetupMoment moment;
    const GearRow* row = gear > 0 ? gearing.Row(gear) : nullptr;
    moment.gear = row ? gear : 0;
    moment.rpm = row ? gearing.RpmAt(*row, kmh) : loggedRpm;
    const double limit = gearing.calculated.m_revLimit;
    moment.overRev = limit > 0 && moment.rpm > limit;
    return moment;
}

// Every setup's moment at every sample.
std::vector<std::vector<SetupMoment>> Replay(const std::vector<RideSample>& samples, bool hasRpm,
                                             const std::vector<RideSetup>& setups,
                                             const std::vector<GearAnalysis>& gearings,
                                             std::vector<SetupRideStats>& stats) {
    std::vector<std::vector<SetupMoment>> moments(setups.size());
    for (std::size_t s = 0; s < setups.size(); ++s) {
        const GearAnalysis& gearing = gearings[s];
        const ModelGears model(gearing, setups[s].extras.performance);
        stats[s].rule = hasRpm ? GearRule::FromRpm : model.Rule();
        moments[s].reserve(samples.size());
        for (std::size_t i = 0; i < samples.size(); ++i) {
            const RideSample& sample = samples[i];
            int gear = 0;
            if (hasRpm)
                gear =
                    s == 0 ? GearFromRpm(gearing, sample.speedKmh, sample.rpm) : moments[0][i].gear;
            else
                gear = model.GearAt(sample.speedKmh);
            SetupMoment moment = Moment(gearing, gear, sample.speedKmh, sample.rpm);
            if (s == 0 && hasRpm && moment.gear > 0) {
                moment.rpm = sample.rpm; // the rider's own engine, as logged
                const double limit = gearing.calculated.m_revLimit;
                moment.overRev = limit > 0 && moment.rpm > limit;
            }
            moments[s].push_back(moment);
        }
    }
    return moments;
}

void Tally(const std::vector<RideSample>& samples, const std::vector<SetupMoment>& moments,
           SetupRideStats& stats) {
    std::vector<double> binSeconds;
    double rpmSeconds = 0;
    for (std::size_t i = 0; i < moments.size(); ++i) {
        const SetupMoment& m = moments[i];
        const double dt = i + 1 < samples.size() ? samples[i + 1].timeS - samples[i].timeS : 0.0;
        if (m.gear > 0)
            stats.timeInGearS[m.gear] += dt;
        if (m.overRev)
            stats.overRevS += dt;
        if (!(m.rpm >= 0))
            continue;
        stats.maxRpm = std::max(stats.maxRpm, m.rpm);
        const auto bin = static_cast<std::size_t>(std::min(m.rpm / kRpmBinWidth, 1e4));
        if (bin >= binSeconds.size())
            binSeconds.resize(bin + 1, 0.0);
        binSeconds[bin] += dt;
        rpmSeconds += dt;
    }
    for (double& seconds : binSeconds)
        seconds = rpmSeconds > 0 ? seconds / rpmSeconds : 0.0;
    stats.rpmShare = std::move(binSeconds);
}

std::vector<RideEventRow> EventRows(const RideResult& result) {
    std::vector<RideEventRow> rows;
    const RideSample& first = result.samples.front();
    for (const RideEvent& event : FindRideEvents(result.samples)) {
        const RideSample& at = result.samples[event.index];
        RideEventRow row{
            event.kind,  event.index, at.timeS - first.timeS, at.distanceM - first.distanceM,
            at.speedKmh, {}};
        for (std::size_t s = 0; s < result.moments.size(); ++s) {
            SetupMoment moment = result.moments[s][event.index];
            const auto& pull = result.stats[s].pullRpm;
            moment.belowPull = event.kind == RideEventKind::Corner && moment.gear > 0 && pull &&
                               moment.rpm < *pull;
            row.setups.push_back(moment);
        }
        rows.push_back(std::move(row));
    }
    return rows;
}

// AnalyseRide of `samples`, the part of a log replayed.
RideResult Analyse(std::vector<RideSample> samples, bool hasRpm, std::optional<int> lap,
                   const std::vector<RideSetup>& setups) {
    RideResult result;
    result.lap = lap;
    result.samples = std::move(samples);
    if (result.samples.empty() || setups.empty())
        return result;
    std::vector<GearAnalysis> gearings;
    for (const RideSetup& setup : setups)
        gearings.push_back(AnalyseGearing(setup.record));
    result.stats.resize(setups.size());
    for (std::size_t s = 0; s < setups.size(); ++s) {
        SetupRideStats& stats = result.stats[s];
        stats.pullRpm = PullRpm(setups[s].extras.performance);
        stats.pullRule = stats.pullRpm ? PullRule::TorqueCurve : PullRule::None;
        if (!stats.pullRpm && setups[s].pullFloorRpm) {
            stats.pullRpm = setups[s].pullFloorRpm;
            stats.pullRule = PullRule::RiderFloor;
        }
    }
    result.moments = Replay(result.samples, hasRpm, setups, gearings, result.stats);
    for (std::size_t s = 0; s < setups.size(); ++s)
        Tally(result.samples, result.moments[s], result.stats[s]);
    result.events = EventRows(result);
    if (hasRpm)
        result.rolloutMm = RolloutFromRide(result.samples, result.moments[0], gearings[0]);
    return result;
}

} // namespace

RideResult AnalyseRide(const RideLog& log, std::optional<int> lap,
                       const std::vector<RideSetup>& setups) {
    return Analyse(Part(log, lap), log.hasRpm, lap, setups);
}

RideResult AnalyseRide(RideLog&& log, std::optional<int> lap,
                       const std::vector<RideSetup>& setups) {
    return Analyse(lap ? Part(log, lap) : std::move(log.samples), log.hasRpm, lap, setups);
}
