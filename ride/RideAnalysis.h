#pragma once

#include <cstddef>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "core/BikeExtras.h"
#include "core/VehicleSpec.h"
#include "ride/RideEvents.h"
#include "ride/RideGears.h"
#include "ride/RideLog.h"

// One setup the ride is replayed in: its label, its record as analysed (SetupList's
// RecordToAnalyse) and its own extras. The first is the current setup, whose ratios read the
// rider's gear from a logged rpm.
struct RideSetup {
    std::string label;
    VehicleSpec record;
    BikeExtras extras;
    std::optional<double> pullFloorRpm; // the rider's own floor, used when there is no curve
};

// A setup at one moment: its gear (0: none, the clutch in or too slow to tell) and its engine
// speed (NaN when nothing gives one).
struct SetupMoment {
    int gear = 0;
    double rpm = kNoValue;
    bool overRev = false;   // above the setup's rev limit
    bool belowPull = false; // in gear below the pull rpm (only set on a corner's row)
};

// Where a setup's pull rpm comes from: its torque curve (85 % of the peak torque), the rider's
// floor when it has no curve, or nowhere (no corner is marked below the pull).
enum class PullRule { None, TorqueCurve, RiderFloor };

// What one setup makes of the whole lap.
struct SetupRideStats {
    GearRule rule = GearRule::LowestUnderLimit;
    std::map<int, double> timeInGearS; // gear → seconds; gears never used are absent
    double maxRpm = 0.0;
    double overRevS = 0.0;
    std::optional<double> pullRpm;
    PullRule pullRule = PullRule::None;
    // The share of time (0 to 1) with the rpm in each 500-rpm bin: bin i is [500 i, 500 (i+1)).
    std::vector<double> rpmShare;
};

inline constexpr double kRpmBinWidth = 500.0;

struct RideEventRow {
    RideEventKind kind = RideEventKind::Corner;
    std::size_t index = 0;  // into RideResult::samples
    double timeS = 0.0;     // from the start of what was analysed
    double distanceM = 0.0; // likewise
    double speedKmh = 0.0;
    std::vector<SetupMoment> setups; // one per setup, in order
};

// The ride in every setup: the samples analysed (the lap's, or the whole log's), each setup's
// moment at every sample ([setup][sample]), its statistics, the events with every setup's gear
// and rpm there, and the roll-out the ride shows when rpm was logged.
struct RideResult {
    std::optional<int> lap;
    std::vector<RideSample> samples;
    std::vector<std::vector<SetupMoment>> moments;
    std::vector<SetupRideStats> stats;
    std::vector<RideEventRow> events;
    std::optional<double> rolloutMm;
};

// Replays `log` (lap `lap` of it, or all of it) in `setups`, the current one first. With rpm
// logged, the rider's gear comes from the current setup (GearFromRpm) and every other setup
// keeps that gear at its own rpm for the same speed (a setup without that gear has none);
// without rpm each setup is in the gear its ModelGears gives. An empty result when the lap has
// no samples.
RideResult AnalyseRide(const RideLog& log, std::optional<int> lap,
                       const std::vector<RideSetup>& setups);
// The same, taking the log's samples over instead of copying them when the whole log is
// replayed: a one-hour log's copy costs more than some of its figures.
RideResult AnalyseRide(RideLog&& log, std::optional<int> lap, const std::vector<RideSetup>& setups);
