#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>

#include "core/TopSpeedCalculator.h"
#include "support/CaseName.h"
#include "support/ExampleVehicles.h"

namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

TEST(VehicleSpec, DefaultsToPositiveZerosAndAnEmptyName) {
    const VehicleSpec s;
    for (const auto& field : kVehicleSpecNumberFields) {
        EXPECT_EQ(s.*field.member, 0.0) << field.name;
        EXPECT_FALSE(std::signbit(s.*field.member)) << field.name;
    }
    EXPECT_TRUE(s.m_vehicleName.empty());
}

TEST(TopSpeed, NewDocumentShowsZeroWithoutDerivingAnything) {
    VehicleSpec s;
    const TopSpeedResult r = CalculateTopSpeed(s);
    EXPECT_EQ(r.speedText, "0Km/h");
    EXPECT_EQ(r.circumferenceKm, 0.0);
    EXPECT_EQ(s.m_secondaryRatio, 0.0);
    EXPECT_EQ(s.m_outerDiameter, 0.0);
}

TEST(TopSpeed, ExampleBikeDerivesRatioAndDiameterAndGivesTheSpeed) {
    VehicleSpec s = ExampleBike();
    s.m_vehicleName = "name stays";
    const TopSpeedResult r = CalculateTopSpeed(s);
    EXPECT_EQ(s.m_secondaryRatio, 3.0);
    EXPECT_DOUBLE_EQ(s.m_outerDiameter, 629.8);
    EXPECT_DOUBLE_EQ(r.circumferenceKm, 0.001977572);
    EXPECT_EQ(r.speedText, "197.8Km/h");
    EXPECT_EQ(s.m_vehicleName, "name stays");
}

struct Variant {
    const char* what;
    std::function<void(VehicleSpec&)> change;
    const char* speedText;
    double secondaryRatioAfter;
    double outerDiameterAfter;
};

class TopSpeedVariant : public testing::TestWithParam<Variant> {};

TEST_P(TopSpeedVariant, GivesItsText) {
    const Variant& v = GetParam();
    SCOPED_TRACE(v.what);
    VehicleSpec s = ExampleBike();
    v.change(s);
    const TopSpeedResult r = CalculateTopSpeed(s);
    EXPECT_EQ(r.speedText, v.speedText);
    EXPECT_DOUBLE_EQ(s.m_secondaryRatio, v.secondaryRatioAfter);
    EXPECT_DOUBLE_EQ(s.m_outerDiameter, v.outerDiameterAfter);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TopSpeedVariant,
    testing::Values(
        Variant{"1st is the top gear when 6th is zero",
                [](VehicleSpec& s) {
                    s.m_gear6 = 0;
                    s.m_gear1 = 1.0;
                },
                "197.8Km/h", 3.0, 629.8},
        Variant{"a zero gear above a gear with a ratio is skipped",
                [](VehicleSpec& s) {
                    s.m_gear6 = 0;
                    s.m_gear5 = 1.0;
                    s.m_gear1 = 3.0;
                },
                "197.8Km/h", 3.0, 629.8},
        Variant{"a NaN gear is skipped like a zero one",
                [](VehicleSpec& s) {
                    s.m_gear6 = kNaN;
                    s.m_gear2 = 1.0;
                },
                "197.8Km/h", 3.0, 629.8},
        Variant{"a negative gear is a top gear", [](VehicleSpec& s) { s.m_gear6 = -1.0; },
                "-197.8Km/h", 3.0, 629.8},
        Variant{"the sprockets replace a typed secondary ratio",
                [](VehicleSpec& s) { s.m_secondaryRatio = 2.5; }, "197.8Km/h", 3.0, 629.8},
        Variant{"without a drive sprocket the typed ratio is used",
                [](VehicleSpec& s) {
                    s.m_driveTeeth = 0;
                    s.m_secondaryRatio = 3.0;
                },
                "197.8Km/h", 3.0, 629.8},
        Variant{"without a rim the typed diameter is used",
                [](VehicleSpec& s) {
                    s.m_rimDiameter = 0;
                    s.m_outerDiameter = 629.8;
                },
                "197.8Km/h", 3.0, 629.8},
        Variant{"a full tyre size overwrites a typed diameter",
                [](VehicleSpec& s) { s.m_outerDiameter = 700; }, "197.8Km/h", 3.0, 629.8},
        Variant{"a negative drive sprocket gives a negative speed",
                [](VehicleSpec& s) { s.m_driveTeeth = -15; }, "-197.8Km/h", -3.0, 629.8},
        Variant{"tiny sprockets whose product underflows still count",
                [](VehicleSpec& s) {
                    s.m_drivenTeeth = 3e-200;
                    s.m_driveTeeth = 1e-200;
                },
                "197.8Km/h", 3.0, 629.8},
        Variant{"no gear at all", [](VehicleSpec& s) { s.m_gear6 = 0; }, "0Km/h", 3.0, 629.8},
        Variant{"a zero primary ratio makes the speed unknown",
                [](VehicleSpec& s) { s.m_primaryRatio = 0; }, "---Km/h", 3.0, 629.8},
        Variant{"zero over zero makes the speed unknown",
                [](VehicleSpec& s) {
                    s.m_primaryRatio = 0;
                    s.m_revLimit = 0;
                },
                "---Km/h", 3.0, 629.8},
        Variant{"a zero secondary ratio makes the speed unknown",
                [](VehicleSpec& s) {
                    s.m_driveTeeth = 0;
                    s.m_secondaryRatio = 0;
                },
                "---Km/h", 0.0, 629.8}),
    [](const auto& info) { return CaseName(info.param.what); });

TEST(TopSpeed, CircumferenceIsComputedEvenWithoutAGear) {
    VehicleSpec s = ExampleBike();
    s.m_gear6 = 0;
    EXPECT_DOUBLE_EQ(CalculateTopSpeed(s).circumferenceKm, 629.8 * 3.14e-6);
}

struct InchCase {
    double inch;
    double mm;
    const char* text;
};

class InchToMm : public testing::TestWithParam<InchCase> {};

TEST_P(InchToMm, MultipliesBy25Point4AndWritesSixDecimals) {
    const InchToMmResult r = ConvertInchToMm(GetParam().inch);
    EXPECT_DOUBLE_EQ(r.widthMm, GetParam().mm);
    EXPECT_EQ(r.text, GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(Cases, InchToMm,
                         testing::Values(InchCase{7, 177.8, "177.800000"},
                                         InchCase{0.5, 12.7, "12.700000"},
                                         InchCase{0, 0, "0.000000"},
                                         InchCase{177.8, 4516.12, "4516.120000"}));

} // namespace
