#pragma once

#include <iterator>

#include "ride/RideLog.h"

// A lap of five samples a second and 30 m apart with rpm logged, as the six-gear example
// (secondary 2.5) turns them: rpm = km/h × gear ratio × 2 × 2.5 ÷ 0.11304. Its corner is the
// 60 km/h in 2nd at 5308 rpm, its straights' ends 120 km/h (8493 rpm) and 140 km/h (7741 rpm).
inline RideLog FiveSampleLap() {
    RideLog log;
    const double logged[][2] = {{100, 7077}, {120, 8493}, {60, 5308}, {140, 7741}, {100, 7077}};
    for (std::size_t i = 0; i < std::size(logged); ++i) {
        RideSample s;
        s.timeS = double(i);
        s.distanceM = 30.0 * double(i);
        s.speedKmh = logged[i][0];
        s.rpm = logged[i][1];
        log.samples.push_back(s);
    }
    log.hasRpm = true;
    return log;
}
