#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "core/PerformanceModel.h"
#include "core/Units.h"
#include "support/CaseName.h"
#include "support/ExampleVehicles.h"

namespace {

// The six-gear example: k = 16.67512 per metre for each unit of gear ratio (5th: 16.675,
// 1st: 41.688), speeds at 10000 rpm 90.432, 113.04, 141.3, 180.864, 226.08 and 282.6 km/h.
constexpr double kKPerRatio = 16.67512024198404;

TorqueCurve Curve(std::vector<TorquePoint> points) {
    return *TorqueCurve::FromPoints(points);
}

TorqueCurve Flat60() {
    return Curve({{1000, 60}, {10000, 60}});
}
// Rises to 100 N·m at 8000 rpm and falls to 50 at 10000: each gear's thrust falls below the
// next one's before the rev limit.
TorqueCurve Peaky() {
    return Curve({{1000, 50}, {8000, 100}, {10000, 50}});
}

PerformanceModel Model(const TorqueCurve& curve, PerformanceInputs in = {}) {
    VehicleSpec record;
    SetSixGears(record);
    in.torque = curve;
    auto built = PerformanceModel::Build(AnalyseGearing(record), in);
    return std::get<PerformanceModel>(built);
}

TEST(PerformanceModel, FlatCurveGivesThrustInProportionToTheOverallRatio) {
    const PerformanceModel model = Model(Flat60());
    ASSERT_EQ(model.GearCount(), 6u);
    const double ratios[] = {2.5, 2.0, 1.6, 1.25, 1.0, 0.8};
    for (std::size_t i = 0; i < 6; ++i)
        EXPECT_NEAR(model.ThrustN(i, 10.0), 0.9 * 60 * kKPerRatio * ratios[i], 1e-9);
    EXPECT_NEAR(model.RpmAt(4, 62.8), 10000, 1e-6); // 226.08 km/h in 5th
    EXPECT_DOUBLE_EQ(model.ThrustN(4, 62.81), 0.0); // past the rev limit
    EXPECT_NEAR(model.ResistanceN(10.0), 0.5 * 1.204 * 0.40 * 100 + 0.015 * 260 * 9.80665, 1e-9);
}

TEST(PerformanceModel, FlatCurveShiftsAtTheRevLimit) {
    const auto shifts = Model(Flat60()).ShiftPoints();
    ASSERT_EQ(shifts.size(), 5u);
    const double speeds[] = {90.432, 113.04, 141.3, 180.864, 226.08};
    const double after[] = {8000, 8000, 7812.5, 8000, 8000};
    for (std::size_t i = 0; i < 5; ++i) {
        EXPECT_EQ(shifts[i].gear, int(i) + 1);
        EXPECT_NEAR(shifts[i].speedKmh, speeds[i], 1e-6);
        EXPECT_NEAR(shifts[i].rpm, 10000, 1e-6);
        EXPECT_NEAR(shifts[i].rpmAfter, after[i], 1e-6);
        EXPECT_TRUE(shifts[i].atRevLimit);
    }
}

TEST(PerformanceModel, PeakyCurveShiftsWhereTheNextGearPullsHarder) {
    // 1st to 2nd: 2.5·T(n) = 2·T(0.8·n) with T(n) = 300 − n/40 above 8000 and
    // T(m) = 50 + (m − 1000)/140 below it: n = 8985.507 rpm, 81.258 km/h.
    const auto shifts = Model(Peaky()).ShiftPoints();
    ASSERT_EQ(shifts.size(), 5u);
    EXPECT_NEAR(shifts[0].rpm, 8985.507, 1e-3);
    EXPECT_NEAR(shifts[0].speedKmh, 81.2577, 1e-3);
    EXPECT_NEAR(shifts[0].rpmAfter, 7188.406, 1e-3);
    EXPECT_FALSE(shifts[0].atRevLimit);
    for (const auto& shift : shifts) {
        EXPECT_LT(shift.rpm, 10000) << "gear " << shift.gear;
        EXPECT_GT(shift.rpm, 8000) << "gear " << shift.gear;
    }
}

TEST(PerformanceModel, CurveEndingBelowTheRevLimitEndsTheGearThere) {
    const PerformanceModel model = Model(Curve({{1000, 60}, {8000, 60}}));
    EXPECT_GT(model.ThrustN(0, 72.3456 / 3.6 * 0.999), 0.0);
    EXPECT_DOUBLE_EQ(model.ThrustN(0, 72.3456 / 3.6 * 1.001), 0.0);
    const auto shifts = model.ShiftPoints();
    ASSERT_EQ(shifts.size(), 5u);
    EXPECT_NEAR(shifts[0].speedKmh, 72.3456, 1e-6); // 8000 rpm in 1st
    EXPECT_NEAR(shifts[0].rpm, 8000, 1e-6);
    EXPECT_TRUE(shifts[0].atRevLimit);
}

TEST(PerformanceModel, PeakThrustIsAtTheCurvesPeak) {
    const auto peaks = Model(Peaky()).ThrustPeaks();
    ASSERT_EQ(peaks.size(), 6u);
    EXPECT_NEAR(peaks[0].thrustN, 0.9 * 100 * kKPerRatio * 2.5, 1e-9);
    EXPECT_NEAR(peaks[0].speedKmh, 90.432 * 0.8, 1e-9);
}

struct TopCase {
    const char* what;
    double cda;
    double kmh;
    int gear;
    TopSpeedLimit limit;
};

class PerformanceTopSpeed : public testing::TestWithParam<TopCase> {};

// Flat 60 N·m, 260 kg, Crr 0.015: thrust 900.46 N in 5th and 720.37 N in 6th against
// 38.25 N + ½·1.204·CdA·v².
TEST_P(PerformanceTopSpeed, IsWhereThrustMeetsResistanceOrTheRevLimit) {
    PerformanceInputs in;
    in.cdaM2 = GetParam().cda;
    const RealTopSpeed top = Model(Flat60(), in).TopSpeed();
    EXPECT_NEAR(top.kmh, GetParam().kmh, 1e-3);
    EXPECT_EQ(top.gear, GetParam().gear);
    EXPECT_EQ(top.limitedBy, GetParam().limit);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PerformanceTopSpeed,
    testing::Values(TopCase{"tops out in 5th by drag", 0.40, 215.4175, 5, TopSpeedLimit::Drag},
                    TopCase{"rev limit in 6th", 0.15, 282.6, 6, TopSpeedLimit::RevLimit},
                    TopCase{"no air at all", 0.0, 282.6, 6, TopSpeedLimit::RevLimit}),
    [](const auto& info) { return CaseName(info.param.what); });

TEST(PerformanceModel, LaunchLimitCapsTheAcceleration) {
    // 200 N·m leaves more than 0.5 g to spare up to 400 m: a = 4.903 m/s² throughout.
    PerformanceInputs in;
    in.launchLimitG = 0.5;
    in.shiftTimeS = 0.0;
    const AccelerationRun run = Model(Curve({{1000, 200}, {10000, 200}}), in).Run();
    ASSERT_TRUE(run.t100S && run.t200S && run.t400mS && run.v400mKmh);
    EXPECT_NEAR(*run.t100S, 5.66509, 1e-4);
    EXPECT_NEAR(*run.t200S, 11.33018, 1e-4);
    EXPECT_NEAR(*run.t400mS, 12.77320, 1e-4);
    EXPECT_NEAR(*run.v400mKmh, 225.4721, 1e-3);
}

// A launch held at a_max the whole way reaches speed v after exactly v / (a_max·g).
struct LaunchCase {
    const char* what;
    std::optional<double> AccelerationRun::*time;
    double speedMs;
};

class PerformanceLaunchTime : public ::testing::TestWithParam<LaunchCase> {};

TEST_P(PerformanceLaunchTime, IsTheSpeedOverTheLaunchLimit) {
    PerformanceInputs in;
    in.launchLimitG = 0.5;
    in.shiftTimeS = 0.0;
    const AccelerationRun run = Model(Curve({{1000, 200}, {10000, 200}}), in).Run();
    const std::optional<double>& time = run.*GetParam().time;
    ASSERT_TRUE(time);
    EXPECT_NEAR(*time, GetParam().speedMs / (0.5 * kStandardGravity), 1e-9);
}

INSTANTIATE_TEST_SUITE_P(
    Targets, PerformanceLaunchTime,
    ::testing::Values(LaunchCase{"60 mph", &AccelerationRun::t60mphS, 26.8224},
                      LaunchCase{"100 kmh", &AccelerationRun::t100S, 100 / 3.6},
                      LaunchCase{"200 kmh", &AccelerationRun::t200S, 200 / 3.6}),
    [](const auto& info) { return CaseName(info.param.what); });

TEST(PerformanceModel, SixtyMphComesJustBeforeOneHundredKmh) {
    // 60 mph is 96.56 km/h: on a real launch it is reached a little earlier than 100 km/h.
    for (const TorqueCurve& curve : {Flat60(), Peaky()}) {
        const AccelerationRun run = Model(curve).Run();
        ASSERT_TRUE(run.t60mphS && run.t100S);
        EXPECT_LT(*run.t60mphS, *run.t100S);
        EXPECT_GT(*run.t60mphS, 0.8 * *run.t100S);
    }
}

// With a flat 60 N·m, the drag area sets the top speed: above 100 km/h, between 60 mph
// (96.56 km/h) and 100 km/h, or below 60 mph.
struct TargetCase {
    const char* what;
    double cdaM2;
    bool reaches60Mph;
    bool reaches100Kmh;
};

class PerformanceTargets : public ::testing::TestWithParam<TargetCase> {};

TEST_P(PerformanceTargets, AreReachedOnlyBelowTheTopSpeed) {
    PerformanceInputs in;
    in.cdaM2 = GetParam().cdaM2;
    const AccelerationRun run = Model(Flat60(), in).Run();
    EXPECT_EQ(run.t60mphS.has_value(), GetParam().reaches60Mph);
    EXPECT_EQ(run.t100S.has_value(), GetParam().reaches100Kmh);
    EXPECT_TRUE(run.t400mS);
}

INSTANTIATE_TEST_SUITE_P(Tops, PerformanceTargets,
                         ::testing::Values(TargetCase{"top 112 kmh", 3.0, true, true},
                                           TargetCase{"top 98.6 kmh", 3.9, true, false},
                                           TargetCase{"top 93.9 kmh", 4.3, false, false}),
                         [](const auto& info) { return CaseName(info.param.what); });

TEST(PerformanceModel, SpeedsBeyondTheTopAreNotReached) {
    PerformanceInputs in;
    in.cdaM2 = 2.0; // top about 118 km/h
    const AccelerationRun run = Model(Flat60(), in).Run();
    EXPECT_TRUE(run.t100S);
    EXPECT_FALSE(run.t200S);
    ASSERT_TRUE(run.t400mS);
    EXPECT_LT(*run.v400mKmh, Model(Flat60(), in).TopSpeed().kmh);
}

TEST(PerformanceModel, RunTimesConvergeAsTheStepHalves) {
    for (const TorqueCurve& curve : {Flat60(), Peaky()}) {
        const PerformanceModel model = Model(curve);
        const AccelerationRun coarse = model.Run();
        const AccelerationRun fine = model.Run(PerformanceModel::kDefaultStepS / 2);
        const AccelerationRun reference = model.Run(0.001);
        ASSERT_TRUE(coarse.t100S && coarse.t400mS && fine.t100S && fine.t400mS);
        ASSERT_TRUE(coarse.t60mphS && fine.t60mphS && reference.t60mphS);
        EXPECT_LT(std::abs(*coarse.t60mphS / *fine.t60mphS - 1), 0.005);
        EXPECT_LT(std::abs(*coarse.t60mphS / *reference.t60mphS - 1), 0.01);
        EXPECT_LT(std::abs(*coarse.t100S / *fine.t100S - 1), 0.005);
        EXPECT_LT(std::abs(*coarse.t400mS / *fine.t400mS - 1), 0.005);
        EXPECT_LT(std::abs(*coarse.t100S / *reference.t100S - 1), 0.01);
        EXPECT_LT(std::abs(*coarse.t400mS / *reference.t400mS - 1), 0.01);
        if (coarse.t200S) {
            EXPECT_LT(std::abs(*coarse.t200S / *fine.t200S - 1), 0.005);
        }
    }
}

TEST(PerformanceModel, ShiftsCostTime) {
    PerformanceInputs slow, quick;
    slow.shiftTimeS = 0.5;
    quick.shiftTimeS = 0.0;
    EXPECT_GT(*Model(Peaky(), slow).Run().t100S, *Model(Peaky(), quick).Run().t100S + 0.3);
}

// The launch rpm a rider uses unless told: the rpm of the largest torque, the lowest of a tie,
// at most 90 % of the rev limit.
struct DefaultLaunchCase {
    const char* what;
    std::vector<TorquePoint> points;
    double revLimit;
    double rpm;
};

class PerformanceDefaultLaunch : public testing::TestWithParam<DefaultLaunchCase> {};

TEST_P(PerformanceDefaultLaunch, IsThePeakTorqueRpmBelowTheRevLimit) {
    EXPECT_DOUBLE_EQ(
        PerformanceModel::DefaultLaunchRpm(Curve(GetParam().points), GetParam().revLimit),
        GetParam().rpm);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PerformanceDefaultLaunch,
    testing::Values(
        DefaultLaunchCase{"peak torque rpm", {{1000, 50}, {8000, 100}, {10000, 50}}, 10000, 8000},
        DefaultLaunchCase{"lowest of a tie", {{3000, 60}, {6000, 60}, {9000, 40}}, 10000, 3000},
        // 0.9 × 10000 = 9000, below the peak at 9800.
        DefaultLaunchCase{
            "ninety percent of the rev limit", {{1000, 50}, {9800, 100}, {10000, 90}}, 10000, 9000},
        DefaultLaunchCase{"no rev limit given", {{1000, 50}, {9800, 100}, {10000, 90}}, 0, 9800}),
    [](const auto& info) { return CaseName(info.param.what); });

// Off the line the clutch slips at the launch rpm: thrust η·T(n_launch)·k₁ until the road speed
// turns the engine that fast in 1st. Peaky in 1st (k₁ = 2.5 × 16.67512 = 41.68780):
//   default launch 8000 rpm: 0.9 × 100 × 41.68780 = 3751.902 N up to 72.3456 km/h (where the
//   curve itself gives 100 N·m); without the clutch 5 m/s would be 1990 rpm, 57.07 N·m, 2141 N;
//   a launch rpm of 500, below the curve's first point, takes that point's 50 N·m: 1875.951 N
//   up to 500 rpm in 1st, 1.256 m/s.
struct ClutchCase {
    const char* what;
    std::optional<double> launchRpm;
    double speedMs;
    double thrustN;
};

class PerformanceClutch : public testing::TestWithParam<ClutchCase> {};

TEST_P(PerformanceClutch, PassesTheLaunchRpmsTorque) {
    PerformanceInputs in;
    in.launchRpm = GetParam().launchRpm;
    EXPECT_NEAR(Model(Peaky(), in).ThrustN(0, GetParam().speedMs), GetParam().thrustN, 1e-3);
}

INSTANTIATE_TEST_SUITE_P(Cases, PerformanceClutch,
                         testing::Values(ClutchCase{"standstill", std::nullopt, 0.0, 3751.902},
                                         ClutchCase{"at 5 m/s", std::nullopt, 5.0, 3751.902},
                                         ClutchCase{"just below the launch speed", std::nullopt,
                                                    72.3456 / 3.6 * 0.999, 3751.902},
                                         ClutchCase{"below the curve's first point", 500.0, 1.0,
                                                    1875.951},
                                         ClutchCase{"told launch rpm", 8000.0, 5.0, 3751.902}),
                         [](const auto& info) { return CaseName(info.param.what); });

TEST(PerformanceModel, LaunchRpmIsTheDefaultUnlessToldAndNeverAboveTheRevLimit) {
    EXPECT_DOUBLE_EQ(Model(Peaky()).LaunchRpm(), 8000);
    EXPECT_DOUBLE_EQ(Model(Peaky()).Evaluate().launchRpm, 8000);
    VehicleSpec record;
    SetSixGears(record);
    PerformanceInputs in;
    in.torque = Peaky();
    in.launchRpm = 10500;
    const auto refused = PerformanceModel::Build(AnalyseGearing(record), in);
    ASSERT_TRUE(std::holds_alternative<std::string>(refused));
    EXPECT_NE(std::get<std::string>(refused).find("10500"), std::string::npos);
}

// One gear of 1.0 (k = 16.67512), no air and no rolling resistance, 260 kg; the curve
// (1000, 20) (9000, 100) (10000, 100) launches at 9000 rpm (the lowest of the tie, also 90 %
// of 10000): 0.9 × 100 × 16.67512 = 1500.761 N, a = 5.772157 m/s² (0.589 g, under the 1 g
// limit), held up to 9000 rpm = 203.47 km/h. 0–100 km/h: 27.7778 / 5.772157 = 4.81237 s;
// 0–200 km/h: 9.62475 s. Tied to the road from standstill, the engine would give 20 N·m.
TEST(PerformanceModel, LaunchRunsOnTheLaunchRpmsTorque) {
    VehicleSpec record;
    record.m_gear1 = 1.0;
    record.m_primaryRatio = 2.0;
    record.m_secondaryRatio = 2.5;
    record.m_outerDiameter = 600;
    record.m_revLimit = 10000;
    PerformanceInputs in;
    in.torque = Curve({{1000, 20}, {9000, 100}, {10000, 100}});
    in.cdaM2 = 0.0;
    in.rollingResistance = 0.0;
    const auto built = PerformanceModel::Build(AnalyseGearing(record), in);
    const AccelerationRun run = std::get<PerformanceModel>(built).Run();
    ASSERT_TRUE(run.t100S && run.t200S);
    EXPECT_NEAR(*run.t100S, 4.81237, 1e-4);
    EXPECT_NEAR(*run.t200S, 9.62475, 1e-4);
}

// Flat 60 N·m shifts at 10000 rpm: 90.432, 113.04, 141.3, 180.864 and 226.08 km/h; with CdA
// 0.15 it would reach 282.6 km/h in 6th.
struct LimiterCase {
    const char* what;
    double limitKmh;
    double cda;
    double topKmh;
    int gear;
    TopSpeedLimit limit;
};

class PerformanceLimiter : public testing::TestWithParam<LimiterCase> {};

TEST_P(PerformanceLimiter, CapsTheTopSpeedInTheGearTheRunIsIn) {
    PerformanceInputs in;
    in.cdaM2 = GetParam().cda;
    in.speedLimitKmh = GetParam().limitKmh;
    const RealTopSpeed top = Model(Flat60(), in).TopSpeed();
    EXPECT_NEAR(top.kmh, GetParam().topKmh, 1e-3);
    EXPECT_EQ(top.gear, GetParam().gear);
    EXPECT_EQ(top.limitedBy, GetParam().limit);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PerformanceLimiter,
    testing::Values(LimiterCase{"in 6th", 250, 0.15, 250, 6, TopSpeedLimit::Limiter},
                    LimiterCase{"in 5th", 200, 0.15, 200, 5, TopSpeedLimit::Limiter},
                    LimiterCase{"in 4th", 150, 0.15, 150, 4, TopSpeedLimit::Limiter},
                    LimiterCase{"above the drag limited top", 299, 0.40, 215.4175, 5,
                                TopSpeedLimit::Drag}),
    [](const auto& info) { return CaseName(info.param.what); });

TEST(PerformanceModel, LimiterHoldsTheRunAtTheLimit) {
    PerformanceInputs in;
    in.cdaM2 = 0.15;
    in.speedLimitKmh = 150;
    const AccelerationRun run = Model(Flat60(), in).Run();
    ASSERT_TRUE(run.t100S && run.t400mS && run.v400mKmh);
    EXPECT_FALSE(run.t200S);
    EXPECT_NEAR(*run.v400mKmh, 150, 1e-9);
    in.speedLimitKmh.reset();
    const AccelerationRun free = Model(Flat60(), in).Run();
    EXPECT_NEAR(*run.t100S, *free.t100S, 1e-9);
    EXPECT_GT(*run.t400mS, *free.t400mS);
}

TEST(PerformanceModel, RefusesWhatItCannotModel) {
    VehicleSpec record;
    SetSixGears(record);
    PerformanceInputs in;
    EXPECT_TRUE(
        std::holds_alternative<std::string>(PerformanceModel::Build(AnalyseGearing(record), in)));
    in.torque = Flat60();
    in.massKg = -1;
    EXPECT_TRUE(
        std::holds_alternative<std::string>(PerformanceModel::Build(AnalyseGearing(record), in)));
    in.massKg = 200;
    record.m_primaryRatio = 0;
    EXPECT_TRUE(
        std::holds_alternative<std::string>(PerformanceModel::Build(AnalyseGearing(record), in)));
}

} // namespace
