#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <limits>
#include <sstream>
#include <string>
#include <vector>

#include "app/CommandLineTool.h"
#include "core/PerformanceModel.h"
#include "document/GearingFile.h"
#include "support/CommandLineRun.h"
#include "support/ExamplePerformance.h"
#include "support/ExampleVehicles.h"
#include "support/TempFolder.h"

namespace {

void WriteText(const std::string& path, const std::string& text) {
    WriteBytes(path, std::vector<std::uint8_t>(text.begin(), text.end()));
}

// The six-gear example with a flat 200 N·m, a launch limit of 0.5 g and shifts that take no
// time: it accelerates at 4.903 m/s² all the way past 400 m, so every time is worked out by
// hand (60 mph in 5.470 s, 100 km/h in 5.665 s, 200 km/h in 11.330 s, 400 m in 12.773 s at 225.47
// km/h).
class PerformanceCommand : public testing::Test {
protected:
    void SetUp() override {
        VehicleSpec record;
        SetSixGears(record);
        record.m_vehicleName = "Six";
        WriteBytes(m_bike, WriteGearingFile(record));
        record.m_revLimit = 0;
        WriteBytes(m_noLimit, WriteGearingFile(record));
        WriteText(m_torque, "U/min;Nm\r\n1000;200,0\r\n10000;200,0\r\n");
    }

    TempFolder m_folder;
    std::string m_bike = m_folder / "six.vxm";
    std::string m_noLimit = m_folder / "nolimit.vxm";
    std::string m_torque = m_folder / "dyno.csv";
};

TEST_F(PerformanceCommand, PrintsOneJsonLineWithTheGivenKeysAndRounding) {
    const ToolRun run = RunTool({"--performance", m_bike, "--torque", m_torque, "--launch-limit",
                                 "0.5", "--shift-time", "0", "--json"});
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out, "{\"file\": \"" + m_bike +
                           "\", \"shifts\": [{\"gear\": 1, \"speed_kmh\": 90.4, \"rpm\": 10000}, "
                           "{\"gear\": 2, \"speed_kmh\": 113.0, \"rpm\": 10000}, "
                           "{\"gear\": 3, \"speed_kmh\": 141.3, \"rpm\": 10000}, "
                           "{\"gear\": 4, \"speed_kmh\": 180.9, \"rpm\": 10000}, "
                           "{\"gear\": 5, \"speed_kmh\": 226.1, \"rpm\": 10000}], "
                           "\"top_speed_kmh\": 282.6, \"top_speed_gear\": 6, "
                           "\"top_speed_limited_by\": \"rev_limit\", \"launch_rpm\": 1000, "
                           "\"t_0_60mph_s\": 5.47, "
                           "\"t_0_100_s\": 5.67, "
                           "\"t_0_200_s\": 11.33, \"t_400m_s\": 12.77, \"v_400m_kmh\": 225.5}\n");
}

TEST_F(PerformanceCommand, MarksSpeedsNotReachedAsNullAndDragAsTheLimit) {
    const ToolRun run =
        RunTool({"--performance", m_bike, "--torque", m_torque, "--cda", "3", "--json"});
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_NE(run.out.find("\"t_0_200_s\": null"), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("\"top_speed_limited_by\": \"drag\""), std::string::npos) << run.out;
}

// The flat 200 N·m shifts at 10000 rpm, into 6th at 226.1 km/h: a limit above that is met in
// 6th, one below it in 5th. 150 mph is 241.4 km/h.
TEST_F(PerformanceCommand, SpeedLimitCapsTheTopSpeedAndNamesTheGear) {
    struct Case {
        std::vector<std::string> options;
        const char* top;
        const char* gear;
    };
    for (const Case& c : {Case{{"--speed-limit", "250"}, "250.0", "6"},
                          Case{{"--speed-limit", "200"}, "200.0", "5"},
                          Case{{"--speed-limit", "150", "--mph"}, "241.4", "6"}}) {
        std::vector<std::string> args{"--performance", m_bike, "--torque", m_torque, "--json"};
        args.insert(args.end(), c.options.begin(), c.options.end());
        const ToolRun run = RunTool(args);
        EXPECT_EQ(run.status, 0) << run.err;
        EXPECT_NE(run.out.find(std::string("\"top_speed_kmh\": ") + c.top +
                               ", \"top_speed_gear\": " + c.gear +
                               ", \"top_speed_limited_by\": \"limiter\""),
                  std::string::npos)
            << run.out;
    }
}

TEST_F(PerformanceCommand, LaunchRpmOptionOverridesTheSidecarAndIsPrinted) {
    WriteText(m_bike + ".json", R"({"rider": {"launch_rpm": 4000}})");
    const ToolRun sidecar = RunTool({"--performance", m_bike, "--torque", m_torque});
    EXPECT_NE(sidecar.out.find("  発進回転数: 4000 rpm\n"), std::string::npos) << sidecar.out;
    const ToolRun option =
        RunTool({"--performance", m_bike, "--torque", m_torque, "--launch-rpm", "6500", "--json"});
    EXPECT_NE(option.out.find("\"launch_rpm\": 6500,"), std::string::npos) << option.out;
}

TEST_F(PerformanceCommand, TextNamesTheBikeAndUsesTheChosenUnit) {
    const ToolRun run = RunTool({"--performance", m_bike, "--torque", m_torque, "--mph",
                                 "--launch-limit", "0.5", "--shift-time", "0"});
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_TRUE(run.out.starts_with("Six\n")) << run.out;
    EXPECT_NE(run.out.find("175.6 mph"), std::string::npos) << run.out; // 282.6 km/h
    EXPECT_NE(run.out.find("  0–60 mph: 5.47 s\n"), std::string::npos) << run.out;
    EXPECT_EQ(run.out.find("0–100 km/h"), std::string::npos) << run.out;

    const ToolRun metric = RunTool({"--performance", m_bike, "--torque", m_torque, "--launch-limit",
                                    "0.5", "--shift-time", "0"});
    EXPECT_NE(metric.out.find("  0–100 km/h: 5.67 s\n"), std::string::npos) << metric.out;
    EXPECT_EQ(metric.out.find("0–60 mph"), std::string::npos) << metric.out;
}

TEST_F(PerformanceCommand, TakesTheSidecarsFiguresAndLetsOptionsOverrideThem) {
    WriteText(m_bike + ".json", R"({"engine": {"torque_curve": [[1000, 200], [10000, 200]],
        "shift_time_s": 0}, "rider": {"launch_limit_g": 0.5}, "chain": {"links": 110}})");
    const ToolRun fromSidecar = RunTool({"--performance", m_bike, "--json"});
    EXPECT_EQ(fromSidecar.status, 0) << fromSidecar.err;
    EXPECT_NE(fromSidecar.out.find("\"t_0_100_s\": 5.67,"), std::string::npos) << fromSidecar.out;

    WriteText(m_torque, "1000,100\n10000,100\n");
    const ToolRun overridden = RunTool(
        {"--performance", m_bike, "--json", "--launch-limit", "0.25", "--torque", m_torque});
    EXPECT_EQ(overridden.status, 0) << overridden.err;
    EXPECT_NE(overridden.out.find("\"t_0_100_s\": 11.33,"), std::string::npos) << overridden.out;
}

TEST_F(PerformanceCommand, TorqueFileWhoseHeaderNamesKilowattsIsReadAsPower) {
    // 200 N·m at 1000 and 10000 rpm is 20.944 and 209.44 kW: the same run as the torque file.
    WriteText(m_torque, "rpm,Power (kW)\n1000,20.943951\n10000,209.43951\n");
    const ToolRun run = RunTool({"--performance", m_bike, "--torque", m_torque, "--launch-limit",
                                 "0.5", "--shift-time", "0", "--json"});
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_NE(run.out.find("\"t_0_100_s\": 5.67,"), std::string::npos) << run.out;

    WriteText(m_torque, "rpm,hp\nNm\n1000,200\n10000,200\n");
    const ToolRun mixed = RunTool({"--performance", m_bike, "--torque", m_torque});
    EXPECT_EQ(mixed.status, 1);
    EXPECT_NE(mixed.err.find("2行目"), std::string::npos) << mixed.err;
}

// 200 N·m is 147.5124 lb·ft. Measured at the rear wheel, the curve runs at efficiency 1: the
// same top speed as the N·m file with --efficiency 1, a higher one than at the default 0.9.
TEST_F(PerformanceCommand, DynoFileAsItComesIsReadAndWhatWasTakenIsSaid) {
    const std::string dyno = m_folder / "wheel.csv";
    WriteText(dyno, "Measured at: rear wheel\nRPM,Torque (lb-ft),Power (hp),AFR\n"
                    "1000,147.5124,28.09,13.1\n10000,147.5124,280.9,12.8\n");
    const ToolRun wheel =
        RunTool({"--performance", m_bike, "--torque", dyno, "--cda", "3", "--json"});
    EXPECT_EQ(wheel.status, 0) << wheel.err;
    EXPECT_NE(wheel.err.find("2列目のトルク (lb·ft)"), std::string::npos) << wheel.err;
    EXPECT_NE(wheel.err.find("効率を 1"), std::string::npos) << wheel.err;
    const ToolRun crank = RunTool({"--performance", m_bike, "--torque", m_torque, "--cda", "3",
                                   "--efficiency", "1", "--json"});
    const ToolRun lossy =
        RunTool({"--performance", m_bike, "--torque", m_torque, "--cda", "3", "--json"});
    auto top = [](const std::string& out) {
        const auto at = out.find("\"top_speed_kmh\": ");
        return out.substr(at, out.find(',', at) - at);
    };
    EXPECT_EQ(top(wheel.out), top(crank.out));
    EXPECT_NE(top(wheel.out), top(lossy.out));
}

TEST_F(PerformanceCommand, CurveEndingBelowTheRevLimitIsFlagged) {
    WriteText(m_torque, "rpm;Nm\n1000;200\n6000;200\n");
    const ToolRun run = RunTool({"--performance", m_bike, "--torque", m_torque});
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_NE(run.out.find("6000 rpm で終わっています"), std::string::npos) << run.out;
}

TEST_F(PerformanceCommand, SidecarWithABadFigureIsAnErrorNamingTheKey) {
    WriteText(m_bike + ".json", R"({"rider": {"mass_kg": "heavy"}})");
    const ToolRun run = RunTool({"--performance", m_bike, "--torque", m_torque});
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.err.find("rider.mass_kg"), std::string::npos) << run.err;
}

TEST_F(PerformanceCommand, FileWithoutATorqueCurveGetsAnErrorLineAndTheOthersStillPrint) {
    const ToolRun text = RunTool({"--performance", m_bike, m_folder / "missing.vxm"});
    EXPECT_EQ(text.status, 1);
    EXPECT_TRUE(text.out.empty());
    EXPECT_NE(text.err.find(m_bike + ": "), std::string::npos);
    EXPECT_NE(text.err.find("missing.vxm: "), std::string::npos);

    const ToolRun json = RunTool(
        {"--performance", m_folder / "missing.vxm", m_bike, "--torque", m_torque, "--json"});
    EXPECT_EQ(json.status, 1);
    const auto lines = std::count(json.out.begin(), json.out.end(), '\n');
    EXPECT_EQ(lines, 2);
    EXPECT_TRUE(
        json.out.starts_with("{\"file\": \"" + m_folder / "missing.vxm" + "\", \"error\": "))
        << json.out;
}

TEST_F(PerformanceCommand, RefusedTorqueFileNamesItsWrongLine) {
    WriteText(m_torque, "rpm,Nm\n3000,40\n2000,45\n");
    const ToolRun run = RunTool({"--performance", m_bike, "--torque", m_torque});
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.err.find("3行目"), std::string::npos) << run.err;
}

// Setups compared with the six-gear bike, each on its own engine: "Quick" has a flat 100 N·m
// with a launch limit of 0.25 g in its sidecar, so it reaches 100 km/h in 27.78 / 2.452 =
// 11.33 s whatever the command line says of the first file; "Twin" runs on the twin's curve
// and mass; "nocurve.vxm" has no sidecar at all.
class PerformanceComparison : public PerformanceCommand {
protected:
    void SetUp() override {
        PerformanceCommand::SetUp();
        WriteBytes(m_quick, WriteGearingFile(SixGearBike(2.5, "Quick")));
        WriteText(m_quick + ".json", R"({"engine": {"torque_curve": [[1000, 100], [10000, 100]],
            "shift_time_s": 0}, "rider": {"launch_limit_g": 0.25}})");
        WriteBytes(m_twin, WriteGearingFile(SixGearBike(2.5, "Twin")));
        WriteText(m_twin + ".json", R"({"engine": {"torque_curve": [[2000, 40], [4000, 55],
            [6500, 68], [9000, 58], [10000, 45]]}, "rider": {"mass_kg": 250}})");
        WriteBytes(m_noCurve, WriteGearingFile(SixGearBike(2.5, "")));
    }

    // The first file on the hand-worked flat 200 N·m, then the compared setups.
    ToolRun Compare(std::vector<std::string> more) {
        std::vector<std::string> args{"--performance",  m_bike, "--torque",     m_torque,
                                      "--launch-limit", "0.5",  "--shift-time", "0"};
        args.insert(args.end(), more.begin(), more.end());
        return RunTool(args);
    }

    // The number after "key": in a JSON line; NaN when it is not there.
    static double Figure(const std::string& line, const std::string& key) {
        const auto at = line.find("\"" + key + "\": ");
        if (at == std::string::npos)
            return std::nan("");
        return std::strtod(line.c_str() + at + key.size() + 4, nullptr);
    }

    static PerformanceResult ModelRun(const VehicleSpec& record, const PerformanceInputs& in) {
        return std::get<PerformanceModel>(PerformanceModel::Build(AnalyseGearing(record), in))
            .Evaluate();
    }

    std::string m_quick = m_folder / "quick.vxm";
    std::string m_twin = m_folder / "twin.vxm";
    std::string m_noCurve = m_folder / "nocurve.vxm";
};

TEST_F(PerformanceComparison, EachSetupRunsOnItsOwnEngineTheFileFirst) {
    const ToolRun run = Compare({"--compare", m_quick, "--compare", m_twin, "--json"});
    ASSERT_EQ(run.status, 0) << run.err;
    const auto lines = OutputLines(run.out);
    ASSERT_EQ(lines.size(), 3u) << run.out;
    EXPECT_TRUE(lines[0].starts_with("{\"setup\": \"Six\", \"file\": \"" + m_bike + "\", "))
        << lines[0];
    EXPECT_TRUE(lines[1].starts_with("{\"setup\": \"Quick\", \"file\": \"" + m_quick + "\", "))
        << lines[1];
    EXPECT_TRUE(lines[2].starts_with("{\"setup\": \"Twin\", \"file\": \"" + m_twin + "\", "))
        << lines[2];
    EXPECT_EQ(Figure(lines[0], "t_0_100_s"), 5.67);
    EXPECT_EQ(Figure(lines[1], "t_0_100_s"), 11.33);

    PerformanceInputs quick;
    quick.torque = *TorqueCurve::FromPoints({{1000, 100}, {10000, 100}});
    quick.shiftTimeS = 0;
    quick.launchLimitG = 0.25;
    const PerformanceResult quickRun = ModelRun(SixGearBike(2.5, "Quick"), quick);
    EXPECT_NEAR(Figure(lines[1], "t_400m_s"), *quickRun.run.t400mS, 0.005);
    const PerformanceResult twinRun = ModelRun(SixGearBike(2.5, "Twin"), TwinInputs());
    EXPECT_NEAR(Figure(lines[2], "t_0_100_s"), *twinRun.run.t100S, 0.005);
    EXPECT_NEAR(Figure(lines[2], "top_speed_kmh"), twinRun.topSpeed.kmh, 0.05);
    EXPECT_NE(Figure(lines[2], "t_0_100_s"), 5.67) << "the twin borrowed the first file's engine";
}

TEST_F(PerformanceComparison, PairRunsOnTheFilesEngineAndOptions) {
    const ToolRun run = Compare({"--pair", "15/43", "--json"});
    ASSERT_EQ(run.status, 0) << run.err;
    const auto lines = OutputLines(run.out);
    ASSERT_EQ(lines.size(), 2u) << run.out;
    EXPECT_TRUE(lines[0].starts_with("{\"setup\": \"Six (現在)\", ")) << lines[0];
    EXPECT_TRUE(lines[1].starts_with("{\"setup\": \"Six (選んだ組み合わせ) 15/43\", \"file\": \"" +
                                     m_bike + "\", "))
        << lines[1];
    // Longer by 43/15 against 2.5: the rev-limited 282.6 km/h becomes 282.6 * 37.5 / 43 =
    // 246.45 km/h.
    EXPECT_EQ(Figure(lines[1], "top_speed_kmh"), 246.5);
    EXPECT_EQ(Figure(lines[1], "t_0_100_s"), 5.67);
}

TEST_F(PerformanceComparison, ComparedFileWithoutACurveGetsNullFiguresAndTheReason) {
    const ToolRun json = Compare({"--compare", m_noCurve, "--json"});
    EXPECT_EQ(json.status, 0) << json.err;
    const auto lines = OutputLines(json.out);
    ASSERT_EQ(lines.size(), 2u) << json.out;
    EXPECT_EQ(lines[1], "{\"setup\": \"nocurve.vxm\", \"file\": \"" + m_noCurve +
                            "\", \"shifts\": null, \"top_speed_kmh\": null, "
                            "\"top_speed_gear\": null, \"top_speed_limited_by\": null, "
                            "\"launch_rpm\": null, \"t_0_60mph_s\": null, \"t_0_100_s\": null, "
                            "\"t_0_200_s\": null, "
                            "\"t_400m_s\": null, \"v_400m_kmh\": null, \"reason\": "
                            "\"トルクカーブがありません。加速を比較するには、その車両に追加"
                            "してください。\"}");

    const ToolRun text = Compare({"--compare", m_noCurve, "--compare", m_quick});
    EXPECT_EQ(text.status, 0) << text.err;
    EXPECT_TRUE(text.out.starts_with("Six\n")) << text.out;
    EXPECT_NE(text.out.find("\nnocurve.vxm\n  トルクカーブがありません。"), std::string::npos)
        << text.out;
    EXPECT_NE(text.out.find("\nQuick\n"), std::string::npos) << text.out;
    EXPECT_NE(text.out.find("  0–100 km/h: 11.33 s\n"), std::string::npos) << text.out;
}

TEST_F(PerformanceComparison, FileThatCannotBeWorkedOutFailsAndTheOthersStillPrint) {
    const ToolRun run = RunTool({"--performance", m_noLimit, "--compare", m_quick, "--json"});
    EXPECT_EQ(run.status, 1);
    const auto lines = OutputLines(run.out);
    ASSERT_EQ(lines.size(), 2u) << run.out;
    EXPECT_TRUE(lines[0].starts_with("{\"file\": \"" + m_noLimit + "\", \"error\": ")) << lines[0];
    EXPECT_EQ(Figure(lines[1], "t_0_100_s"), 11.33);
}

TEST_F(PerformanceComparison, UnreadableComparedFileOrTwoFilesAreRefused) {
    const ToolRun missing = Compare({"--compare", m_folder / "missing.vxm"});
    EXPECT_EQ(missing.status, 1);
    EXPECT_NE(missing.err.find("missing.vxm"), std::string::npos) << missing.err;
    EXPECT_EQ(Compare({m_twin, "--compare", m_quick}).status, 2);
    EXPECT_EQ(Compare({"--pair", "15:43"}).status, 2);
}

class PerformanceCommandUsage : public PerformanceCommand,
                                public testing::WithParamInterface<std::vector<std::string>> {};

TEST_P(PerformanceCommandUsage, IsRefusedWithStatus2) {
    std::vector<std::string> args{"--performance", m_bike, "--torque", m_torque};
    for (const std::string& arg : GetParam())
        args.push_back(arg == "NOLIMIT" ? m_noLimit : arg);
    const ToolRun run = RunTool(args);
    EXPECT_EQ(run.status, 2);
    EXPECT_NE(run.err.find("see vexmor --help"), std::string::npos) << run.err;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PerformanceCommandUsage,
    testing::Values(
        std::vector<std::string>{"--mass", "-80"}, std::vector<std::string>{"--mass", "heavy"},
        std::vector<std::string>{"--efficiency", "0"},
        std::vector<std::string>{"--efficiency", "1.01"}, std::vector<std::string>{"--cda", "-0.1"},
        std::vector<std::string>{"--launch-limit", "0"},
        std::vector<std::string>{"--shift-time", "-1"},
        std::vector<std::string>{"--cda", "0", "NOLIMIT"},
        // Beyond any real bike, rider or air: figures that
        // once came out meaningless.
        std::vector<std::string>{"--cda", "1e308"}, std::vector<std::string>{"--mass", "29"},
        std::vector<std::string>{"--mass", "1e6"}, std::vector<std::string>{"--crr", "5"},
        std::vector<std::string>{"--air-density", "100"},
        std::vector<std::string>{"--launch-limit", "50"},
        std::vector<std::string>{"--shift-time", "60"},
        std::vector<std::string>{"--efficiency", "0.1"}, std::vector<std::string>{"--speed"},
        std::vector<std::string>{"--launch-rpm", "10001"},
        std::vector<std::string>{"--launch-rpm", "0"},
        std::vector<std::string>{"--speed-limit", "10"},
        std::vector<std::string>{"--speed-limit", "400", "--mph"},
        std::vector<std::string>{"--speed-limit"}, std::vector<std::string>{"--torque"}));

// A torque of 1e308 N·m once gave shift points of "nan", or "cannot move off" beside a 0-100 time,
// with status 0; a gearing file no bike can have gave infinite speeds. Each is now refused with
// its reason, and the other files still print.
TEST_F(PerformanceCommand, RefusesTorqueAndGearingNoBikeCanHave) {
    const std::string hugeTorque = m_folder / "huge.csv";
    WriteText(hugeTorque, "rpm,Nm\n1000,200\n10000,1e308\n");
    const ToolRun file = RunTool({"--performance", m_bike, "--torque", hugeTorque});
    EXPECT_EQ(file.status, 1);
    EXPECT_NE(file.err.find("3行目"), std::string::npos) << file.err;
    EXPECT_EQ(file.out, "");

    const std::string sidecarBike = m_folder / "sidecar.vxm";
    std::filesystem::copy_file(m_bike, sidecarBike);
    WriteText(sidecarBike + ".json",
              R"({"engine": {"torque_curve": [[1000, 200], [10000, 1e308]]}})");
    const ToolRun sidecar = RunTool({"--performance", sidecarBike, "--json"});
    EXPECT_EQ(sidecar.status, 1);
    EXPECT_NE(sidecar.out.find("engine.torque_curve[1]"), std::string::npos) << sidecar.out;
    EXPECT_EQ(sidecar.out.find("nan"), std::string::npos) << sidecar.out;

    struct Impossible {
        const char* what;
        void (*spoil)(VehicleSpec&);
        const char* named;
    };
    const Impossible cases[] = {
        {"no tyre", [](VehicleSpec& r) { r.m_outerDiameter = 0; }, "タイヤ外径"},
        {"negative primary", [](VehicleSpec& r) { r.m_primaryRatio = -2; }, "一次減速比"},
        {"rev limit not a number",
         [](VehicleSpec& r) { r.m_revLimit = std::numeric_limits<double>::quiet_NaN(); },
         "レブリミット"},
        {"rev limit of 1e308", [](VehicleSpec& r) { r.m_revLimit = 1e308; }, "レブリミット"},
    };
    for (const Impossible& c : cases) {
        VehicleSpec record;
        SetSixGears(record);
        c.spoil(record);
        const std::string bad = m_folder / "bad.vxm";
        WriteBytes(bad, WriteGearingFile(record));
        const ToolRun run = RunTool({"--performance", bad, m_bike, "--torque", m_torque});
        EXPECT_EQ(run.status, 1) << c.what;
        EXPECT_NE(run.err.find(c.named), std::string::npos) << c.what << ": " << run.err;
        EXPECT_TRUE(run.out.starts_with("Six\n")) << c.what << ": " << run.out;
    }
}

TEST(PerformanceCommandNoFile, IsACommandLineItDoesNotUnderstand) {
    EXPECT_EQ(RunTool({"--performance", "--json"}).status, 2);
}

} // namespace
