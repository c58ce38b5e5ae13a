#pragma once

#include "ride/RideLog.h"

// Makes the samples a reader found into a ride: drops (and counts) each sample whose time is
// not later than the one kept before it, then each single sample whose speed jumps away from
// both neighbours faster than a bike can change speed and in opposite directions (a GPS spike);
// fills in the distance from the speeds unless every sample has one from the log; notes
// whether the log has rpm.
void CleanRideLog(RideLog& log);

// The fastest a motorcycle's speed changes, in km/h a second: about 2 g. A sample that needs
// more to reach it and more to leave it again is a spike.
inline constexpr double kSpikeKmhPerSecond = 70.0;
// A jump smaller than this is noise, whatever the rate (at 100 Hz a 1 km/h step is 100 km/h/s).
inline constexpr double kSpikeLeastKmh = 10.0;
