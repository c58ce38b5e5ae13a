#pragma once

#include <optional>
#include <span>

#include "core/GearAnalysis.h"
#include "ride/RideLog.h"

struct SetupMoment;

// A steady stretch: one gear held at least this long, at least this fast, where speed ÷ rpm
// shows the wheel's real rolling circumference (slow samples carry the GPS's largest errors).
inline constexpr double kSteadyStretchS = 2.0;
inline constexpr double kSteadyLeastKmh = 20.0;

// The rolling circumference in mm that the ride shows, from the rider's logged rpm and the
// gears read from it (`gears`, one per sample): in each steady stretch the median of
// speed ÷ rpm times the gear's overall ratio; the median of the stretches. Nothing without a
// steady stretch.
std::optional<double> RolloutFromRide(std::span<const RideSample> samples,
                                      std::span<const SetupMoment> gears,
                                      const GearAnalysis& gearing);
