#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <vector>

#include "ride/RideAnalysis.h"
#include "support/ExampleVehicles.h"

// The ride is replayed in the six-gear example (secondary 2.5) and in the same bike on a
// shorter secondary of 3.0. rpm = km/h × gear × 2.0 × secondary ÷ 0.11304.

namespace {

RideLog Ride(const std::vector<std::pair<double, double>>& kmhAndRpm) {
    RideLog log;
    for (std::size_t i = 0; i < kmhAndRpm.size(); ++i) {
        RideSample s;
        s.timeS = static_cast<double>(i);
        s.speedKmh = kmhAndRpm[i].first;
        s.rpm = kmhAndRpm[i].second;
        s.distanceM = 30.0 * static_cast<double>(i);
        s.lap = i < 5 ? 1 : 2;
        log.samples.push_back(s);
        log.hasRpm = log.hasRpm || !std::isnan(s.rpm);
    }
    return log;
}

const std::vector<RideSetup> kSetups = {{"current", SixGearBike(2.5), {}, {}},
                                        {"15/45", SixGearBike(3.0), {}, {}}};

// 3rd at 100 and 120, 2nd at 60, 4th at 140, then the clutch in at 100; a second lap after.
const std::vector<std::pair<double, double>> kLogged = {{100, 7077}, {120, 8493}, {60, 5308},
                                                        {140, 7741}, {100, 6300}, {100, 7077}};

TEST(RideAnalysis, ReplaysTheRidersGearInAnotherSetupAtItsOwnRpm) {
    const RideResult result = AnalyseRide(Ride(kLogged), 1, kSetups);
    ASSERT_EQ(result.samples.size(), 5u);
    ASSERT_EQ(result.events.size(), 3u);
    const struct {
        RideEventKind kind;
        double timeS, kmh;
        int gear;
        double rpm, otherRpm;
        bool otherOver;
    } expected[] = {
        // 120 × 1.6 × 2 × 3 ÷ 0.11304 = 10191 rpm: over the limit on the shorter gearing.
        {RideEventKind::StraightEnd, 1, 120, 3, 8493, 10191.08, true},
        {RideEventKind::Corner, 2, 60, 2, 5308, 6369.43, false},
        {RideEventKind::StraightEnd, 3, 140, 4, 7741, 9288.75, false},
    };
    for (std::size_t i = 0; i < 3; ++i) {
        const RideEventRow& row = result.events[i];
        EXPECT_EQ(row.kind, expected[i].kind) << i;
        EXPECT_DOUBLE_EQ(row.timeS, expected[i].timeS);
        EXPECT_DOUBLE_EQ(row.distanceM, 30 * expected[i].timeS);
        EXPECT_DOUBLE_EQ(row.speedKmh, expected[i].kmh);
        EXPECT_EQ(row.setups[0].gear, expected[i].gear);
        EXPECT_DOUBLE_EQ(row.setups[0].rpm, expected[i].rpm); // the rider's, as logged
        EXPECT_FALSE(row.setups[0].overRev);
        EXPECT_EQ(row.setups[1].gear, expected[i].gear);
        EXPECT_NEAR(row.setups[1].rpm, expected[i].otherRpm, 0.01);
        EXPECT_EQ(row.setups[1].overRev, expected[i].otherOver);
    }
    EXPECT_EQ(result.moments[0][4].gear, 0); // 6300 rpm at 100 km/h: the clutch is in
    EXPECT_EQ(result.moments[1][4].gear, 0);
}

TEST(RideAnalysis, TotalsTimeInGearTheHighestRpmAndTimeOverTheLimit) {
    const RideResult result = AnalyseRide(Ride(kLogged), 1, kSetups);
    const SetupRideStats& own = result.stats[0];
    EXPECT_EQ(own.rule, GearRule::FromRpm);
    // Each sample holds until the next; the last one ends the lap and adds no time.
    EXPECT_EQ(own.timeInGearS, (std::map<int, double>{{2, 1}, {3, 2}, {4, 1}}));
    EXPECT_DOUBLE_EQ(own.maxRpm, 8493);
    EXPECT_DOUBLE_EQ(own.overRevS, 0);
    std::vector<double> share(17, 0.0); // 5308, 7077, 7741, 8493: bins 10, 14, 15, 16
    share[10] = share[14] = share[15] = share[16] = 0.25;
    EXPECT_EQ(own.rpmShare, share);
    const SetupRideStats& other = result.stats[1];
    EXPECT_NEAR(other.maxRpm, 10191.08, 0.01);
    EXPECT_DOUBLE_EQ(other.overRevS, 1);
}

TEST(RideAnalysis, WithoutRpmEachSetupTakesItsOwnGear) {
    std::vector<std::pair<double, double>> speeds;
    for (const auto& [kmh, rpm] : kLogged)
        speeds.push_back({kmh, kNoValue});
    const RideResult result = AnalyseRide(Ride(speeds), std::nullopt, kSetups);
    ASSERT_EQ(result.samples.size(), 6u);
    EXPECT_EQ(result.stats[0].rule, GearRule::LowestUnderLimit);
    // At 120 km/h: 3rd on 2.5 (2nd ends at 113.04); 4th on 3.0 (3rd ends at 117.75), at
    // 120 × 1.25 × 6 ÷ 0.11304 = 7961.8 rpm.
    const RideEventRow& end = result.events.front();
    EXPECT_EQ(end.setups[0].gear, 3);
    EXPECT_NEAR(end.setups[0].rpm, 8492.57, 0.01);
    EXPECT_EQ(end.setups[1].gear, 4);
    EXPECT_NEAR(end.setups[1].rpm, 7961.78, 0.01);
    EXPECT_FALSE(result.rolloutMm);
}

TEST(RideAnalysis, MarksACornerBelowThePull) {
    std::vector<RideSetup> setups = kSetups;
    setups[0].pullFloorRpm = 6000; // the rider's floor: 2nd at 60 km/h turns 5308
    setups[1].pullFloorRpm = 6000; // 6369 on the shorter gearing
    const RideResult result = AnalyseRide(Ride(kLogged), 1, setups);
    EXPECT_TRUE(result.events[1].setups[0].belowPull);
    EXPECT_FALSE(result.events[1].setups[1].belowPull);
    EXPECT_FALSE(result.events[0].setups[0].belowPull); // a straight's end never is
    EXPECT_EQ(result.stats[0].pullRule, PullRule::RiderFloor);
    EXPECT_EQ(AnalyseRide(Ride(kLogged), 1, kSetups).stats[0].pullRule, PullRule::None);
    // A torque curve gives the pull even beside a floor: 85 % of its 100 N·m peak is reached
    // at 2000 + (85 - 50) ÷ (90 - 50) × 4000 = 5500 rpm, above the corner's 5308 and the
    // floor's 5000, which alone would mark nothing.
    setups[0].pullFloorRpm = 5000;
    setups[0].extras.performance.emplace();
    setups[0].extras.performance->torque =
        *TorqueCurve::FromPoints({{2000, 50}, {6000, 90}, {9000, 100}, {11000, 80}});
    const RideResult curved = AnalyseRide(Ride(kLogged), 1, setups);
    EXPECT_EQ(curved.stats[0].pullRule, PullRule::TorqueCurve);
    EXPECT_DOUBLE_EQ(*curved.stats[0].pullRpm, 5500);
    EXPECT_TRUE(curved.events[1].setups[0].belowPull);
}

// 100 km/h in 3rd (overall 8) at 6938.3 rpm: 100 000 000 mm an hour ÷ 60 ÷ (6938.3 ÷ 8)
// = 1921.68 mm a wheel turn, 2 % more than the tyre's 1884.
TEST(RideAnalysis, MeasuresTheRollOutFromSteadyStretches) {
    const double rpm = 100e6 / 60 / 1921.68 * 8;
    const RideResult result =
        AnalyseRide(Ride({{100, rpm}, {100, rpm}, {100, rpm}, {100, rpm}}), 1, kSetups);
    ASSERT_TRUE(result.rolloutMm);
    EXPECT_NEAR(*result.rolloutMm, 1921.68, 1e-6);
    // One second in one gear is no steady stretch.
    const RideResult brief = AnalyseRide(Ride({{100, rpm}, {100, rpm}}), 1, kSetups);
    EXPECT_FALSE(brief.rolloutMm);
}

TEST(RideAnalysis, AnEmptyLapGivesAnEmptyResult) {
    const RideResult result = AnalyseRide(Ride(kLogged), 7, kSetups);
    EXPECT_TRUE(result.samples.empty());
    EXPECT_TRUE(result.events.empty());
}

} // namespace
