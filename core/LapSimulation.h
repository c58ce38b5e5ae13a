#pragma once

#include <cstddef>
#include <vector>

#include "core/LapTrack.h"
#include "core/LapVehicle.h"

// How hard the rider went on the logged lap: the lateral acceleration that makes the track's
// corners come out at the speeds the rider took them, and the strongest braking.
struct RiderLimits {
    double lateralMs2 = 0.0;
    double brakingMs2 = 0.0;
};

// The limits of the rider on `track`, whose corners are at the pieces `corners` (the logged
// speed's local minima). The lateral figure is the least-squares fit of √(a/|κ|) to the
// logged corner speeds; the braking, the strongest deceleration held over half a second.
RiderLimits FitRiderLimits(const LapTrack& track, const std::vector<std::size_t>& corners);

// A straight: the track between two corners, with what the setup does there.
struct LapStraight {
    double fromM = 0.0;
    double toM = 0.0;
    double timeS = 0.0;
    double topSpeedMs = 0.0;
    bool limiter = false; // the engine reached its end on it
};

struct LapResult {
    std::vector<double> speedMs; // at each piece of the track
    double lapTimeS = 0.0;
    std::vector<LapStraight> straights;
};

// A quasi-steady-state lap: at each piece the least of the cornering limit √(a_lat/|κ|), the
// speed the setup reaches from the pieces before (a shift costing its time without drive) and
// the speed from which it can brake for the pieces after. A `closed` lap ends as it starts;
// otherwise it starts and ends at the logged speeds. `corners` (in track order) divide it into
// straights.
LapResult SimulateLap(const LapTrack& track, const RiderLimits& limits, const LapVehicle& vehicle,
                      bool closed, const std::vector<std::size_t>& corners);
