#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "core/TorqueCurve.h"

#include "support/CaseName.h"

namespace {

TEST(TorqueFromPower, DividesPowerByAngularSpeedInEachUnit) {
    // 100 kW at 10000 rpm: 100000 W / (2π·10000/60 rad/s) = 95.493 N·m.
    EXPECT_NEAR(TorqueFromPower(10000, 100, PowerUnit::Kilowatt), 95.4930, 1e-4);
    EXPECT_NEAR(TorqueFromPower(10000, 100, PowerUnit::MetricHorsepower), 70.2349, 1e-4);
    EXPECT_NEAR(TorqueFromPower(10000, 100, PowerUnit::Horsepower), 71.2091, 1e-4);
}

TEST(TorqueCurve, IsLinearBetweenPointsFlatBelowAndNothingAbove) {
    const auto curve = TorqueCurve::FromPoints({{2000, 40}, {6000, 80}, {9000, 50}});
    ASSERT_TRUE(curve);
    EXPECT_DOUBLE_EQ(curve->TorqueAt(4000), 60);
    EXPECT_DOUBLE_EQ(curve->TorqueAt(7500), 65);
    EXPECT_DOUBLE_EQ(curve->TorqueAt(6000), 80);
    EXPECT_DOUBLE_EQ(curve->TorqueAt(500), 40); // the clutch slips
    EXPECT_DOUBLE_EQ(curve->TorqueAt(0), 40);
    EXPECT_DOUBLE_EQ(curve->TorqueAt(9000), 50);
    EXPECT_DOUBLE_EQ(curve->TorqueAt(9000.5), 0);
    EXPECT_DOUBLE_EQ(curve->TorqueAt(std::numeric_limits<double>::quiet_NaN()), 0);
    EXPECT_DOUBLE_EQ(TorqueCurve().TorqueAt(5000), 0);
}

struct FaultCase {
    const char* what;
    std::vector<TorquePoint> points;
    TorqueCurveFault::Kind kind;
    std::size_t index;
};

class TorquePointsFault : public testing::TestWithParam<FaultCase> {};

TEST_P(TorquePointsFault, NamesTheFirstBadPoint) {
    const auto fault = CheckTorquePoints(GetParam().points);
    ASSERT_TRUE(fault);
    EXPECT_EQ(fault->kind, GetParam().kind);
    EXPECT_EQ(fault->index, GetParam().index);
    EXPECT_FALSE(TorqueCurve::FromPoints(GetParam().points));
}

const double kNaN = std::numeric_limits<double>::quiet_NaN();

INSTANTIATE_TEST_SUITE_P(
    Cases, TorquePointsFault,
    testing::Values(
        FaultCase{"none", {}, TorqueCurveFault::TooFewPoints, 0},
        FaultCase{"one", {{3000, 50}}, TorqueCurveFault::TooFewPoints, 1},
        FaultCase{"rpm zero", {{0, 50}, {3000, 60}}, TorqueCurveFault::RpmNotPositive, 0},
        FaultCase{"repeated rpm",
                  {{2000, 50}, {3000, 60}, {3000, 61}},
                  TorqueCurveFault::RpmNotAscending,
                  2},
        FaultCase{"descending", {{4000, 50}, {3000, 60}}, TorqueCurveFault::RpmNotAscending, 1},
        FaultCase{"negative torque", {{2000, 50}, {3000, -1}}, TorqueCurveFault::NegativeTorque, 1},
        FaultCase{
            "torque not a number", {{2000, kNaN}, {3000, 1}}, TorqueCurveFault::NegativeTorque, 0},
        // Beyond any motorcycle engine: 1e308 N·m once gave shift points that were not numbers.
        FaultCase{"torque beyond an engine",
                  {{2000, 50}, {3000, 1e308}},
                  TorqueCurveFault::TorqueTooHigh,
                  1},
        FaultCase{"torque just above the range",
                  {{2000, 2000}, {3000, 2000.5}},
                  TorqueCurveFault::TorqueTooHigh,
                  1},
        FaultCase{"rpm below one", {{0.5, 50}, {3000, 60}}, TorqueCurveFault::RpmNotPositive, 0},
        FaultCase{
            "rpm beyond an engine", {{2000, 50}, {30001, 60}}, TorqueCurveFault::RpmTooHigh, 1}),
    [](const auto& info) { return CaseName(info.param.what); });

TEST(TorqueCurve, EveryFaultHasText) {
    for (auto kind : {TorqueCurveFault::TooFewPoints, TorqueCurveFault::RpmNotPositive,
                      TorqueCurveFault::RpmNotAscending, TorqueCurveFault::NegativeTorque,
                      TorqueCurveFault::RpmTooHigh, TorqueCurveFault::TorqueTooHigh})
        EXPECT_FALSE(TorqueCurveFaultText(kind).empty());
}

} // namespace
