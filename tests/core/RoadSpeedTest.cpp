#include <gtest/gtest.h>

#include "core/RoadSpeed.h"

namespace {

// Worked by hand: primary 2, secondary 3, 2 m per wheel turn. At 6000 rpm in a gear of 1.0 the
// wheel turns 6000 / 2 / 3 = 1000 times a minute: 2 km a minute, 120 km/h; in a gear of 2.0
// half that.
TEST(RoadSpeed, EngineAndRoadSpeedFollowTheRatiosAndTheCircumference) {
    const RoadSpeed road(2, 3, 0.002);
    EXPECT_DOUBLE_EQ(road.KmPerMinute(6000, 1.0), 2.0);
    EXPECT_DOUBLE_EQ(road.Kmh(6000, 1.0), 120.0);
    EXPECT_DOUBLE_EQ(road.Kmh(6000, 2.0), 60.0);
    EXPECT_DOUBLE_EQ(road.Rpm(120, 1.0), 6000.0);
    EXPECT_DOUBLE_EQ(road.Rpm(60, 2.0), 6000.0);
}

} // namespace
