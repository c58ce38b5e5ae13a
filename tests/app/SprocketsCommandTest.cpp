#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <limits>
#include <sstream>

#include "app/CommandLineTool.h"
#include "document/GearingFile.h"
#include "support/CommandLineRun.h"
#include "support/ExampleVehicles.h"
#include "support/TempFolder.h"

namespace {

constexpr const char* kHeader =
    "front,rear,ratio,ratio_change_percent,top_speed,cruise_rpm,links_exact,links_needed,"
    "axle_move_mm,fits_current_chain,hunting_tooth,speedo_reads,speedo_error_percent,"
    "needed_chain_fits\n";

// The example bike (197.8 km/h on 15/45) on 16/43, with the worked example's 520 chain of 112
// links. Figures below are worked by hand from the relations in the core tests.
class SprocketsCommand : public testing::Test {
protected:
    SprocketsCommand() {
        VehicleSpec record = ExampleBike();
        record.m_driveTeeth = 16, record.m_drivenTeeth = 43;
        record.m_vehicleName = "CB\x1b[2J\x07";
        WriteBytes(m_bike, WriteGearingFile(record));
    }
    ToolRun Run(std::vector<std::string> args) {
        args.insert(args.begin(), {"--sprockets", m_bike});
        return RunTool(args);
    }
    TempFolder m_dir;
    std::string m_bike = m_dir / "bike.vxm";
};

const std::vector<std::string> kChain = {"--chain", "520",      "--links", "112",  "--adjuster",
                                         "20,10",   "--sensor", "gearbox", "--csv"};

TEST_F(SprocketsCommand, CsvOfEveryPairFrontsThenRearsAscending) {
    const ToolRun run = Run(kChain);
    ASSERT_EQ(run.status, 0) << run.err;
    const auto lines = OutputLines(run.out);
    ASSERT_EQ(lines.size(), 1u + 5 * 9);
    EXPECT_EQ(lines[0] + "\n", kHeader);
    // 24.4 mm back is more than the adjusters' 20: 108 links put the axle 7.5 mm forward and
    // 110 links 8.5 mm back, both within them; 108 leaves it nearer to where it is.
    EXPECT_EQ(lines[1], "14,39,2.7857,3.65,213.0,4696,108.94,108,24.4,0,1,103.7,3.65,1");
    // A pair the 112 links fit needs no other chain, though 112.61 rounds up to 114.
    EXPECT_EQ(lines[1 + 9 + 6], "15,45,3.0000,11.63,197.8,5057,112.61,112,-4.8,1,0,111.6,11.63,1");
    EXPECT_EQ(lines[1 + 18 + 4], "16,43,2.6875,0.00,220.8,4530,112.00,112,0.0,1,1,100.0,0.00,1");
    // 24.5 mm forward; 116 links put the axle 7.4 mm back.
    EXPECT_EQ(lines.back(), "18,47,2.6111,-2.84,227.2,4401,115.07,116,-24.5,0,1,97.2,-2.84,1");
}

// The MT-07 of ChainFitterTest (a 525 chain of 108 links on 16/43, adjusters 15 mm back and
// 10 forward): its chain fits 16/45; 17/46 needs 110 links, not the 112 that 110.07 rounds to.
TEST_F(SprocketsCommand, LinksNeededAreTheChainThatFits) {
    const ToolRun run = Run({"--chain", "525", "--links", "108", "--adjuster", "15,10", "--front",
                             "16-17", "--rear", "45-46", "--csv"});
    ASSERT_EQ(run.status, 0) << run.err;
    const auto lines = OutputLines(run.out);
    ASSERT_EQ(lines.size(), 5u);
    const auto chainCells = [](const std::string& line) {
        std::vector<std::string> cells;
        std::stringstream stream(line);
        for (std::string cell; std::getline(stream, cell, ',');)
            cells.push_back(cell);
        return cells.at(0) + "/" + cells.at(1) + ": " + cells.at(6) + " " + cells.at(7) + " " +
               cells.at(8) + " " + cells.at(9) + " " + cells.back();
    };
    EXPECT_EQ(chainCells(lines[1]), "16/45: 109.07 108 -8.6 1 1");
    EXPECT_EQ(chainCells(lines[4]), "17/46: 110.07 110 -16.6 0 1");
}

TEST_F(SprocketsCommand, TargetListsTheCurrentChainFirstThenClosest) {
    // Within the grid the window shows: every other pair of ratio 3 (10/30 to 20/60) stays out.
    std::vector<std::string> args = kChain;
    args.insert(args.end(), {"--adjuster", "10,10", "--target-percent", "11.6", "--tolerance",
                             "0.1", "--front", "14-18", "--rear", "39-47"});
    const ToolRun run = Run(args);
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out, std::string(kHeader) +
                           "15,45,3.0000,11.63,197.8,5057,112.61,112,-4.8,1,0,111.6,11.63,1\n"
                           // 112 would put the axle 27.7 mm back, 110 puts it 4.3 forward.
                           "14,42,3.0000,11.63,197.8,5057,110.53,110,11.7,0,0,111.6,11.63,1\n");
}

TEST_F(SprocketsCommand, WithoutChainOrSensorThoseColumnsAreEmptyAndMphConverts) {
    const ToolRun run =
        Run({"--front", "15", "--rear", "45-45", "--mph", "--cruise", "60", "--csv"});
    ASSERT_EQ(run.status, 0) << run.err;
    // 197.8 km/h is 122.9 mph; 60 mph is 96.56 km/h: 5057 · 0.965606 = 4883 rpm.
    EXPECT_EQ(run.out, std::string(kHeader) + "15,45,3.0000,11.63,122.9,4883,,,,,0,,,\n");
    const ToolRun speed = Run({"--target-speed", "122.9", "--tolerance", "0.1", "--mph", "--csv"});
    EXPECT_EQ(OutputLines(speed.out).size(), 12u) << speed.out; // ratio 3: 10/30 to 20/60
}

// 30 % shorter than 16/43 (ratio 2.6875) is 1.881: nothing near it within 14-18 × 39-47,
// the grid shown. Worked by hand, within 1 point of -30 %: 17/32 is 1.8824, -29.96 %, then
// 25/47 (1.88, -30.05 %); 15/28 (1.8667, -30.54 %) is the only one on 15 teeth.
TEST_F(SprocketsCommand, TargetSearchesEveryPairSoldUnlessARangeIsTyped) {
    const auto pairsOf = [](const ToolRun& run) {
        std::vector<std::string> pairs;
        for (const std::string& line : OutputLines(run.out)) {
            const auto second = line.find(',', line.find(',') + 1);
            pairs.push_back(line.substr(0, second));
        }
        return pairs;
    };
    const ToolRun all = Run({"--target-percent", "-30", "--csv"});
    ASSERT_EQ(all.status, 0) << all.err;
    const auto found = pairsOf(all);
    ASSERT_EQ(found.size(), 1u + 14) << all.out;
    EXPECT_EQ(found[1], "17,32");
    EXPECT_EQ(found[2], "25,47");
    EXPECT_NE(std::find(found.begin(), found.end(), "10,19"), found.end()) << all.out;

    // A range typed is kept: the front as typed, the rears all sold; or the grid alone.
    const ToolRun front = Run({"--target-percent", "-30", "--front", "15", "--csv"});
    EXPECT_EQ(pairsOf(front), (std::vector<std::string>{"front,rear", "15,28"})) << front.out;
    const ToolRun grid =
        Run({"--target-percent", "-30", "--front", "14-18", "--rear", "39-47", "--csv"});
    EXPECT_EQ(pairsOf(grid), std::vector<std::string>{"front,rear"}) << grid.out;
}

TEST_F(SprocketsCommand, AlignedTextKeepsTheFilesControlCharactersOffTheTerminal) {
    const ToolRun run = Run({"--front", "16", "--rear", "43"});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_TRUE(run.out.starts_with("CB\\x1b[2J\\x07\n")) << run.out;
    EXPECT_TRUE(std::none_of(run.out.begin(), run.out.end(), [](char c) {
        return (c >= 0 && c < 0x20 && c != '\n') || c == 0x7f;
    }));
    EXPECT_NE(run.out.find("16  43  2.6875"), std::string::npos) << run.out;
    const ToolRun none = Run({"--target-rpm", "1"});
    EXPECT_NE(none.out.find("条件に合う組み合わせはありません"), std::string::npos) << none.out;
}

TEST_F(SprocketsCommand, SidecarFillsWhatTheOptionsLeave) {
    std::ofstream(m_bike + ".json")
        << R"({"vexmor": 1, "chain": {"size": "520", "links": 112, "adjuster_back_mm": 20,
               "adjuster_forward_mm": 10}, "speedometer": {"sensor": "gearbox"}, "x": [1]})";
    const std::vector<std::string> pair = {"--front", "15", "--rear", "45", "--csv"};
    const ToolRun run = Run(pair);
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(OutputLines(run.out).at(1),
              "15,45,3.0000,11.63,197.8,5057,112.61,112,-4.8,1,0,111.6,11.63,1");

    // Typed options win: 114 links fix a longer centre distance, no adjuster travel leaves
    // 15/45 unfitted (no chain fits: the 114 leave it 4.8 mm forward, 116 would put it 11.2 mm
    // back), and a rear-wheel sensor does not see a sprocket change.
    std::vector<std::string> args = pair;
    args.insert(args.end(), {"--links", "114", "--adjuster", "0,0", "--sensor", "rear"});
    const ToolRun typed = Run(args);
    ASSERT_EQ(typed.status, 0) << typed.err;
    EXPECT_EQ(OutputLines(typed.out).at(1),
              "15,45,3.0000,11.63,197.8,5057,114.60,114,-4.8,0,0,100.0,0.00,0");

    std::ofstream(m_bike + ".json") << R"({"chain": {"pitch_mm": 15.875, "links": 30}})";
    const ToolRun short_ = Run(pair);
    EXPECT_EQ(short_.status, 1);
    EXPECT_NE(short_.err.find(m_bike + ".json: 30 links cannot wrap"), std::string::npos)
        << short_.err;
}

TEST_F(SprocketsCommand, RefusedSidecarIsNamedAndThePairsStillPrint) {
    std::ofstream(m_bike + ".json") << "{\"chain\": {\"links\": \x01}}";
    const ToolRun run = Run({"--front", "15", "--rear", "45", "--csv"});
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.err.find(m_bike + ".json"), std::string::npos) << run.err;
    EXPECT_EQ(run.err.find('\x01'), std::string::npos);
    // One line that says why, with no escaped line break of the window's message in it.
    EXPECT_EQ(OutputLines(run.err).size(), 1u) << run.err;
    EXPECT_EQ(run.err.find("\\n"), std::string::npos) << run.err;
    EXPECT_NE(run.err.find("1 行目"), std::string::npos) << run.err;
    EXPECT_EQ(run.out, std::string(kHeader) + "15,45,3.0000,11.63,197.8,5057,,,,,0,,,\n");
}

// Gearing files no bike can have gave infinite, negative or 300-digit speeds with status 0; each
// is refused with the figure at fault named, and nothing of it prints.
TEST_F(SprocketsCommand, RefusesGearingNoBikeCanHaveNamingTheFigure) {
    struct Impossible {
        const char* what;
        void (*spoil)(VehicleSpec&);
        const char* named;
    };
    const Impossible cases[] = {
        {"tyre of 0", [](VehicleSpec& r) { r.m_tireWidth = r.m_aspectRatio = r.m_rimDiameter = 0; },
         "タイヤ外径 0 mm"},
        {"negative primary", [](VehicleSpec& r) { r.m_primaryRatio = -2; }, "一次減速比 -2"},
        {"rev limit not a number",
         [](VehicleSpec& r) { r.m_revLimit = std::numeric_limits<double>::quiet_NaN(); },
         "レブリミット"},
        {"rev limit of 1e308", [](VehicleSpec& r) { r.m_revLimit = 1e308; }, "レブリミット"},
    };
    for (const Impossible& c : cases) {
        VehicleSpec record = ExampleBike();
        c.spoil(record);
        WriteBytes(m_bike, WriteGearingFile(record));
        const ToolRun run = Run({"--csv"});
        EXPECT_EQ(run.status, 1) << c.what;
        EXPECT_NE(run.err.find(m_bike + ": " + c.named), std::string::npos)
            << c.what << ": " << run.err;
        EXPECT_EQ(run.out, "") << c.what;
    }
}

// A sidecar's chain with a pitch of 1e-320 mm once needed links by the billion; it is named and
// left out, and the pairs print without it.
TEST_F(SprocketsCommand, SidecarChainNoBikeHasIsNamedAndLeftOut) {
    std::ofstream(m_bike + ".json") << R"({"chain": {"pitch_mm": 1e-320, "links": 112}})";
    const ToolRun run = Run({"--front", "15", "--rear", "45", "--csv"});
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.err.find(m_bike + ".json: "), std::string::npos) << run.err;
    EXPECT_NE(run.err.find("5〜40 mm"), std::string::npos) << run.err;
    EXPECT_EQ(run.out, std::string(kHeader) + "15,45,3.0000,11.63,197.8,5057,,,,,0,,,\n");
}

struct RefusedCase {
    std::vector<std::string> args;
    int status;
    const char* complaint;
};

TEST_F(SprocketsCommand, RefusesWhatItDoesNotUnderstandAndNamesAFileThatFailed) {
    const RefusedCase cases[] = {
        {{"--front", "18-14"}, 2, "--front needs"},
        {{"--rear", "7-40"}, 2, "--rear needs"},
        {{"--rear", "40-101"}, 2, "--rear needs"},
        {{"--chain", "521"}, 2, "--chain needs"},
        {{"--links", "30", "--chain", "520"}, 2, "30 links cannot wrap the sprockets 16/43"},
        {{"--target-rpm", "5000", "--target-percent", "3"}, 2, "one target only"},
        {{"--tolerance", "-1"}, 2, "--tolerance needs"},
        {{"--adjuster", "20"}, 2, "--adjuster needs"},
        {{"--sensor", "rear_wheel"}, 2, "--sensor needs"},
        {{"--links"}, 2, "--links needs"},
        {{"--bogus"}, 2, "unknown option --bogus"},
        // Beyond any real ride or chain, as --table refuses them.
        {{"--cruise", "1e308"}, 2, "--cruise needs a speed above 0 and at most 1000 km/h"},
        {{"--cruise", "0"}, 2, "--cruise needs a speed above 0"},
        {{"--mph", "--cruise", "700"}, 2, "--cruise needs a speed above 0"},
        {{"--pitch", "1e-320", "--links", "112"}, 2, "--pitch needs"},
        {{"--pitch", "41"}, 2, "--pitch needs"},
        {{"--chain", "520", "--links", "100000"}, 2, "--links needs"},
        {{"--adjuster", "20,1e308"}, 2, "--adjuster needs"},
        {{"other.vxm"}, 2, "one file"},
    };
    for (const RefusedCase& c : cases) {
        const ToolRun run = Run(c.args);
        EXPECT_EQ(run.status, c.status) << c.complaint;
        EXPECT_NE(run.err.find(c.complaint), std::string::npos) << run.err;
        EXPECT_EQ(run.out, "") << c.complaint;
    }
    std::ostringstream out, err;
    EXPECT_EQ(RunCommandLineTool({"--sprockets"}, out, err), 2);

    const std::string missing = m_dir / "missing.vxm";
    EXPECT_EQ(RunCommandLineTool({"--sprockets", missing}, out, err), 1);
    EXPECT_NE(err.str().find(missing), std::string::npos) << err.str();

    const std::string noTeeth = m_dir / "no-teeth.vxm";
    VehicleSpec half = ExampleBike();
    half.m_driveTeeth = 0;
    WriteBytes(noTeeth, WriteGearingFile(half));
    err.str("");
    EXPECT_EQ(RunCommandLineTool({"--sprockets", noTeeth}, out, err), 1);
    EXPECT_NE(err.str().find(noTeeth + ": "), std::string::npos) << err.str();
}

} // namespace
