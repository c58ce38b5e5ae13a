#include "ride/RideLapTimes.h"

#include <algorithm>
#include <cmath>
#include <variant>

#include "core/GearAnalysis.h"
#include "core/ModelLapVehicle.h"
#include "core/PerformanceModel.h"
#include "core/TextTranslation.h"
#include "core/TopSpeedCalculator.h"
#include "core/Units.h"

namespace {

std::variant<LapTrack, std::string> TrackOf(const RideResult& ride) {
    std::vector<LapSample> samples;
    samples.reserve(ride.samples.size());
    for (const RideSample& s : ride.samples) {
        if (std::isnan(s.latitude) || std::isnan(s.longitude))
            continue;
        samples.push_back({s.timeS, s.latitude, s.longitude, s.speedKmh / kKmhPerMs});
    }
    if (samples.size() < 2)
        return Translate("RideLapTimes", "ログに位置がないので、周回をシミュレーションできません");
    return BuildLapTrack(samples);
}

// The piece of `track` ridden at the time of each corner of the ride.
std::vector<std::size_t> CornerPieces(const RideResult& ride, const LapTrack& track) {
    std::vector<std::size_t> corners;
    if (ride.samples.empty())
        return corners;
    const double start = ride.samples.front().timeS;
    std::size_t piece = 0;
    for (const RideEventRow& event : ride.events) {
        if (event.kind != RideEventKind::Corner)
            continue;
        const double t = ride.samples[event.index].timeS - start;
        while (piece + 1 < track.Size() &&
               std::abs(track.loggedTimeS[piece + 1] - t) <= std::abs(track.loggedTimeS[piece] - t))
            ++piece;
        if (corners.empty() || corners.back() != piece)
            corners.push_back(piece);
    }
    return corners;
}

std::variant<ModelLapVehicle, std::string> VehicleOf(const RideSetup& setup) {
    if (!setup.extras.performance || setup.extras.performance->torque.Empty())
        return Translate("RideLapTimes", "トルクカーブがありません");
    auto model = PerformanceModel::Build(AnalyseGearing(setup.record), *setup.extras.performance);
    if (auto* problem = std::get_if<std::string>(&model))
        return *problem;
    return ModelLapVehicle(std::get<PerformanceModel>(std::move(model)), *setup.extras.performance);
}

void CompareWithCurrent(RideLapTimes& times) {
    const LapResult& current = *times.setups.front().lap;
    for (SetupLapTime& setup : times.setups) {
        if (!setup.lap)
            continue;
        setup.deltaS = setup.lap->lapTimeS - current.lapTimeS;
        for (std::size_t k = 0; k < setup.lap->straights.size(); ++k) {
            setup.straightDeltaS.push_back(k < current.straights.size()
                                               ? setup.lap->straights[k].timeS -
                                                     current.straights[k].timeS
                                               : 0.0);
        }
    }
}

} // namespace

std::size_t RideLapTimes::Fastest() const {
    std::size_t fastest = 0;
    for (std::size_t k = 1; k < setups.size(); ++k) {
        if (setups[k].lap && setups[k].lap->lapTimeS < setups[fastest].lap->lapTimeS)
            fastest = k;
    }
    return fastest;
}

PreparedRideLap PrepareRideLap(const RideResult& ride) {
    PreparedRideLap lap;
    if (ride.samples.size() < 2) {
        lap.problem = Translate("RideLapTimes", "シミュレーションする周回がありません");
        return lap;
    }
    auto built = TrackOf(ride);
    if (auto* problem = std::get_if<std::string>(&built)) {
        lap.problem = *problem;
        return lap;
    }
    lap.track = std::get<LapTrack>(std::move(built));
    lap.corners = CornerPieces(ride, lap.track);
    lap.closed = ride.lap.has_value();
    lap.loggedTimeS = ride.samples.back().timeS - ride.samples.front().timeS;
    lap.rider = FitRiderLimits(lap.track, lap.corners);
    if (lap.rider.lateralMs2 <= 0 || lap.rider.brakingMs2 <= 0) {
        lap.problem = Translate(
            "RideLapTimes",
            "ログにコーナーかブレーキングが見つからないので、周回をシミュレーションできません");
    }
    return lap;
}

std::vector<PairLapTime>
RankPairsByLapTime(const PreparedRideLap& lap, const RideSetup& bike,
                   const std::vector<std::pair<int, int>>& pairs,
                   const std::function<bool(std::size_t done, std::size_t total)>& progress) {
    std::vector<PairLapTime> ranked;
    if (!lap.problem.empty())
        return ranked;
    for (std::size_t k = 0; k < pairs.size(); ++k) {
        RideSetup setup = bike;
        setup.record.m_driveTeeth = pairs[k].first;
        setup.record.m_drivenTeeth = pairs[k].second;
        CalculateTopSpeed(setup.record);
        auto vehicle = VehicleOf(setup);
        if (auto* made = std::get_if<ModelLapVehicle>(&vehicle)) {
            const LapResult result =
                SimulateLap(lap.track, lap.rider, *made, lap.closed, lap.corners);
            ranked.push_back({pairs[k].first, pairs[k].second, result.lapTimeS});
        }
        if (progress && !progress(k + 1, pairs.size()))
            break;
    }
    std::stable_sort(ranked.begin(), ranked.end(), [](const PairLapTime& a, const PairLapTime& b) {
        return a.lapTimeS < b.lapTimeS;
    });
    return ranked;
}

RideLapTimes SimulateRideLaps(const RideResult& ride, const std::vector<RideSetup>& setups) {
    return SimulateRideLaps(PrepareRideLap(ride), setups);
}

RideLapTimes SimulateRideLaps(const PreparedRideLap& lap, const std::vector<RideSetup>& setups) {
    RideLapTimes times;
    if (setups.empty() || !lap.problem.empty()) {
        times.problem = setups.empty()
                            ? Translate("RideLapTimes", "シミュレーションする周回がありません")
                            : lap.problem;
        return times;
    }
    times.closed = lap.closed;
    times.loggedTimeS = lap.loggedTimeS;
    times.rider = lap.rider;
    for (std::size_t i = 0; i < lap.track.Size(); ++i)
        times.distanceM.push_back(double(i) * LapTrack::kStepM);
    for (const RideSetup& setup : setups) {
        SetupLapTime result{setup.label, std::nullopt, {}, 0.0, {}};
        auto vehicle = VehicleOf(setup);
        if (auto* problem = std::get_if<std::string>(&vehicle))
            result.reason = *problem;
        else
            result.lap = SimulateLap(lap.track, lap.rider, std::get<ModelLapVehicle>(vehicle),
                                     lap.closed, lap.corners);
        times.setups.push_back(std::move(result));
    }
    if (!times.setups.front().lap) {
        times.problem = FillArguments(
            Translate("RideLapTimes", "%1: 周回タイムのシミュレーションにはトルクカーブが必要です"),
            {times.setups.front().label});
        return times;
    }
    times.modelVsLogPercent = (times.setups.front().lap->lapTimeS / times.loggedTimeS - 1) * 100;
    CompareWithCurrent(times);
    return times;
}
