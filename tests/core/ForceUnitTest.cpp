#include <gtest/gtest.h>

#include "core/ForceUnit.h"
#include "support/CaseName.h"

namespace {

struct ShownCase {
    const char* what;
    SpeedUnit speed;
    ForceUnit metric;
    ForceUnit shown;
    const char* text;
    double shownFor1000N;
};

class ForceUnitShown : public ::testing::TestWithParam<ShownCase> {};

TEST_P(ForceUnitShown, FollowsTheSpeedUnitAndTheRidersChoice) {
    const ShownCase& c = GetParam();
    const ForceUnit unit = ShownForceUnit(c.speed, c.metric);
    EXPECT_EQ(unit, c.shown);
    EXPECT_EQ(ForceUnitText(unit), c.text);
    EXPECT_NEAR(NewtonsToUnit(1000, unit), c.shownFor1000N, 1e-9);
}

INSTANTIATE_TEST_SUITE_P(
    Units, ForceUnitShown,
    ::testing::Values(ShownCase{"kmh newtons", SpeedUnit::Kmh, ForceUnit::Newton, ForceUnit::Newton,
                                "N", 1000},
                      ShownCase{"kmh kgf", SpeedUnit::Kmh, ForceUnit::KilogramForce,
                                ForceUnit::KilogramForce, "kgf", 101.97162129779283},
                      ShownCase{"mph overrides newtons", SpeedUnit::Mph, ForceUnit::Newton,
                                ForceUnit::PoundForce, "lbf", 224.80894309971047},
                      ShownCase{"mph overrides kgf", SpeedUnit::Mph, ForceUnit::KilogramForce,
                                ForceUnit::PoundForce, "lbf", 224.80894309971047},
                      ShownCase{"lbf is no metric choice", SpeedUnit::Kmh, ForceUnit::PoundForce,
                                ForceUnit::Newton, "N", 1000}),
    [](const auto& info) { return CaseName(info.param.what); });

TEST(ForceUnit, MetricChoiceRoundTripsThroughItsSettingsWord) {
    for (const ForceUnit metric : {ForceUnit::Newton, ForceUnit::KilogramForce})
        EXPECT_EQ(MetricForceFromKey(MetricForceKey(metric)), metric);
    for (const char* unknown : {"", "lbf", "KGF", "newton"})
        EXPECT_EQ(MetricForceFromKey(unknown), ForceUnit::Newton) << unknown;
}

} // namespace
