#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/GearTableFormats.h"
#include "support/ExampleVehicles.h"

namespace {

GearTable ExampleTable(const GearAnalysis* reference = nullptr) {
    static const GearAnalysis analysis = AnalyseGearing(ExampleBike());
    return GearTable(analysis, reference, SpeedUnit::Kmh, 100);
}

const std::string kHeader = "ギア,総減速比,1000rpmあたりの速度 (km/h),レブリミットでの速度 (km/h),"
                            "100 km/hでの回転数 (rpm),シフトアップ後の回転数 (rpm),"
                            "シフトアップでの回転落差 (rpm),over_rev_limit\n";

TEST(GearTableCsv, HasAHeaderAndOneRowPerGearWithPointDecimals) {
    EXPECT_EQ(GearTableCsv(ExampleTable()), kHeader + "6速,6.0000,19.78,197.8,5057,,,0\n");
}

TEST(GearTableCsv, FileColumnIsQuotedWhenItHoldsACommaOrQuote) {
    const std::string file = "my \"bike\", stock.vxm";
    EXPECT_EQ(GearTableCsvRows(ExampleTable(), &file),
              "\"my \"\"bike\"\", stock.vxm\",6速,6.0000,19.78,197.8,5057,,,0\n");
    EXPECT_TRUE(GearTableCsvHeader(ExampleTable(), true).starts_with("ファイル,ギア,"));
}

TEST(GearTableCsv, ReferenceAddsValueAndChangeColumns) {
    VehicleSpec slower = ExampleBike();
    slower.m_revLimit = 8000;
    const GearAnalysis reference = AnalyseGearing(slower);
    const GearTable table = ExampleTable(&reference);
    const std::string csv = GearTableCsv(table);
    EXPECT_NE(csv.find(",レブリミットでの速度 (km/h),レブリミットでの速度 (km/h) 基準,"
                       "レブリミットでの速度 (km/h) 変化 (%),"),
              std::string::npos);
    // 8000 rpm against 10000: the other setup is 20 % slower than the current one.
    EXPECT_NE(csv.find(",197.8,158.2,-20.0,"), std::string::npos) << csv;
}

TEST(GearTableCsv, WithLabelsEveryHeaderNamesItsSetupAndEachOtherHasValueAndChange) {
    VehicleSpec slower = ExampleBike();
    slower.m_revLimit = 8000;
    VehicleSpec faster = ExampleBike();
    faster.m_revLimit = 12000;
    static const GearAnalysis current = AnalyseGearing(ExampleBike());
    const GearAnalysis a = AnalyseGearing(slower);
    const GearAnalysis b = AnalyseGearing(faster);
    GearTable table(current, std::vector<const GearAnalysis*>{&a, &b}, SpeedUnit::Kmh, 100);
    table.SetLabels({"X (now)", "X (8000)", "X (12000)"});
    const std::string csv = GearTableCsv(table);
    EXPECT_NE(csv.find(",レブリミットでの速度 (km/h) - X (now),"
                       "レブリミットでの速度 (km/h) - X (8000),"
                       "レブリミットでの速度 (km/h) 変化 (%) - X (8000),"
                       "レブリミットでの速度 (km/h) - X (12000),"
                       "レブリミットでの速度 (km/h) 変化 (%) - X (12000),"),
              std::string::npos)
        << csv;
    EXPECT_NE(csv.find(",197.8,158.2,-20.0,237.3,+20.0,"), std::string::npos) << csv;
}

TEST(GearTableTsv, TabsBetweenCellsAndOneLineWithoutGears) {
    EXPECT_EQ(GearTableTsv(ExampleTable()).substr(kHeader.size()),
              "6速\t6.0000\t19.78\t197.8\t5057\t\t\t0\n");
    const GearAnalysis empty = AnalyseGearing(VehicleSpec());
    EXPECT_EQ(GearTableTsv(GearTable(empty, nullptr, SpeedUnit::Kmh, 100)),
              "変速比が入力されたギアがありません\n");
}

TEST(GearTableTsv, ComparisonPutsValueReferenceAndChangeInColumnsOfTheirOwn) {
    VehicleSpec slower = ExampleBike();
    slower.m_revLimit = 8000;
    const GearAnalysis reference = AnalyseGearing(slower);
    const GearTable table = ExampleTable(&reference);
    const std::string tsv = GearTableTsv(table);
    std::string csv = GearTableCsv(table);
    std::replace(csv.begin(), csv.end(), ',', '\t');
    EXPECT_EQ(tsv, csv);
    EXPECT_NE(tsv.find("\t197.8\t158.2\t-20.0\t"), std::string::npos) << tsv;
    EXPECT_EQ(tsv.find("(158.2"), std::string::npos) << "no combined cell: " << tsv;
}

// At 100 km/h the six-gear example turns 11058 rpm in 1st, past its 10000 rpm rev limit, and
// 8846 rpm in 2nd.
TEST(GearTableFormats, ACruiseRpmAboveTheRevLimitIsMarkedInEveryForm) {
    VehicleSpec record;
    SetSixGears(record);
    const GearAnalysis analysis = AnalyseGearing(record, 100);
    const GearTable table(analysis, nullptr, SpeedUnit::Kmh, 100);
    ASSERT_TRUE(table.AboveRevLimit(0));
    EXPECT_FALSE(table.AboveRevLimit(1));
    const std::string csv = GearTableCsv(table);
    EXPECT_NE(csv.find("\n1速,12.5000,9.04,90.4,11058,8000,2000,1\n"), std::string::npos) << csv;
    EXPECT_NE(csv.find("\n2速,10.0000,11.30,113.0,8846,8000,2000,0\n"), std::string::npos) << csv;
    const std::string text = GearTableAlignedText("SIX", table);
    EXPECT_NE(text.find(" 11058* "), std::string::npos) << text;
    EXPECT_EQ(text.find(" 8846*"), std::string::npos) << text;
    EXPECT_TRUE(text.ends_with("\n* レブリミットを超える回転数です\n")) << text;
    const GearTable calm(AnalyseGearing(record, 50), nullptr, SpeedUnit::Kmh, 50);
    EXPECT_EQ(GearTableAlignedText("SIX", calm).find('*'), std::string::npos);
}

TEST(GearTableAlignedText, NameFirstThenColumnsThatLineUp) {
    VehicleSpec record;
    SetSixGears(record);
    const GearAnalysis analysis = AnalyseGearing(record);
    const GearTable table(analysis, nullptr, SpeedUnit::Kmh, 100);
    const std::string text = GearTableAlignedText("CB", table);
    ASSERT_TRUE(text.starts_with("CB\nギア  "));
    // Numbers are right-aligned: every speed ends at the terminal column where its title ends.
    std::vector<std::string> lines;
    for (std::size_t at = 0, next; (next = text.find('\n', at)) != std::string::npos; at = next + 1)
        lines.push_back(text.substr(at, next - at));
    ASSERT_EQ(lines.size(), 9u); // the last says what the mark on 1st gear's cruise rpm means
    const std::string& title = table.Headers()[GearTable::SpeedAtLimit];
    const int end = DisplayWidth(lines[1].substr(0, lines[1].find(title) + title.size()));
    for (std::size_t i = 0; i < 6; ++i) {
        const std::string& speed = table.Rows()[i][GearTable::SpeedAtLimit].value;
        const std::string& line = lines[i + 2];
        const std::size_t kmhPer1000End = line.find("  ", line.find("  ", line.find("  ") + 2) + 2);
        EXPECT_EQ(DisplayWidth(line.substr(0, line.find(speed, kmhPer1000End) + speed.size())), end)
            << line;
    }
}

// In a terminal the rows' cruise rpms end in one column, 1st gear's mark past them: 11058*
// over 8846 with the 8 under the 5.
TEST(GearTableAlignedText, DigitsOfAMarkedColumnLineUpWithTheMarkPastThem) {
    VehicleSpec record;
    SetSixGears(record);
    const GearTable table(AnalyseGearing(record, 100), nullptr, SpeedUnit::Kmh, 100);
    const std::string text = GearTableAlignedText("ＳＩＸ", table);
    std::vector<std::string> lines;
    for (std::size_t at = 0, next; (next = text.find('\n', at)) != std::string::npos; at = next + 1)
        lines.push_back(text.substr(at, next - at));
    ASSERT_EQ(lines.size(), 9u);
    std::vector<int> ends;
    for (std::size_t i = 0; i < 6; ++i) {
        const std::string& rpm = table.Rows()[i][GearTable::CruiseRpm].value;
        const std::string& speed = table.Rows()[i][GearTable::SpeedAtLimit].value;
        const std::string& line = lines[i + 2];
        const std::size_t at = line.find(" " + rpm, line.find(speed) + speed.size());
        ASSERT_NE(at, std::string::npos) << line;
        ends.push_back(DisplayWidth(line.substr(0, at + 1 + rpm.size())));
    }
    for (int end : ends)
        EXPECT_EQ(end, ends.front()) << text;
    EXPECT_NE(lines[2].find("11058* "), std::string::npos) << lines[2];
}

TEST(DisplayWidth, CountsWideCharactersTwiceAndHalfWidthKanaOnce) {
    EXPECT_EQ(DisplayWidth("abc"), 3);
    EXPECT_EQ(DisplayWidth("ギア"), 4);
    EXPECT_EQ(DisplayWidth("ｷﾞｱ"), 3);
    EXPECT_EQ(DisplayWidth("～"), 2);
}

} // namespace
