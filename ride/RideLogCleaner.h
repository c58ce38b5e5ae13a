#pragma once

#include "ride/RideLog.h"

// Makes the samples a reader found into a ride: drops (and counts) each sample whose time is
// not later than the one kept before it or lies beyond any clock (kLatestTimeS), each whose
// speed no bike reaches (kFastestKmh, a spike), then each single sample whose speed jumps away from
// both neighbours faster than a bike can change speed and in opposite directions (a GPS spike);
// fills in the distance from the speeds unless every sample has one from the log; notes
// whether the log has rpm.
void CleanRideLog(RideLog& log);

// Times are seconds on the log's clock, Unix times at most: anything beyond is no time.
inline constexpr double kLatestTimeS = 1e11;
// A speed above this is a GPS or sensor fault, not a ride.
inline constexpr double kFastestKmh = 1000.0;

// The fastest a motorcycle's speed changes, in km/h a second: about 2 g. A sample that needs
// more to reach it and more to leave it again is a spike.
inline constexpr double kSpikeKmhPerSecond = 70.0;
// A jump smaller than this is noise, whatever the rate (at 100 Hz a 1 km/h step is 100 km/h/s).
inline constexpr double kSpikeLeastKmh = 10.0;
