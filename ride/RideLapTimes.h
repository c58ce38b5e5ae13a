#pragma once

#include <optional>
#include <string>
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

// Simulates the lap `ride` analysed (a lap of the log, or all of it) in each of `setups`, the
// current first. The track and the rider's limits come from the logged lap; a setup rides on
// its own torque curve and rider figures, never another's; the current one needs a curve.
RideLapTimes SimulateRideLaps(const RideResult& ride, const std::vector<RideSetup>& setups);
