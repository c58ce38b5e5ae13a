#include <gtest/gtest.h>

#include <limits>

#include "core/CruiseSpeed.h"

namespace {

struct CruiseCase {
    double value;
    SpeedUnit unit;
    const char* problem; // "" when the speed is taken
};

class CruiseSpeedCase : public testing::TestWithParam<CruiseCase> {};

TEST_P(CruiseSpeedCase, IsTakenOrRefusedWithItsReason) {
    const CruiseCase& c = GetParam();
    const auto problem = CruiseSpeedProblem(c.value, c.unit);
    EXPECT_EQ(problem.value_or(""), c.problem) << c.value;
}

INSTANTIATE_TEST_SUITE_P(
    Speeds, CruiseSpeedCase,
    testing::Values(
        CruiseCase{100, SpeedUnit::Kmh, ""}, CruiseCase{0.5, SpeedUnit::Kmh, ""},
        CruiseCase{1000, SpeedUnit::Kmh, ""}, CruiseCase{621, SpeedUnit::Mph, ""},
        CruiseCase{0, SpeedUnit::Kmh, "巡航速度 0 km/h は 0 より大きくなければなりません"},
        CruiseCase{-50, SpeedUnit::Kmh, "巡航速度 -50 km/h は 0 より大きくなければなりません"},
        CruiseCase{1000.5, SpeedUnit::Kmh, "巡航速度 1000.5 km/h は 1000 km/h を超えています"},
        CruiseCase{622, SpeedUnit::Mph, "巡航速度 622 mph は 1000 km/h を超えています"},
        CruiseCase{std::numeric_limits<double>::quiet_NaN(), SpeedUnit::Kmh,
                   "巡航速度 nan km/h は有限の数ではありません"},
        CruiseCase{std::numeric_limits<double>::infinity(), SpeedUnit::Mph,
                   "巡航速度 inf mph は有限の数ではありません"}));

} // namespace
