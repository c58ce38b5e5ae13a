#pragma once

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/LapSimulation.h"
#include "ride/RideAnalysis.h"

// One setup's simulated lap beside the current setup's.
struct SetupLapTime {
    std::string label;
    std::optional<LapResult> lap; // nothing: no torque curve of its own (reason says so)
    std::string reason;
    double deltaS = 0.0; // against the current setup's lap; 0 for the current setup
    // Each straight's time against the current setup's, in the same order as lap->straights.
    std::vector<double> straightDeltaS;
};

// The ride's lap ridden by every setup in the simulation, and how far to trust it.
struct RideLapTimes {
    std::string problem; // why there is nothing to show; empty when there is
    bool closed = false; // a whole lap (its end feeds its start) rather than a part of a log
    double loggedTimeS = 0.0;
    RiderLimits rider;
    double modelVsLogPercent = 0.0; // the current setup's simulated lap against the logged one
    std::vector<double> distanceM;  // where each piece of the simulated laps lies
    std::vector<SetupLapTime> setups;
    // The fastest setup and its lead over the current one (negative when faster).
    std::size_t Fastest() const;
};

// The logged lap made ready for the simulation: its track, its corners and the rider's limits,
// worked out once for any number of setups.
struct PreparedRideLap {
    std::string problem; // why the lap cannot be simulated; empty when it can
    LapTrack track;
    std::vector<std::size_t> corners;
    RiderLimits rider;
    bool closed = false;
    double loggedTimeS = 0.0;
};
PreparedRideLap PrepareRideLap(const RideResult& ride);

// One sprocket pair of the open bike and its lap time on the prepared lap.
struct PairLapTime {
    int front = 0;
    int rear = 0;
    double lapTimeS = 0.0;
};

// The pairs of `pairs` (front, rear) on `bike`'s record and extras, fastest first. Pairs the
// model cannot run are left out. `progress` is told after each pair (done, total) and stops the
// ranking when it returns false; it may be called from a worker thread, as the ranking runs.
std::vector<PairLapTime>
RankPairsByLapTime(const PreparedRideLap& lap, const RideSetup& bike,
                   const std::vector<std::pair<int, int>>& pairs,
                   const std::function<bool(std::size_t done, std::size_t total)>& progress = {});

// Simulates the lap `ride` analysed (a lap of the log, or all of it) in each of `setups`, the
// current first. The track and the rider's limits come from the logged lap; a setup rides on
// its own torque curve and rider figures, never another's; the current one needs a curve.
RideLapTimes SimulateRideLaps(const RideResult& ride, const std::vector<RideSetup>& setups);
// The same on a lap already prepared (the page prepares it once for the table and the ranking).
RideLapTimes SimulateRideLaps(const PreparedRideLap& lap, const std::vector<RideSetup>& setups);
