#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>
#include <sys/stat.h>
#include <vector>

#include "document/GearingFile.h"
#include "support/CommandLineRun.h"
#include "support/ExampleVehicles.h"
#include "support/TempFolder.h"

namespace {

void WriteText(const std::string& path, const std::string& text) {
    WriteBytes(path, std::vector<std::uint8_t>(text.begin(), text.end()));
}

// The six-gear example (secondary 2.5; rpm = km/h × gear × 5 ÷ 0.11304) and the same bike on
// 15/45 (secondary 3.0). The log: 3rd at 100 and 120 km/h, 2nd at 60, 4th at 140, the clutch
// in at 100, then a second lap. Hand-worked: at 120 km/h in 3rd 15/45 turns 10191 rpm, over the
// 10000 limit; at 60 in 2nd 6369; at 140 in 4th 9289. No distance in the log: trapezoids of
// the speeds give 30.6, 55.6 and 83.3 m.
class RideCommand : public testing::Test {
protected:
    void SetUp() override {
        WriteBytes(m_bike, WriteGearingFile(SixGearBike(2.5, "SIX")));
        WriteText(m_log, "# RaceRender Data: TrackAddict 5.6.0\n"
                         "Time,Lap,Speed (Km/h),Engine Speed (RPM) *OBD\n"
                         "0,1,100,7077\n1,1,120,8493\n2,1,60,5308\n3,1,140,7741\n"
                         "4,1,100,6300\n5,2,100,7077\n");
    }

    TempFolder m_folder;
    std::string m_bike = m_folder / "six.vxm";
    std::string m_log = m_folder / "session.csv";
};

TEST_F(RideCommand, PrintsEveryEventWithEachSetupsGearAndRpmAsJson) {
    const ToolRun run =
        RunTool({"--ride", m_log, m_bike, "--pair", "15/45", "--lap", "1", "--json"});
    ASSERT_EQ(run.status, 0) << run.err;
    const std::string out = run.out;
    EXPECT_TRUE(out.starts_with(
        "{\"format\": \"trackaddict\", \"samples\": 6, \"dropped\": {\"no_fix\": 0, "
        "\"bad_checksum\": 0, \"bad_time\": 0, \"spikes\": 0}, \"laps\": [1, 2], \"lap\": 1, "
        "\"setups\": [{\"label\": \"SIX (現在)\", "))
        << out;
    EXPECT_NE(out.find("\"time_in_gear_s\": {\"2\": 1.00, \"3\": 2.00, \"4\": 1.00}, "
                       "\"max_rpm\": 8493, \"over_rev_s\": 0.00}"),
              std::string::npos)
        << out;
    EXPECT_NE(out.find("\"label\": \"SIX (選んだ組み合わせ) 15/45\", \"time_in_gear_s\": {\"2\": "
                       "1.00, \"3\": 2.00, "
                       "\"4\": 1.00}, \"max_rpm\": 10191, \"over_rev_s\": 1.00}"),
              std::string::npos)
        << out;
    EXPECT_TRUE(out.ends_with(
        "\"events\": ["
        "{\"kind\": \"straight_end\", \"time_s\": 1.000, \"distance_m\": 30.6, "
        "\"speed_kmh\": 120.0, \"setups\": [{\"gear\": 3, \"rpm\": 8493, \"over_rev\": false}, "
        "{\"gear\": 3, \"rpm\": 10191, \"over_rev\": true}]}, "
        "{\"kind\": \"corner\", \"time_s\": 2.000, \"distance_m\": 55.6, \"speed_kmh\": 60.0, "
        "\"setups\": [{\"gear\": 2, \"rpm\": 5308, \"over_rev\": false}, "
        "{\"gear\": 2, \"rpm\": 6369, \"over_rev\": false}]}, "
        "{\"kind\": \"straight_end\", \"time_s\": 3.000, \"distance_m\": 83.3, "
        "\"speed_kmh\": 140.0, \"setups\": [{\"gear\": 4, \"rpm\": 7741, \"over_rev\": false}, "
        "{\"gear\": 4, \"rpm\": 9289, \"over_rev\": false}]}]}\n"))
        << out;
}

TEST_F(RideCommand, PrintsTheEventsAsCsvWithSpeedsInMph) {
    const ToolRun run =
        RunTool({"--ride", m_log, m_bike, "--pair", "15/45", "--lap", "1", "--csv", "--mph"});
    ASSERT_EQ(run.status, 0) << run.err;
    const auto lines = OutputLines(run.out);
    ASSERT_EQ(lines.size(), 4u) << run.out;
    EXPECT_TRUE(lines[0].starts_with("#,種類,時間 (s),距離 (m),速度 (mph),ギア - ")) << lines[0];
    // 120 km/h is 74.6 mph.
    EXPECT_EQ(lines[1], "1,ストレートエンド,1.00,31,74.6,3,8493,0,3,10191,1");
}

TEST_F(RideCommand, SaysTheRuleAndMarksAnRpmOverTheLimitInItsText) {
    const ToolRun run = RunTool({"--ride", m_log, m_bike, "--pair", "15/45"});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_NE(run.out.find("TrackAddict / RaceRender CSV、記録 6、"), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("解析: ログ全体"), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("ギアはログの回転数と速度の比から読み取り"), std::string::npos);
    EXPECT_NE(run.out.find("10191*"), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("* レブリミットを超えます"), std::string::npos) << run.out;
}

TEST_F(RideCommand, ReadsAPlainCsvThroughItsColumns) {
    const std::string plain = m_folder / "plain.csv";
    WriteText(plain, "a;b;c\n0;100,0;7077\n1;120,0;8493\n2;60,0;5308\n3;140,0;7741\n");
    const ToolRun run =
        RunTool({"--ride", plain, m_bike, "--columns", "time=1,speed=2:kmh,rpm=3", "--csv"});
    ASSERT_EQ(run.status, 0) << run.err;
    const auto lines = OutputLines(run.out);
    ASSERT_EQ(lines.size(), 3u) << run.out;
    EXPECT_EQ(lines[1], "1,ストレートエンド,1.00,31,120.0,3,8493,0");
}

// The columns may name the log's layout too, as the Ride tab keeps a rider's mapping: a units
// row skipped, the separator and decimal mark given rather than guessed.
TEST_F(RideCommand, PlainCsvColumnsMayNameTheLayout) {
    const std::string plain = m_folder / "units.csv";
    WriteText(plain, "a;b;c\ns;km/h;rpm\n0;100,0;7077\n1;120,0;8493\n2;60,0;5308\n3;140,0;7741\n");
    const std::string columns = "time=1,speed=2:kmh,rpm=3,separator=semicolon,decimal=comma";
    const ToolRun read =
        RunTool({"--ride", plain, m_bike, "--columns", columns + ",skip=2", "--csv"});
    ASSERT_EQ(read.status, 0) << read.err;
    const auto lines = OutputLines(read.out);
    ASSERT_EQ(lines.size(), 3u) << read.out;
    EXPECT_EQ(lines[1], "1,ストレートエンド,1.00,31,120.0,3,8493,0");
    // One line more skipped loses the first sample, and with it the rise before 120 km/h.
    const ToolRun later =
        RunTool({"--ride", plain, m_bike, "--columns", columns + ",skip=3", "--csv"});
    ASSERT_EQ(later.status, 0) << later.err;
    EXPECT_NE(later.out, read.out);
    EXPECT_EQ(
        RunTool({"--ride", plain, m_bike, "--columns", columns + ",skip=2,separator=tab", "--csv"})
            .status,
        1);
}

TEST_F(RideCommand, FailsWithStatusOneWhenTheLogOrTheFileCannotBeUsed) {
    const std::string fifo = m_folder / "fifo.csv";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    const struct {
        const char* what;
        std::vector<std::string> args;
        std::string message;
    } cases[] = {
        {"missing log", {"--ride", m_folder / "none.csv", m_bike}, "none.csv"},
        {"a FIFO", {"--ride", fifo, m_bike}, "通常のファイルではありません"},
        {"missing gearing file", {"--ride", m_log, m_folder / "none.vxm"}, "none.vxm"},
        {"no such lap",
         {"--ride", m_log, m_bike, "--lap", "7"},
         "ラップ 7 はありません (ラップ: 1, 2)"},
        {"a lap time from a log without positions",
         {"--ride", m_log, m_bike, "--lap-time"},
         "ログに位置がないので"},
    };
    for (const auto& c : cases) {
        const ToolRun run = RunTool(c.args);
        EXPECT_EQ(run.status, 1) << c.what;
        EXPECT_NE(run.err.find(c.message), std::string::npos) << c.what << ": " << run.err;
        EXPECT_TRUE(run.out.empty()) << c.what;
    }
}

TEST_F(RideCommand, RefusesACommandLineItDoesNotUnderstandWithStatusTwo) {
    const std::vector<std::vector<std::string>> cases = {
        {"--ride"},
        {"--ride", m_log},
        {"--ride", m_log, m_bike, m_bike},
        {"--ride", m_log, m_bike, "--lap"},
        {"--ride", m_log, m_bike, "--lap", "x"},
        {"--ride", m_log, m_bike, "--format", "fit"},
        {"--ride", m_log, m_bike, "--columns", "speed=2"},
        {"--ride", m_log, m_bike, "--format", "gpx", "--columns", "time=1,speed=2"},
        {"--ride", m_log, m_bike, "--json", "--csv"},
        {"--ride", m_log, m_bike, "--lap-time", "--csv"},
        {"--ride", m_log, m_bike, "--pair", "15"},
        {"--ride", m_log, m_bike, "--fast"},
    };
    for (const auto& args : cases) {
        const ToolRun run = RunTool(args);
        EXPECT_EQ(run.status, 2) << args.back();
        EXPECT_NE(run.err.find("see vexmor --help"), std::string::npos) << run.err;
    }
}

// The ring's second lap (tests/data/ride/make-ring-lap.py: 66.57 s, corners at 1.1 g, braking
// at 1.0 g) ridden in the bike's own setup and on 15/45: each gets its lap time, the current
// one a difference of 0, and the model comes within 5 % of the logged lap.
TEST(RideLapTimeCommand, GivesEachSetupsLapTimeAndHowFarToTrustIt) {
    const char* folder = std::getenv("VEXMOR_TEST_DATA");
    const std::string data = std::string(folder ? folder : "tests/data") + "/ride/";
    const ToolRun run = RunTool({"--ride", data + "ring-lap.csv", data + "ring-lap.vxm", "--lap",
                                 "2", "--pair", "15/45", "--lap-time", "--json"});
    ASSERT_EQ(run.status, 0) << run.err;
    const auto number = [&](const std::string& key, std::size_t from = 0) {
        const std::size_t at = run.out.find("\"" + key + "\": ", from);
        EXPECT_NE(at, std::string::npos) << key << " in " << run.out;
        return at == std::string::npos ? 0.0 : std::stod(run.out.substr(at + key.size() + 4));
    };
    const double current = number("lap_time_s");
    const std::size_t second = run.out.find("15/45");
    const double other = number("lap_time_s", second);
    EXPECT_EQ(number("lap_time_delta_s"), 0.0);
    EXPECT_NEAR(number("lap_time_delta_s", second), other - current, 0.002);
    EXPECT_NEAR(number("corner_g"), 1.1, 0.05);
    EXPECT_NEAR(number("braking_g"), 1.0, 0.05);
    EXPECT_LT(std::abs(number("model_vs_log_percent")), 5.0);
    EXPECT_NE(run.out.find("\"straights\": [{\"from_m\": "), std::string::npos) << run.out;
}

} // namespace
