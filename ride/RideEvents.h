#pragma once

#include <cstddef>
#include <span>
#include <vector>

#include "ride/RideLog.h"

enum class RideEventKind { Corner, StraightEnd };

// A corner (the slowest moment between two faster stretches) or a straight's end (the fastest
// between two slower ones), at the sample `index`.
struct RideEvent {
    RideEventKind kind = RideEventKind::Corner;
    std::size_t index = 0;
};

// How much the speed must rise on both sides of a corner, or fall on both sides of a
// straight's end, for it to count: less is a lift or a gear change, not a corner.
inline constexpr double kEventSwingKmh = 10.0;

// The corners and straights' ends of `samples`, in order; they alternate. A corner is a
// lowest speed with at least `swingKmh` more before it (since the straight's end before) and
// after it (before the next); a straight's end likewise a highest speed. Samples that share the
// lowest (or highest) speed of one swing, side by side or with a smaller bump between, are one
// event, at the tied sample nearest the middle of the first and last. The start and end of the
// samples are never events: what happened before and after them is unknown.
std::vector<RideEvent> FindRideEvents(std::span<const RideSample> samples,
                                      double swingKmh = kEventSwingKmh);
