#include <gtest/gtest.h>

#include <limits>
#include <vector>

#include "core/NiceScale.h"
#include "core/ShiftChartSeries.h"
#include "support/ExampleVehicles.h"

namespace {

TEST(ShiftChartLines, EachGearStartsWhereThePreviousShiftedUpAndEndsAtTheRevLimit) {
    VehicleSpec record;
    SetSixGears(record);
    const auto lines = ShiftChartLines(AnalyseGearing(record));
    ASSERT_EQ(lines.size(), 6u);
    EXPECT_EQ(lines[0].fromKmh, 0.0);
    EXPECT_EQ(lines[0].fromRpm, 0.0);
    EXPECT_DOUBLE_EQ(lines[0].toKmh, 90.432);
    EXPECT_EQ(lines[0].toRpm, 10000.0);
    EXPECT_EQ(lines[2].fromKmh, lines[1].toKmh);
    EXPECT_DOUBLE_EQ(lines[3].fromRpm, 7812.5);
    const ShiftChartExtent extent = ExtentOf(lines);
    EXPECT_DOUBLE_EQ(extent.kmh, 282.6);
    EXPECT_EQ(extent.rpm, 10000.0);
}

TEST(ShiftChartLines, GearWhoseSpeedIsNotFiniteIsLeftOut) {
    VehicleSpec record;
    SetSixGears(record);
    record.m_primaryRatio = 0;
    EXPECT_TRUE(ShiftChartLines(AnalyseGearing(record)).empty());
    EXPECT_EQ(ExtentOf({}).kmh, 0.0);
}

struct ScaleCase {
    double largest;
    double step;
    double top;
};

class NiceScaleCase : public testing::TestWithParam<ScaleCase> {};

TEST_P(NiceScaleCase, CoversTheLargestValueInRoundSteps) {
    const ScaleCase& c = GetParam();
    const NiceScale scale = NiceScale::For(c.largest);
    EXPECT_DOUBLE_EQ(scale.step, c.step) << c.largest;
    EXPECT_DOUBLE_EQ(scale.top, c.top) << c.largest;
    EXPECT_EQ(scale.ticks.front(), 0.0);
    EXPECT_DOUBLE_EQ(scale.ticks.back(), scale.top);
}

INSTANTIATE_TEST_SUITE_P(Values, NiceScaleCase,
                         testing::Values(ScaleCase{282.6, 50, 300}, ScaleCase{10000, 2000, 10000},
                                         ScaleCase{13000, 2500, 15000}, ScaleCase{175.6, 50, 200},
                                         ScaleCase{0.7, 0.2, 0.8}, ScaleCase{0, 1, 1},
                                         ScaleCase{-5, 1, 1},
                                         ScaleCase{std::numeric_limits<double>::infinity(), 1, 1}));

} // namespace
