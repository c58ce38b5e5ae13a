#include <gtest/gtest.h>

#include "core/GearAnalysis.h"
#include "ride/RideGears.h"
#include "ride/RideLog.h"
#include "support/ExampleVehicles.h"

// The six-gear example: rpm = km/h × gear × 2.0 × 2.5 ÷ (0.001884 km × 60), so at 100 km/h
// 2nd turns 8846 rpm, 3rd 7077, 4th 5530; at the 10000 rpm limit 1st reaches 90.432 km/h,
// 2nd 113.04, 3rd 141.3.

namespace {

TEST(RideGears, ReadsTheGearFromRpmOverSpeedWithinFivePercent) {
    const GearAnalysis gearing = AnalyseGearing(SixGearBike());
    const struct {
        double kmh, rpm;
        int gear;
    } cases[] = {
        {100, 7077, 3},        {100, 7077 * 1.049, 3}, {100, 7077 * 0.951, 3},
        {100, 5530, 4},        {100, 8846, 2},         {100, 6300, 0}, // clutch in
        {100, 7077 * 1.06, 0}, {4.9, 354, 0},          {100, kNoValue, 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(GearFromRpm(gearing, c.kmh, c.rpm), c.gear) << c.kmh << " km/h " << c.rpm;
}

TEST(RideGears, WithoutACurveTakesTheLowestGearUnderTheRevLimit) {
    const GearAnalysis gearing = AnalyseGearing(SixGearBike());
    const ModelGears gears(gearing, std::nullopt);
    EXPECT_EQ(gears.Rule(), GearRule::LowestUnderLimit);
    EXPECT_EQ(gears.GearAt(90), 1);
    EXPECT_EQ(gears.GearAt(91), 2);
    EXPECT_EQ(gears.GearAt(141), 3);
    EXPECT_EQ(gears.GearAt(300), 6); // beyond every gear: the top one, over the limit
    EXPECT_EQ(gears.GearAt(3), 0);
}

// A curve flat to 8000 rpm, then falling to 10 N·m at 10000: each next gear is 0.8 times as
// short, so it pulls harder once T(n) < 0.8 × 100 N·m, at n = 8000 + 20 ÷ 0.045 = 8444.4 rpm:
// 76.37 km/h in 1st and 95.46 km/h in 2nd, before the limit.
TEST(RideGears, WithACurveShiftsWhereTheModelDoes) {
    const GearAnalysis gearing = AnalyseGearing(SixGearBike());
    PerformanceInputs inputs;
    inputs.torque = *TorqueCurve::FromPoints({{1000, 100}, {8000, 100}, {10000, 10}});
    const ModelGears gears(gearing, inputs);
    EXPECT_EQ(gears.Rule(), GearRule::ShiftPoints);
    EXPECT_EQ(gears.GearAt(76), 1);
    EXPECT_EQ(gears.GearAt(77), 2);
    EXPECT_EQ(gears.GearAt(90), 2); // still 1st by the rev limit alone
    EXPECT_EQ(gears.GearAt(96), 3);
}

TEST(RideGears, PullIsWhereTheCurveFirstReaches85PercentOfItsPeak) {
    PerformanceInputs inputs;
    inputs.torque = *TorqueCurve::FromPoints({{2000, 50}, {6000, 90}, {9000, 100}, {11000, 80}});
    // 85 N·m between 2000 (50) and 6000 (90): 2000 + 35 / 40 × 4000 = 5500 rpm.
    EXPECT_DOUBLE_EQ(*PullRpm(inputs), 5500.0);
    EXPECT_FALSE(PullRpm(std::nullopt));
    EXPECT_FALSE(PullRpm(PerformanceInputs{}));
}

} // namespace
