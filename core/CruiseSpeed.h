#pragma once

#include <optional>
#include <string>

#include "core/SpeedUnit.h"

// The cruising speed before a rider gives one: 100 in the unit speeds are read in, a round
// figure in km/h and in mph alike (the window starts in km/h; `--mph` alone cruises at 100 mph).
inline constexpr double kDefaultCruiseSpeed = 100;

// The cruising speed the gear table's rpm column is worked out at. A speed of zero or less,
// one that is not a finite number and one above kLargestCruiseKmh give no rpm worth reading,
// so they are refused wherever a rider gives one.
inline constexpr double kLargestCruiseKmh = 1000;

// Why `value`, typed in `unit`, cannot be the cruising speed, in the language the program
// speaks; nothing when it can.
std::optional<std::string> CruiseSpeedProblem(double value, SpeedUnit unit);
