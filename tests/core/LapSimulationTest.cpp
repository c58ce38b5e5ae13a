#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <variant>

#include "core/GearAnalysis.h"
#include "core/LapSimulation.h"
#include "core/ModelLapVehicle.h"
#include "support/ExamplePerformance.h"
#include "support/ExampleVehicles.h"

namespace {

// One gear, a constant acceleration up to a top speed where the engine is at its end, no drag.
class ConstantVehicle : public LapVehicle {
public:
    ConstantVehicle(double accelerationMs2, double topMs = 1e9)
        : m_a(accelerationMs2), m_top(topMs) {}
    int GearAt(double) const override { return 1; }
    double DriveAccelerationMs2(int, double v) const override { return v >= m_top ? 0.0 : m_a; }
    double CoastAccelerationMs2(double) const override { return 0.0; }
    double ShiftTimeS() const override { return 0.0; }
    bool AtEngineEnd(int, double v) const override { return v >= m_top; }

private:
    double m_a, m_top;
};

// The time over a straight of `length` from a corner taken at v1 to one taken at v2: full
// throttle at `a` (up to `top`), then braking at `b`. The throttle and the brake meet where
// v1² + 2a·x = v2² + 2b·(L − x).
double StraightTime(double v1, double v2, double length, double a, double b, double top = 1e9) {
    const double x = (v2 * v2 - v1 * v1 + 2 * b * length) / (2 * (a + b));
    const double peak = std::sqrt(v1 * v1 + 2 * a * x);
    if (peak <= top)
        return (peak - v1) / a + (peak - v2) / b;
    const double cruise =
        length - (top * top - v1 * v1) / (2 * a) - (top * top - v2 * v2) / (2 * b);
    return (top - v1) / a + (top - v2) / b + cruise / top;
}

// A straight of `pieces` metres whose two ends are corners of radius r1 and r2, logged at
// their corner speeds for the lateral acceleration `lateral`.
LapTrack Straight(std::size_t pieces, double r1, double r2, double lateral) {
    LapTrack track;
    track.curvature.assign(pieces + 1, 0.0);
    track.loggedSpeedMs.assign(pieces + 1, 30.0);
    track.loggedTimeS.assign(pieces + 1, 0.0);
    track.curvature.front() = 1 / r1;
    track.curvature.back() = 1 / r2;
    track.loggedSpeedMs.front() = std::sqrt(lateral * r1);
    track.loggedSpeedMs.back() = std::sqrt(lateral * r2);
    return track;
}

struct StraightCase {
    const char* what;
    double a, top;     // the setup
    double length, r;  // the straight, between two corners of radius r
    double b, lateral; // the rider
    bool limiter;
};

class LapStraightCase : public testing::TestWithParam<StraightCase> {};

// Corners of 40 m at 10 m/s² are taken at 20 m/s. Full throttle at 5 m/s² from 20 m/s and
// braking at 10 m/s² for the next 20 m/s corner meet 666.7 m into a 1000 m straight at
// 84.06 m/s: 12.81 + 6.41 = 19.22 s. With the engine's end at 40 m/s: 20/6 s up, 2 s down and
// 840 m at 40 m/s, 26.33 s.
TEST_P(LapStraightCase, TakesTheTimeWorkedOutByHand) {
    const StraightCase& c = GetParam();
    const LapTrack track = Straight(std::size_t(c.length), c.r, c.r, c.lateral);
    const ConstantVehicle vehicle(c.a, c.top);
    const LapResult lap =
        SimulateLap(track, {c.lateral, c.b}, vehicle, false, {0, track.Size() - 1});
    const double v = std::sqrt(c.lateral * c.r);
    const double expected = StraightTime(v, v, c.length, c.a, c.b, c.top);
    EXPECT_NEAR(lap.lapTimeS, expected, expected * 2e-3) << c.what;
    ASSERT_EQ(lap.straights.size(), 1u);
    EXPECT_NEAR(lap.straights[0].timeS, lap.lapTimeS, 1e-9);
    EXPECT_EQ(lap.straights[0].limiter, c.limiter) << c.what;
    EXPECT_NEAR(lap.speedMs.front(), v, 1e-9);
    EXPECT_NEAR(lap.speedMs.back(), v, 1e-9);
}

INSTANTIATE_TEST_SUITE_P(
    Straights, LapStraightCase,
    testing::Values(
        StraightCase{"a tall setup that never reaches its end", 5, 90, 1000, 40, 10, 10, false},
        StraightCase{"a short setup on its limiter", 6, 40, 1000, 40, 10, 10, true},
        StraightCase{"the short setup on a short straight", 6, 40, 60, 22.5, 10, 10, false},
        StraightCase{"the tall setup on a short straight", 3, 90, 60, 22.5, 10, 10, false}));

// On a long straight the setup on its limiter loses to the taller one; on a tight track the
// tall one loses to the short one.
TEST(LapSimulation, TheRightGearingDependsOnTheTrack) {
    const ConstantVehicle shortGearing(6, 40), tallGearing(3, 90);
    const auto time = [](const LapTrack& track, const LapVehicle& vehicle) {
        return SimulateLap(track, {10, 10}, vehicle, false, {0, track.Size() - 1}).lapTimeS;
    };
    const LapTrack fast = Straight(1000, 40, 40, 10);
    const LapTrack tight = Straight(60, 22.5, 22.5, 10);
    EXPECT_GT(time(fast, shortGearing), time(fast, tallGearing));
    EXPECT_LT(time(tight, shortGearing), time(tight, tallGearing));
}

// An oval: two straights and two half circles of 50 m, taken at √(12.5·50) = 25 m/s. Each
// straight, 201 m from corner to corner, is ridden as worked out above; the lap is the same
// wherever it is cut open.
TEST(LapSimulation, AClosedLapEndsAsItStartsWhereverItIsCut) {
    LapTrack oval;
    for (int section = 0; section < 4; ++section) {
        const bool corner = section % 2 == 1;
        for (int i = 0; i < (corner ? 157 : 200); ++i)
            oval.curvature.push_back(corner ? 1.0 / 50 : 0.0);
    }
    oval.loggedSpeedMs.assign(oval.Size(), 25.0);
    oval.loggedTimeS.assign(oval.Size(), 0.0);
    const RiderLimits rider{12.5, 8};
    const ConstantVehicle vehicle(4);
    const std::vector<std::size_t> corners = {200, 357, 557, 714 - 1};
    const LapResult lap = SimulateLap(oval, rider, vehicle, true, corners);
    const double expected = 2 * 156 / 25.0 + 2 * StraightTime(25, 25, 201, 4, 8);
    EXPECT_NEAR(lap.lapTimeS, expected, expected * 1e-3);
    EXPECT_NEAR(lap.speedMs.front(), lap.speedMs.back(), 0.5);

    LapTrack turned = oval;
    std::rotate(turned.curvature.begin(), turned.curvature.begin() + 100, turned.curvature.end());
    const LapResult again = SimulateLap(turned, rider, vehicle, true, {});
    EXPECT_NEAR(again.lapTimeS, lap.lapTimeS, 1e-6);
}

// Corners of 30, 60 and 100 m taken at 1.1 g give 1.1 g back; a log braking from 40 m/s at
// 8 m/s² gives 8 m/s².
TEST(LapSimulation, TheRidersLimitsComeFromTheLoggedLap) {
    const double g11 = 1.1 * 9.80665;
    LapTrack track;
    std::vector<std::size_t> corners;
    for (double r : {30.0, 60.0, 100.0}) {
        corners.push_back(track.Size());
        track.curvature.push_back(1 / r);
        track.loggedSpeedMs.push_back(std::sqrt(g11 * r));
        track.loggedTimeS.push_back(0);
    }
    const std::size_t braking = track.Size();
    for (double s = 0;; s += LapTrack::kStepM) {
        const double v = std::sqrt(40 * 40 - 2 * 8 * s);
        if (v < 10)
            break;
        track.curvature.push_back(0);
        track.loggedSpeedMs.push_back(v);
        track.loggedTimeS.push_back(100 + (40 - v) / 8);
    }
    ASSERT_GT(track.Size(), braking + 50);
    const RiderLimits limits = FitRiderLimits(track, corners);
    EXPECT_NEAR(limits.lateralMs2, g11, 1e-9);
    EXPECT_NEAR(limits.brakingMs2, 8, 1e-9);
}

// A circle of 100 m ridden at 20 m/s, logged ten times a second, near 35° north: 0.01 /m.
TEST(LapTrack, CurvatureComesFromTheHeadingAlongThePositions) {
    std::vector<LapSample> samples;
    const double metresPerDegree = 6371008.8 * std::numbers::pi / 180;
    for (int k = 0; k <= 300; ++k) {
        const double angle = 20.0 * k / 10 / 100; // 2 m a sample along a 100 m radius
        samples.push_back({k / 10.0, 35 + 100 * std::sin(angle) / metresPerDegree,
                           135 + 100 * (1 - std::cos(angle)) / metresPerDegree /
                                     std::cos(35 * std::numbers::pi / 180),
                           20});
    }
    const auto built = BuildLapTrack(samples);
    ASSERT_TRUE(std::holds_alternative<LapTrack>(built));
    const LapTrack& track = std::get<LapTrack>(built);
    EXPECT_NEAR(track.LengthM(), 600, 3);
    for (std::size_t i = 50; i + 50 < track.Size(); i += 50)
        EXPECT_NEAR(std::abs(track.curvature[i]), 0.01, 0.0003) << i;
    EXPECT_NEAR(track.loggedTimeS[300], 15, 0.05);
    EXPECT_TRUE(
        std::holds_alternative<std::string>(BuildLapTrack({samples[0], samples[1], samples[2]})));
}

// A fix far from the others (another hemisphere, as a glitching receiver gives) is no track:
// refused with the two distances, never meshed into millions of pieces; nor is a log longer
// than any day's riding.
TEST(LapTrack, PositionsThatRunFarBeyondTheSpeedsAreRefused) {
    std::vector<LapSample> samples;
    for (int k = 0; k <= 60; ++k)
        samples.push_back({double(k), 52 + k * 20 / 111195.0, 13, 20});
    ASSERT_TRUE(std::holds_alternative<LapTrack>(BuildLapTrack(samples)));
    samples[30].latitudeDeg = -52;
    samples[30].longitudeDeg = -7.5;
    const auto built = BuildLapTrack(samples);
    ASSERT_TRUE(std::holds_alternative<std::string>(built));
    EXPECT_NE(std::get<std::string>(built).find("1.2 km"), std::string::npos)
        << std::get<std::string>(built);

    // Positions and speeds that agree, but over 1200 km: no lap, and no mesh that size.
    std::vector<LapSample> far;
    for (int k = 0; k <= 4000; ++k)
        far.push_back({double(k), k * 300 / 111195.0, 13, 300});
    const auto tooLong = BuildLapTrack(far);
    ASSERT_TRUE(std::holds_alternative<std::string>(tooLong));
    EXPECT_NE(std::get<std::string>(tooLong).find("1200 km"), std::string::npos)
        << std::get<std::string>(tooLong);
}

// The example bike on stock gearing against a final drive half as long again, with the
// twin's torque: between two hairpins 1.5 km apart the short one reaches its rev limit and
// loses time.
TEST(ModelLapVehicle, AGearingOnItsRevLimitLosesOnALongStraight) {
    const auto vehicle = [](double secondaryScale) {
        VehicleSpec record = SixGearBike();
        record.m_secondaryRatio *= secondaryScale;
        auto model = PerformanceModel::Build(AnalyseGearing(record), TwinInputs());
        return ModelLapVehicle(std::get<PerformanceModel>(std::move(model)), TwinInputs());
    };
    const LapTrack track = Straight(1500, 15, 15, 12);
    const std::vector<std::size_t> corners = {0, track.Size() - 1};
    const LapResult stock = SimulateLap(track, {12, 9}, vehicle(1.0), false, corners);
    const LapResult shorter = SimulateLap(track, {12, 9}, vehicle(1.6), false, corners);
    EXPECT_TRUE(shorter.straights.at(0).limiter);
    EXPECT_FALSE(stock.straights.at(0).limiter);
    EXPECT_GT(shorter.lapTimeS, stock.lapTimeS);
}

} // namespace
