#include <gtest/gtest.h>

#include "core/Comparison.h"
#include "support/ExampleVehicles.h"

namespace {

// The example bike (15/45 at 10000 rpm) open as /bikes/x.vxm.
Comparison OpenExample(const BikeExtras& extras = {}) {
    Comparison comparison;
    VehicleSpec record = ExampleBike();
    record.m_vehicleName = "X";
    comparison.FollowCurrent(record, record, extras, "/bikes/x.vxm");
    return comparison;
}

// 15/43 against 15/45 turns 45/43 as fast: +4.7 % at the rev limit; the ratio, 43/45 of the
// current one, reads -4.4 %. Hidden setups leave the table, and the labels stay with their rows.
TEST(Comparison, TheTableGivesEachShownSetupAgainstTheOpenBike) {
    Comparison comparison = OpenExample();
    comparison.Setups().TogglePair({15, 43});
    comparison.Setups().TogglePair({15, 47});
    comparison.Setups().TogglePair({14, 45});
    comparison.Setups().SetShown(2, false);
    comparison.Analyse(false);
    ASSERT_EQ(comparison.ShownCount(), 3u);
    EXPECT_EQ(comparison.Shown(2).pair.front, 14);
    const GearTable table = comparison.Table();
    ASSERT_EQ(table.OtherCount(), 2u);
    EXPECT_EQ(table.Labels(), comparison.Labels());
    const GearTable::Cell& top = table.Rows().back()[GearTable::SpeedAtLimit];
    EXPECT_EQ(top.others[0].change, "+4.7");
    EXPECT_EQ(table.Rows().back()[GearTable::OverallRatio].others[0].change, "-4.4");
    // 14/45: 15/14 of the ratio, +7.1 %; 14/15 of the speed, -6.7 %.
    EXPECT_EQ(top.others[1].change, "-6.7");
}

// A 2000 mm roll-out: 10000 / 2 / 3 * 0.002 km * 60 = 200.0 km/h on 15/45.
TEST(Comparison, TheRolloutSwitchAndTheCruisingSpeedReachEveryAnalysis) {
    BikeExtras extras;
    extras.tyreRolloutMm = 2000;
    Comparison comparison = OpenExample(extras);
    comparison.Setups().TogglePair({15, 43});
    comparison.Analyse(true);
    EXPECT_NEAR(comparison.Current().rows.back().speedAtLimitKmh, 200.0, 1e-9);
    EXPECT_NEAR(comparison.Analyses()[1].rows.back().speedAtLimitKmh, 200.0 * 45.0 / 43.0, 1e-9);
    comparison.Cruise().SetUnit(SpeedUnit::Mph);
    comparison.Analyse(false);
    EXPECT_EQ(comparison.Table().Headers()[GearTable::CruiseRpm].substr(0, 6), "62 mph");
}

} // namespace
