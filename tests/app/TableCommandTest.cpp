/*
 * Runs the command-line tool with --table on gearing files written to a temporary folder, and
 * checks what it prints and the status it exits with. The fixture writes two files from the
 * example bike that differ only in name and drive sprocket. Each test passes their paths to
 * RunTool and reads the status, standard output and standard error that come back. Csv splits CSV
 * output into fields so a value can be found by its column header. Success exits 0, an unreadable
 * compared file exits 1, and refused usage exits 2 with nothing on standard output.
 */
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "document/GearingFile.h"
#include "support/CommandLineRun.h"
#include "support/ExampleVehicles.h"
#include "support/TempFolder.h"

namespace {

// --table with compared setups. The example bike tops out at 197.8 km/h on 15/45 (overall
// ratio 6); by hand: on 15/43 it turns 45/43 - 1 = +4.7 % faster (207.0 km/h) on a ratio
// 43/45 - 1 = -4.4 % shorter (5.7333), and another file's bike on 16/45 turns 16/15 - 1 =
// +6.7 % faster (210.9 km/h) on a ratio -6.25 %, which reads -6.3 (5.6250).
class TableComparison : public testing::Test {
protected:
    // Both files share every other field, so the compared bike differs from the file only by its
    // 16-tooth drive sprocket, and that alone produces its +6.7 % speed change.
    TableComparison() {
        VehicleSpec record = ExampleBike();
        record.m_vehicleName = "CB";
        WriteBytes(m_bike, WriteGearingFile(record));
        // The record is reused, so the first file must be written before its teeth and name
        // change.
        record.m_driveTeeth = 16;
        record.m_vehicleName = "Other";
        WriteBytes(m_other, WriteGearingFile(record));
    }

    // Splits on line feeds, then on commas with no quoting, so a header containing a comma would
    // become two columns; a trailing comma yields no empty last field.
    static std::vector<std::vector<std::string>> Csv(const std::string& text) {
        std::vector<std::vector<std::string>> rows;
        std::istringstream lines(text);
        for (std::string line; std::getline(lines, line);) {
            std::vector<std::string> fields;
            std::istringstream in(line);
            for (std::string field; std::getline(in, field, ',');)
                fields.push_back(field);
            rows.push_back(fields);
        }
        return rows;
    }

    // Declared before the paths because members initialise in declaration order and the paths are
    // built from m_dir.
    TempFolder m_dir;
    std::string m_bike = m_dir / "bike.vxm";
    std::string m_other = m_dir / "other.vxm";
};

TEST_F(TableComparison, CsvHeadersNameEachSetupAndChangesReadAgainstTheFile) {
    const ToolRun run =
        RunTool({"--table", m_bike, "--pair", "15/43", "--compare", m_other, "--csv"});
    ASSERT_EQ(run.status, 0) << run.err;
    const auto rows = Csv(run.out);
    ASSERT_EQ(rows.size(), 2u) << run.out; // the header and 6th gear
    const std::vector<std::string>& header = rows[0];
    const std::vector<std::string>& sixth = rows[1];
    ASSERT_EQ(header.size(), sixth.size());
    // Looks up the 6th-gear value under an exact header. A missing header returns a marker string,
    // so the EXPECT_EQ failure names the absent column instead of indexing past the row.
    const auto value = [&](const std::string& name) {
        for (std::size_t i = 0; i < header.size(); ++i) {
            if (header[i] == name)
                return sixth[i];
        }
        return "no column " + name;
    };
    // Each numeric header ends with one of these setup labels: the file's own sprockets, the
    // --pair choice, and the compared file under its vehicle name.
    const std::string current = "CB (現在) 15/45";
    const std::string pair = "CB (選んだ組み合わせ) 15/43";
    const std::string other = "Other 16/45";
    // The file column holds the path exactly as it was passed.
    EXPECT_EQ(value("ファイル"), m_bike);
    EXPECT_EQ(value("レブリミットでの速度 (km/h) - " + current), "197.8");
    EXPECT_EQ(value("レブリミットでの速度 (km/h) - " + pair), "207.0");
    EXPECT_EQ(value("レブリミットでの速度 (km/h) 変化 (%) - " + pair), "+4.7");
    EXPECT_EQ(value("レブリミットでの速度 (km/h) - " + other), "210.9");
    EXPECT_EQ(value("レブリミットでの速度 (km/h) 変化 (%) - " + other), "+6.7");
    EXPECT_EQ(value("総減速比 - " + pair), "5.7333");
    EXPECT_EQ(value("総減速比 変化 (%) - " + pair), "-4.4");
    EXPECT_EQ(value("総減速比 変化 (%) - " + other), "-6.3");
    // Every numeric header names its setup: the six quantities, each for the file and for the
    // two others with their changes.
    EXPECT_EQ(header.size(), 2u + 6 * 5 + 1) << run.out;
}

TEST_F(TableComparison, AlignedTextSaysWhichParenthesisIsWhichSetup) {
    const ToolRun run = RunTool({"--table", m_bike, "--pair", "15/43", "--compare", m_other});
    ASSERT_EQ(run.status, 0) << run.err;
    // The legend lists the pair before the compared file, the same order as the parentheses on
    // each value row checked below.
    EXPECT_TRUE(run.out.starts_with("CB\n括弧内は順に CB (選んだ組み合わせ) 15/43; Other 16/45 "
                                    "の値と、CB (現在) 15/45 に対する変化です\n"))
        << run.out;
    EXPECT_NE(run.out.find("197.8 (207.0, +4.7%) (210.9, +6.7%)"), std::string::npos) << run.out;
}

// The main file reads fine here, yet one unreadable compared file is enough to exit 1 with nothing
// on standard output.
TEST_F(TableComparison, ComparedFileThatCannotBeReadFailsTheWholeTable) {
    const ToolRun run = RunTool({"--table", m_bike, "--compare", m_dir / "missing.vxm"});
    EXPECT_EQ(run.status, 1);
    EXPECT_TRUE(run.out.empty()) << run.out;
    EXPECT_NE(run.err.find("missing.vxm"), std::string::npos) << run.err;
}

// Reuses the fixture's files; the parameter holds the arguments appended after "--table" and the
// bike's path.
class TableComparisonUsage : public TableComparison,
                             public testing::WithParamInterface<std::vector<std::string>> {};

// Refused usage must exit 2 and print nothing on standard output, only a pointer to the help on
// standard error.
TEST_P(TableComparisonUsage, IsRefusedWithStatus2BeforeAnythingPrints) {
    std::vector<std::string> args{"--table", m_bike};
    for (const std::string& arg : GetParam())
        args.push_back(arg == "OTHER" ? m_other : arg);
    const ToolRun run = RunTool(args);
    EXPECT_EQ(run.status, 2);
    EXPECT_TRUE(run.out.empty()) << run.out;
    EXPECT_NE(run.err.find("see vexmor --help"), std::string::npos) << run.err;
}

// The refused cases are a pair written with a dash, the pair 15/7, --compare with no file after
// it, a second file given without --compare, and two compared files together with four pairs.
INSTANTIATE_TEST_SUITE_P(Cases, TableComparisonUsage,
                         testing::Values(std::vector<std::string>{"--pair", "15-43"},
                                         std::vector<std::string>{"--pair", "15/7"},
                                         std::vector<std::string>{"--compare"},
                                         std::vector<std::string>{"OTHER", "--pair", "15/43"},
                                         std::vector<std::string>{"--compare", "OTHER", "--compare",
                                                                  "OTHER", "--pair", "15/43",
                                                                  "--pair", "15/44", "--pair",
                                                                  "15/46", "--pair", "15/47"}));

} // namespace
