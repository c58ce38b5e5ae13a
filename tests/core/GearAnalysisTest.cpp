#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "core/GearAnalysis.h"
#include "core/GearTable.h"
#include "core/PercentChange.h"
#include "support/ExampleVehicles.h"

namespace {

using Row = std::vector<std::string>; // the seven cell texts of one gear

std::vector<Row> Texts(const GearTable& table) {
    std::vector<Row> rows;
    for (const auto& cells : table.Rows()) {
        Row row;
        for (const auto& cell : cells)
            row.push_back(GearTable::CombinedText(cell));
        rows.push_back(row);
    }
    return rows;
}

VehicleSpec SixGears() {
    VehicleSpec record;
    SetSixGears(record);
    return record;
}

struct TableCase {
    const char* what;
    std::function<VehicleSpec()> record;
    SpeedUnit unit;
    double cruiseInUnit;
    std::vector<Row> rows;
};

class GearTableCase : public testing::TestWithParam<TableCase> {};

// Expected texts are worked out by hand from the formulas: 17 significant digits first, then
// half away from zero (7812.5 rpm reads 7813).
const TableCase kTableCases[] = {
    {"the worked example: one gear, sprockets and tyre size derived",
     ExampleBike,
     SpeedUnit::Kmh,
     100,
     {{"6速", "6.0000", "19.78", "197.8", "5057", "", ""}}},
    {"six gears",
     SixGears,
     SpeedUnit::Kmh,
     100,
     {{"1速", "12.5000", "9.04", "90.4", "11058", "8000", "2000"},
      {"2速", "10.0000", "11.30", "113.0", "8846", "8000", "2000"},
      {"3速", "8.0000", "14.13", "141.3", "7077", "7813", "2188"},
      {"4速", "6.2500", "18.09", "180.9", "5529", "8000", "2000"},
      {"5速", "5.0000", "22.61", "226.1", "4423", "8000", "2000"},
      {"6速", "4.0000", "28.26", "282.6", "3539", "", ""}}},
    {"six gears in mph, cruising at 60 mph",
     SixGears,
     SpeedUnit::Mph,
     60,
     {{"1速", "12.5000", "5.62", "56.2", "10678", "8000", "2000"},
      {"2速", "10.0000", "7.02", "70.2", "8542", "8000", "2000"},
      {"3速", "8.0000", "8.78", "87.8", "6834", "7813", "2188"},
      {"4速", "6.2500", "11.24", "112.4", "5339", "8000", "2000"},
      {"5速", "5.0000", "14.05", "140.5", "4271", "8000", "2000"},
      {"6速", "4.0000", "17.56", "175.6", "3417", "", ""}}},
    {"gaps: the next gear is the next listed one",
     [] {
         VehicleSpec r = SixGears();
         r.m_gear1 = 3.0, r.m_gear2 = 0, r.m_gear3 = 2.0, r.m_gear4 = 0, r.m_gear5 = 1.5,
         r.m_gear6 = 0;
         return r;
     },
     SpeedUnit::Kmh,
     100,
     {{"1速", "15.0000", "7.54", "75.4", "13270", "6667", "3333"},
      {"3速", "10.0000", "11.30", "113.0", "8846", "7500", "2500"},
      {"5速", "7.5000", "15.07", "150.7", "6635", "", ""}}},
    {"a negative gear is listed and computed as it is",
     [] {
         VehicleSpec r = SixGears();
         r.m_gear2 = -1.0, r.m_gear3 = r.m_gear4 = r.m_gear5 = r.m_gear6 = 0;
         r.m_gear1 = 2.0;
         return r;
     },
     SpeedUnit::Kmh,
     100,
     {{"1速", "10.0000", "11.30", "113.0", "8846", "-5000", "15000"},
      {"2速", "-5.0000", "-22.61", "-226.1", "-4423", "", ""}}},
    {"zero primary: speeds are not finite and read as the main window's",
     [] {
         VehicleSpec r = SixGears();
         r.m_primaryRatio = 0, r.m_gear1 = r.m_gear2 = r.m_gear3 = r.m_gear4 = r.m_gear5 = 0;
         return r;
     },
     SpeedUnit::Kmh,
     100,
     {{"6速", "0.0000", "---", "---", "0", "", ""}}},
    {"no gear listed", [] { return VehicleSpec(); }, SpeedUnit::Kmh, 100, {}},
};

TEST_P(GearTableCase, ShowsTheRowsOfItsRecord) {
    const TableCase& c = GetParam();
    SCOPED_TRACE(c.what);
    const GearAnalysis analysis = AnalyseGearing(c.record(), UnitToKmh(c.cruiseInUnit, c.unit));
    EXPECT_EQ(Texts(GearTable(analysis, nullptr, c.unit, c.cruiseInUnit)), c.rows);
}

INSTANTIATE_TEST_SUITE_P(Records, GearTableCase, testing::ValuesIn(kTableCases));

TEST(GearAnalysis, LastGearsSpeedIsTheMainWindowsTopSpeedText) {
    for (const auto& c : kTableCases) {
        const GearAnalysis analysis = AnalyseGearing(c.record());
        if (analysis.rows.empty())
            continue;
        const GearTable table(analysis, nullptr, SpeedUnit::Kmh, 100);
        EXPECT_EQ(table.Rows().back()[GearTable::SpeedAtLimit].value + "Km/h",
                  analysis.topSpeedText)
            << c.what;
    }
}

TEST(GearAnalysis, CalculatedRecordGivesTheSameFiguresAgain) {
    const GearAnalysis typed = AnalyseGearing(ExampleBike());
    const GearAnalysis again = AnalyseGearing(typed.calculated);
    EXPECT_EQ(again.circumferenceKm, typed.circumferenceKm);
    EXPECT_EQ(again.rows.front().speedAtLimitKmh, typed.rows.front().speedAtLimitKmh);
}

TEST(GearTableHeaders, NameTheUnitAndTheCruisingSpeed) {
    const GearAnalysis analysis = AnalyseGearing(SixGears(), UnitToKmh(60, SpeedUnit::Mph));
    const GearTable table(analysis, nullptr, SpeedUnit::Mph, 60);
    EXPECT_EQ(table.Headers()[GearTable::SpeedAtLimit], "レブリミットでの速度 (mph)");
    EXPECT_EQ(table.Headers()[GearTable::CruiseRpm], "60 mphでの回転数 (rpm)");
}

struct ChangeCase {
    double current;
    double reference;
    const char* text;
};

class PercentChangeCase : public testing::TestWithParam<ChangeCase> {};

TEST_P(PercentChangeCase, HasASignAndOneDecimal) {
    const ChangeCase& c = GetParam();
    EXPECT_EQ(PercentChangeText(c.current, c.reference), c.text)
        << c.current << " vs " << c.reference;
}

INSTANTIATE_TEST_SUITE_P(
    Values, PercentChangeCase,
    testing::Values(ChangeCase{110, 100, "+10.0"}, ChangeCase{90, 100, "-10.0"},
                    ChangeCase{100, 100, "+0.0"}, ChangeCase{1.00125, 1, "+0.1"},
                    ChangeCase{-5, -10, "-50.0"}, ChangeCase{5, 0, ""}, ChangeCase{0, 0, ""},
                    ChangeCase{std::numeric_limits<double>::infinity(), 100, "---"}));

TEST(GearTableComparison, EachNumberGainsTheOtherSetupAndItsChangeAgainstTheCurrent) {
    VehicleSpec longer = SixGears();
    longer.m_secondaryRatio = 2.0; // a taller final drive: 25 % faster in every gear
    const GearAnalysis current = AnalyseGearing(SixGears());
    const GearAnalysis other = AnalyseGearing(longer);
    const GearTable table(current, &other, SpeedUnit::Kmh, 100);
    const auto& sixth = table.Rows().back();
    EXPECT_EQ(GearTable::CombinedText(sixth[GearTable::SpeedAtLimit]), "282.6 (353.3, +25.0%)");
    EXPECT_EQ(GearTable::CombinedText(sixth[GearTable::OverallRatio]), "4.0000 (3.2000, -20.0%)");
    EXPECT_EQ(GearTable::CombinedText(sixth[GearTable::UpshiftRpm]), "");
    EXPECT_EQ(GearTable::CombinedText(table.Rows()[0][GearTable::RpmDrop]), "2000 (2000, +0.0%)");
}

TEST(GearTableComparison, GearTheOtherLacksHasNoFigureAndAZeroCurrentNoPercentage) {
    VehicleSpec fiveGears = SixGears();
    fiveGears.m_gear6 = 0;
    const GearAnalysis six = AnalyseGearing(SixGears());
    const GearAnalysis five = AnalyseGearing(fiveGears);
    EXPECT_EQ(GearTable::CombinedText(
                  GearTable(six, &five, SpeedUnit::Kmh, 100).Rows()[5][GearTable::SpeedAtLimit]),
              "282.6");
    VehicleSpec noLimit = SixGears();
    noLimit.m_revLimit = 0;
    const GearAnalysis zero = AnalyseGearing(noLimit);
    EXPECT_EQ(GearTable::CombinedText(
                  GearTable(zero, &six, SpeedUnit::Kmh, 100).Rows()[0][GearTable::SpeedAtLimit]),
              "0.0 (90.4)");
}

TEST(GearTableComparison, EveryOtherSetupGetsItsOwnFigureInItsOrder) {
    VehicleSpec taller = SixGears();
    taller.m_secondaryRatio = 2.0; // +25 % speed
    VehicleSpec shorter = SixGears();
    shorter.m_secondaryRatio = 3.125; // -20 % speed
    const GearAnalysis current = AnalyseGearing(SixGears());
    const GearAnalysis a = AnalyseGearing(taller);
    const GearAnalysis b = AnalyseGearing(shorter);
    const GearTable table(current, std::vector<const GearAnalysis*>{&a, &b}, SpeedUnit::Kmh, 100);
    const GearTable::Cell& top = table.Rows().back()[GearTable::SpeedAtLimit];
    EXPECT_EQ(top.value, "282.6");
    ASSERT_EQ(top.others.size(), 2u);
    EXPECT_EQ(GearTable::OtherText(top.others[0]), "353.3 (+25.0%)");
    EXPECT_EQ(GearTable::OtherText(top.others[1]), "226.1 (-20.0%)");
    EXPECT_EQ(GearTable::CombinedText(top), "282.6 (353.3, +25.0%) (226.1, -20.0%)");
}

} // namespace

namespace {

// A six-speed sports bike on its stock 16/43 sprockets, and on one tooth less at the front.
VehicleSpec SportsBike(double driveTeeth) {
    VehicleSpec s;
    s.m_gear1 = 2.75, s.m_gear2 = 2.0, s.m_gear3 = 1.666, s.m_gear4 = 1.444, s.m_gear5 = 1.304;
    s.m_gear6 = 1.208;
    s.m_primaryRatio = 2.111;
    s.m_driveTeeth = driveTeeth;
    s.m_drivenTeeth = 43;
    s.m_tireWidth = 180, s.m_aspectRatio = 55, s.m_rimDiameter = 17;
    s.m_revLimit = 15000;
    return s;
}

TEST(GearTableComparison, TheSameChangeReadsTheSameInEveryGear) {
    // One tooth less at the front, compared with the bike as it is.
    const GearAnalysis current = AnalyseGearing(SportsBike(16));
    const GearAnalysis other = AnalyseGearing(SportsBike(15));
    const GearTable table(current, &other, SpeedUnit::Kmh, 100);
    ASSERT_EQ(table.Rows().size(), 6u);
    for (const auto& row : table.Rows()) {
        // Exactly -6.25 % and +6.666… %: the tie goes away from zero in every gear.
        EXPECT_EQ(row[GearTable::SpeedPer1000Rpm].others[0].change, "-6.3") << row[0].value;
        EXPECT_EQ(row[GearTable::SpeedAtLimit].others[0].change, "-6.3") << row[0].value;
        EXPECT_EQ(row[GearTable::CruiseRpm].others[0].change, "+6.7") << row[0].value;
        EXPECT_EQ(row[GearTable::OverallRatio].others[0].change, "+6.7") << row[0].value;
    }
}

} // namespace
