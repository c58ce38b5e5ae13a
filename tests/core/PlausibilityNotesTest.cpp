#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "core/PlausibilityNotes.h"
#include "support/ExampleVehicles.h"

namespace {

struct NoteCase {
    const char* what;
    std::function<void(VehicleSpec&)> change;
    std::vector<std::string> notes;
};

class PlausibilityNoteCase : public testing::TestWithParam<NoteCase> {};

TEST_P(PlausibilityNoteCase, GivesItsLines) {
    const NoteCase& c = GetParam();
    VehicleSpec typed;
    SetSixGears(typed);
    c.change(typed);
    EXPECT_EQ(PlausibilityNotes(typed, AnalyseGearing(typed), SpeedUnit::Kmh), c.notes) << c.what;
}

constexpr double kInf = std::numeric_limits<double>::infinity();

INSTANTIATE_TEST_SUITE_P(
    Records, PlausibilityNoteCase,
    testing::Values(
        NoteCase{"the six-gear example is plausible", [](VehicleSpec&) {}, {}},
        NoteCase{"a negative gear",
                 [](VehicleSpec& s) { s.m_gear6 = -0.8; },
                 {"6速の変速比が負の値です (-0.8)"}},
        NoteCase{"an infinite primary ratio",
                 [](VehicleSpec& s) { s.m_primaryRatio = kInf; },
                 {"一次減速比が有限の数ではありません (inf)"}},
        NoteCase{"gears out of order",
                 [](VehicleSpec& s) { s.m_gear3 = 2.0; },
                 {"3速の変速比 2 が2速の 2 より小さくありません"}},
        NoteCase{"a rev limit above the range; speeds leave the main chart",
                 [](VehicleSpec& s) {
                     s.m_revLimit = 30000;
                     s.m_gear1 = s.m_gear2 = s.m_gear3 = s.m_gear4 = s.m_gear5 = 0;
                 },
                 {"レブリミット 30000 rpm は普通の範囲 (1000～25000 rpm) の外です",
                  "6速のレブリミットでの速度 847.8 km/h は 320 km/h "
                  "を超え、その線はメイン画面のグラフからはみ出します"}},
        NoteCase{"a negative rev limit gets one note, not two",
                 [](VehicleSpec& s) { s.m_revLimit = -1; },
                 {"レブリミットが負の値です (-1)"}},
        NoteCase{"a small outer diameter",
                 [](VehicleSpec& s) { s.m_outerDiameter = 250; },
                 {"タイヤ外径 250 mm は普通の範囲 (300～900 mm) の外です"}},
        NoteCase{
            "a typed secondary ratio that the sprockets replace",
            [](VehicleSpec& s) {
                s.m_driveTeeth = 16;
                s.m_drivenTeeth = 40;
                s.m_secondaryRatio = 2.6;
            },
            {"入力された二次減速比 2.6 はスプロケットの歯数から求めた 2.5 に置き換えられました"}},
        NoteCase{"a ratio as the form's box shows the sprockets' 45/14 says nothing",
                 [](VehicleSpec& s) {
                     s.m_driveTeeth = 14;
                     s.m_drivenTeeth = 45;
                     s.m_secondaryRatio = 3.21428571428571; // 15 digits, as the box holds it
                 },
                 {}},
        NoteCase{"a typed ratio that reads as the sprockets' in the note's 6 digits says nothing",
                 [](VehicleSpec& s) {
                     s.m_driveTeeth = 14;
                     s.m_drivenTeeth = 45;
                     s.m_secondaryRatio = 3.2142857; // 45/14 = 3.2142857142…: both 3.21429
                 },
                 {}},
        NoteCase{"a typed ratio that differs from the sprockets' in the note's 6 digits",
                 [](VehicleSpec& s) {
                     s.m_driveTeeth = 14;
                     s.m_drivenTeeth = 45;
                     s.m_secondaryRatio = 3.2143;
                 },
                 {"入力された二次減速比 3.2143 はスプロケットの歯数から求めた 3.21429 "
                  "に置き換えられました"}},
        NoteCase{"an outer diameter as the box shows the tyre size's says nothing",
                 [](VehicleSpec& s) {
                     s.m_tireWidth = 140;
                     s.m_aspectRatio = 70;
                     s.m_rimDiameter = 17;
                     s.m_outerDiameter = 627.8; // 17 * 25.4 + 2 * 140 * 0.7, read back
                 },
                 {}},
        NoteCase{"sprockets that give the typed ratio say nothing",
                 [](VehicleSpec& s) {
                     s.m_driveTeeth = 16;
                     s.m_drivenTeeth = 40;
                 },
                 {}},
        NoteCase{
            "a typed outer diameter that the tyre size replaces",
            [](VehicleSpec& s) {
                s.m_tireWidth = 180;
                s.m_aspectRatio = 55;
                s.m_rimDiameter = 17;
            },
            {"入力されたタイヤ外径 600 はタイヤサイズから求めた 629.8 に置き換えられました"}}));

TEST(PlausibilityNotes, SpeedAboveTheMainChartIsWrittenInTheChosenUnit) {
    VehicleSpec typed;
    SetSixGears(typed);
    typed.m_secondaryRatio = 2.0; // 6th reaches 353.25 km/h
    const auto notes = PlausibilityNotes(typed, AnalyseGearing(typed), SpeedUnit::Mph);
    ASSERT_EQ(notes.size(), 1u);
    EXPECT_EQ(notes[0], "6速のレブリミットでの速度 219.5 mph は 320 km/h "
                        "を超え、その線はメイン画面のグラフからはみ出します");
}

// What the form wrote into a box is not what the rider typed: after a calculation that derived
// the secondary ratio and the outer diameter, their boxes read back as the program wrote them,
// and the rider's own values pass as they are.
TEST(RiderTypedValues, LeavesOutWhatTheLastCalculationWroteIntoTheBoxes) {
    VehicleSpec lastPulled;
    SetSixGears(lastPulled);
    lastPulled.m_driveTeeth = 14, lastPulled.m_drivenTeeth = 45;
    lastPulled.m_tireWidth = 140, lastPulled.m_aspectRatio = 70, lastPulled.m_rimDiameter = 17;
    VehicleSpec lastResult = lastPulled;
    lastResult.m_secondaryRatio = 45.0 / 14.0;
    lastResult.m_outerDiameter = 17 * 25.4 + 2 * 140 * 0.7;

    VehicleSpec pulled = lastPulled; // a sprocket arrow: 14/46, the boxes as written
    pulled.m_drivenTeeth = 46;
    pulled.m_secondaryRatio = 3.21428571428571;
    pulled.m_outerDiameter = 627.8;
    const VehicleSpec typed = RiderTypedValues(pulled, lastPulled, lastResult);
    EXPECT_EQ(typed.m_secondaryRatio, 0.0);
    EXPECT_EQ(typed.m_outerDiameter, 0.0);
    EXPECT_TRUE(PlausibilityNotes(typed, AnalyseGearing(pulled), SpeedUnit::Kmh).empty());

    pulled.m_secondaryRatio = 2.9; // typed by the rider
    EXPECT_EQ(RiderTypedValues(pulled, lastPulled, lastResult).m_secondaryRatio, 2.9);
    // Without sprockets the last calculation derived nothing: its ratio was the rider's.
    lastPulled.m_driveTeeth = 0;
    pulled.m_secondaryRatio = lastResult.m_secondaryRatio = 2.5;
    EXPECT_EQ(RiderTypedValues(pulled, lastPulled, lastResult).m_secondaryRatio, 2.5);
}

TEST(CruiseAboveRevLimitNote, NamesTheLowestGearThatCanCruise) {
    VehicleSpec record;
    SetSixGears(record); // 1st turns 11058 rpm at 100 km/h, past 10000
    EXPECT_EQ(CruiseAboveRevLimitNote(AnalyseGearing(record, 100), SpeedUnit::Kmh),
              "100 km/h ではレブリミット 10000 rpm を超えるギアがあります。"
              "その速度で巡航できる最も低いギアは2速です");
    EXPECT_EQ(CruiseAboveRevLimitNote(AnalyseGearing(record, UnitToKmh(70, SpeedUnit::Mph)),
                                      SpeedUnit::Mph),
              "70 mph ではレブリミット 10000 rpm を超えるギアがあります。"
              "その速度で巡航できる最も低いギアは2速です");
    EXPECT_EQ(CruiseAboveRevLimitNote(AnalyseGearing(record, 400), SpeedUnit::Kmh),
              "400 km/h ではどのギアでもレブリミット 10000 rpm を超えます");
    EXPECT_FALSE(CruiseAboveRevLimitNote(AnalyseGearing(record, 60), SpeedUnit::Kmh));
}

} // namespace
