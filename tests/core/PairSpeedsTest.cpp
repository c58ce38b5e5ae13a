#include <gtest/gtest.h>

#include "core/GearAnalysis.h"
#include "core/NumberFormat.h"
#include "core/PairSpeeds.h"
#include "support/ExampleVehicles.h"

namespace {

VehicleSpec SixGearsWithTyreSize() {
    VehicleSpec record;
    SetSixGears(record);
    record.m_tireWidth = 180, record.m_aspectRatio = 55, record.m_rimDiameter = 17;
    record.m_vehicleName = "a name long enough to live outside the string";
    return record;
}

// The figures must be those the gear table shows when the pair is typed into the form,
// to the last bit, in every unit and at any cruising speed.
TEST(PairSpeeds, EqualTheGearAnalysisOfTheRecordWithThePairsTeeth) {
    const VehicleSpec records[] = {ExampleBike(), SixGearsWithTyreSize()};
    for (const VehicleSpec& record : records) {
        for (double cruise : {100.0, 60 * 1.609344, 37.5}) {
            const PairSpeeds speeds(record, cruise);
            for (const SprocketPair pair : {SprocketPair{15, 45}, {14, 47}, {17, 38}, {8, 100}}) {
                VehicleSpec typed = record;
                typed.m_driveTeeth = pair.front, typed.m_drivenTeeth = pair.rear;
                const GearAnalysis analysis = AnalyseGearing(typed, cruise);
                const auto got = speeds.At(pair);
                ASSERT_TRUE(got);
                EXPECT_EQ(got->topSpeedKmh, analysis.rows.back().speedAtLimitKmh);
                EXPECT_EQ(got->cruiseRpm, analysis.rows.back().cruiseRpm);
            }
        }
    }
}

TEST(PairSpeeds, TheWorkedExampleAndNoGear) {
    // 10000 / 1.0 / 2.0 / (45/15) · 629.8 · 3.14e-6 · 60 = 197.8 km/h, the main window's text.
    const auto example = PairSpeeds(ExampleBike(), 100).At({15, 45});
    ASSERT_TRUE(example);
    EXPECT_EQ(FormatFixed(example->topSpeedKmh, 1), "197.8");
    EXPECT_EQ(FormatFixed(example->cruiseRpm, 0), "5057");
    VehicleSpec noGear = ExampleBike();
    noGear.m_gear6 = 0;
    EXPECT_FALSE(PairSpeeds(noGear, 100).At({15, 45}));
}

} // namespace
