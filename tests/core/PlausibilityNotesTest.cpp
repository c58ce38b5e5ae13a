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

} // namespace
