#include <gtest/gtest.h>

#include "core/CruiseSetting.h"

namespace {

// One step of a rider's session with the unit box and the cruising-speed box.
struct Step {
    enum { Unit, Cruise } what;
    SpeedUnit unit;  // for Unit
    double typed;    // for Cruise
    SpeedUnit shows; // afterwards
    double cruise;   // afterwards, in that unit
};

// 70 mph is 112.654 km/h; 113 km/h is 70.21 mph; 100 km/h is 62.14 mph; 100 mph is 160.93 km/h.
TEST(CruiseSetting, SwitchingConvertsToAWholeNumberAndSwitchingBackBeforeAnEditRestores) {
    const Step steps[] = {
        {Step::Unit, SpeedUnit::Mph, 0, SpeedUnit::Mph, 62},
        {Step::Cruise, SpeedUnit::Mph, 70, SpeedUnit::Mph, 70},
        {Step::Unit, SpeedUnit::Kmh, 0, SpeedUnit::Kmh, 113},
        {Step::Unit, SpeedUnit::Mph, 0, SpeedUnit::Mph, 70}, // restored, not 70.21 rounded
        {Step::Unit, SpeedUnit::Mph, 0, SpeedUnit::Mph, 70}, // the same unit: nothing happens
        {Step::Cruise, SpeedUnit::Mph, 100, SpeedUnit::Mph, 100},
        {Step::Unit, SpeedUnit::Kmh, 0, SpeedUnit::Kmh, 161},
        {Step::Cruise, SpeedUnit::Kmh, 100, SpeedUnit::Kmh, 100},
        {Step::Unit, SpeedUnit::Mph, 0, SpeedUnit::Mph, 62}, // edited since: converted
    };
    CruiseSetting setting;
    int n = 0;
    for (const Step& step : steps) {
        if (step.what == Step::Unit)
            setting.SetUnit(step.unit);
        else
            EXPECT_FALSE(setting.SetCruise(step.typed).has_value());
        EXPECT_EQ(setting.Unit(), step.shows) << "step " << n;
        EXPECT_EQ(setting.Cruise(), step.cruise) << "step " << n;
        ++n;
    }
}

TEST(CruiseSetting, ARefusedSpeedKeepsTheLastGoodOneAndSaysWhy) {
    CruiseSetting setting(SpeedUnit::Kmh, 80);
    EXPECT_EQ(setting.SetCruise(0).value_or(""),
              "巡航速度 0 km/h は 0 より大きくなければなりません");
    EXPECT_EQ(setting.Cruise(), 80);
    EXPECT_DOUBLE_EQ(setting.CruiseKmh(), 80);
}

TEST(CruiseSetting, AVerySlowSpeedConvertsToOneRatherThanZero) {
    CruiseSetting setting(SpeedUnit::Kmh, 0.5);
    setting.SetUnit(SpeedUnit::Mph);
    EXPECT_EQ(setting.Cruise(), 1.0);
}

} // namespace
