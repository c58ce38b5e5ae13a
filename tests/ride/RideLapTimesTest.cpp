#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>
#include <variant>

#include "core/TopSpeedCalculator.h"
#include "ride/RideLapTimes.h"
#include "ride/RideLogReader.h"

namespace {

// The bike tests/data/ride/make-ring-lap.py rides: an MT-07's gearing on a 180/55-17.
VehicleSpec RingBike(int front = 16, int rear = 43) {
    VehicleSpec record;
    record.m_gear1 = 2.846, record.m_gear2 = 2.125, record.m_gear3 = 1.632;
    record.m_gear4 = 1.300, record.m_gear5 = 1.091, record.m_gear6 = 0.964;
    record.m_primaryRatio = 1.925;
    record.m_driveTeeth = front, record.m_drivenTeeth = rear;
    record.m_tireWidth = 180, record.m_aspectRatio = 55, record.m_rimDiameter = 17;
    record.m_revLimit = 10000;
    record.m_vehicleName = "MT-07";
    CalculateTopSpeed(record);
    return record;
}

// The twin's curve as the bike's sidecar gives it: 68 N·m at 6000 rpm, about 50 kW at the
// crank near 9000 rpm.
BikeExtras RingExtras() {
    BikeExtras extras;
    PerformanceInputs inputs;
    inputs.torque = *TorqueCurve::FromPoints({{2000, 50},
                                              {3000, 58},
                                              {4000, 64},
                                              {5000, 66},
                                              {6000, 68},
                                              {6500, 67},
                                              {7000, 64},
                                              {8000, 58},
                                              {9000, 52},
                                              {10000, 45}});
    inputs.massKg = 260;
    inputs.cdaM2 = 0.35;
    extras.performance = inputs;
    return extras;
}

RideResult RingLap(const std::vector<RideSetup>& setups) {
    const char* folder = std::getenv("VEXMOR_TEST_DATA");
    auto read = ReadRideLogFile(std::string(folder ? folder : "tests/data") + "/ride/ring-lap.csv");
    EXPECT_TRUE(std::holds_alternative<RideLog>(read));
    return AnalyseRide(std::get<RideLog>(read), 2, setups);
}

// The ring was ridden at 1.1 g in its corners and braked at 1.0 g into them; its lap took
// 66.57 s on 55 kW at the crank. The model rides it on the bike's own curve (about 50 kW at
// its peak) and must come within 5 % of the logged lap, reading the rider's limits back.
TEST(RideLapTimes, TheCurrentSetupRidesTheLoggedLapWithinAFewPercent) {
    const std::vector<RideSetup> setups = {{"16/43", RingBike(), RingExtras(), std::nullopt}};
    const RideLapTimes times = SimulateRideLaps(RingLap(setups), setups);
    ASSERT_TRUE(times.problem.empty()) << times.problem;
    EXPECT_TRUE(times.closed);
    EXPECT_NEAR(times.loggedTimeS, 66.57, 0.15);
    EXPECT_NEAR(times.rider.lateralMs2 / 9.80665, 1.1, 0.05);
    EXPECT_NEAR(times.rider.brakingMs2 / 9.80665, 1.0, 0.05);
    EXPECT_LT(std::abs(times.modelVsLogPercent), 5.0) << times.modelVsLogPercent;
    ASSERT_EQ(times.setups.size(), 1u);
    EXPECT_EQ(times.setups[0].lap->straights.size(), 3u); // three corners found on the lap
    EXPECT_EQ(times.setups[0].deltaS, 0.0);
}

// Each setup rides on its own engine: one without a torque curve says so and gets no time;
// the current one without a curve leaves nothing to compare with.
TEST(RideLapTimes, ASetupWithoutItsOwnCurveGetsNoTime) {
    const std::vector<RideSetup> setups = {{"16/43", RingBike(), RingExtras(), std::nullopt},
                                           {"15/45", RingBike(15, 45), RingExtras(), std::nullopt},
                                           {"other", RingBike(), BikeExtras{}, std::nullopt}};
    const RideLapTimes times = SimulateRideLaps(RingLap(setups), setups);
    ASSERT_TRUE(times.problem.empty()) << times.problem;
    ASSERT_TRUE(times.setups[1].lap.has_value());
    EXPECT_NEAR(times.setups[1].deltaS,
                times.setups[1].lap->lapTimeS - times.setups[0].lap->lapTimeS, 1e-12);
    EXPECT_FALSE(times.setups[2].lap.has_value());
    EXPECT_FALSE(times.setups[2].reason.empty());

    const std::vector<RideSetup> bare = {{"other", RingBike(), BikeExtras{}, std::nullopt}};
    EXPECT_FALSE(SimulateRideLaps(RingLap(bare), bare).problem.empty());
}

} // namespace

namespace {

// Every pair of a small grid is ridden on the ring's lap, fastest first, each time the one its
// own simulation gives; the ranking can be stopped part way.
TEST(RideLapTimes, RanksSprocketPairsByLapTimeAndCanBeStopped) {
    const std::vector<RideSetup> setups = {{"16/43", RingBike(), RingExtras(), std::nullopt}};
    const PreparedRideLap lap = PrepareRideLap(RingLap(setups));
    ASSERT_TRUE(lap.problem.empty()) << lap.problem;
    const std::vector<std::pair<int, int>> pairs = {{15, 41}, {15, 45}, {16, 41},
                                                    {16, 43}, {17, 43}, {14, 47}};
    const std::vector<PairLapTime> ranked = RankPairsByLapTime(lap, setups[0], pairs);
    ASSERT_EQ(ranked.size(), pairs.size());
    for (std::size_t k = 1; k < ranked.size(); ++k)
        EXPECT_LE(ranked[k - 1].lapTimeS, ranked[k].lapTimeS);
    const PairLapTime& fastest = ranked.front();
    const std::vector<RideSetup> alone = {
        {"fastest", RingBike(fastest.front, fastest.rear), RingExtras(), std::nullopt}};
    EXPECT_NEAR(SimulateRideLaps(RingLap(alone), alone).setups[0].lap->lapTimeS, fastest.lapTimeS,
                1e-9);

    std::size_t calls = 0;
    const auto stopAfterTwo = [&](std::size_t done, std::size_t total) {
        EXPECT_EQ(total, pairs.size());
        ++calls;
        return done < 2;
    };
    EXPECT_EQ(RankPairsByLapTime(lap, setups[0], pairs, stopAfterTwo).size(), 2u);
    EXPECT_EQ(calls, 2u);
}

} // namespace
