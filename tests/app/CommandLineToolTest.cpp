/*
 * Drives the vexmor command-line tool through RunTool, which returns the exit status and the
 * captured standard output and standard error, and checks the text exactly. --info prints one JSON
 * object per file: stored fields first, then derived ones, or an object with an "error" key.
 * --table refuses each file whose gearing no bike can have and still prints the others. Argument
 * parsing chooses between opening the window, which gives no status, and running the tool with
 * status 0, 1 or 2. Fixtures write gearing files into a TempFolder with WriteGearingFile; shared
 * files come from a data folder.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <limits>
#include <sstream>

#include "app/CommandLineTool.h"
#include "document/GearingFile.h"
#include "document/PairedSave.h"
#include "support/CommandLineRun.h"
#include "support/ExampleVehicles.h"
#include "support/TempFolder.h"

namespace {

// Looks for a shared file under VEXMOR_TEST_DATA. When that variable is unset it uses the relative
// path tests/data, which then depends on the working directory.
std::string TestData(const std::string& name) {
    const char* folder = std::getenv("VEXMOR_TEST_DATA");
    return std::string(folder ? folder : "tests/data") + "/" + name;
}

// example.vxm stores only the name and a first gear of 1, and every other figure reads as 0. With
// no tyre or ratios the top speed prints as dashes and each derived value as 0.
TEST(CommandLineInfo, ReadsTheWorkedExampleAsOneLineOfJson) {
    const std::string file = TestData("example.vxm");
    const ToolRun run = RunTool({"--info", file});
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.out,
              "{\"file\": \"" + file +
                  "\", \"name\": \"ABC\", \"gear1\": 1, \"gear2\": 0, \"gear3\": 0, \"gear4\": 0, "
                  "\"gear5\": 0, \"gear6\": 0, \"primaryRatio\": 0, \"secondaryRatio\": 0, "
                  "\"drivenTeeth\": 0, \"outerDiameter\": 0, \"aspectRatio\": 0, \"revLimit\": 0, "
                  "\"rimDiameter\": 0, \"tireWidth\": 0, \"driveTeeth\": 0, \"topSpeed\": "
                  "\"---Km/h\", \"calculatedSecondaryRatio\": 0, \"calculatedOuterDiameter\": 0, "
                  "\"circumferenceKm\": 0}\n");
    EXPECT_EQ(run.err, "");
}

class CommandLineInfoFiles : public testing::Test {
protected:
    // Writes the record as a gearing file inside m_dir and returns its path. m_dir / name relies
    // on TempFolder's operator/ yielding something that converts to std::string.
    std::string Write(const std::string& name, const VehicleSpec& record) {
        const std::string path = m_dir / name;
        WriteBytes(path, WriteGearingFile(record));
        return path;
    }
    TempFolder m_dir;
};

// Stored figures print as stored: secondaryRatio 2.5 and outerDiameter 0. The calculated ones come
// from the sprockets (3) and from the tyre sizes (629.8 mm, printed with 17 significant digits).
// circumferenceKm equals 629.8 mm × 3.14 = 1977.572 mm, expressed in kilometres.
TEST_F(CommandLineInfoFiles, GivesStoredNumbersThenWhatTheCalculationDerives) {
    VehicleSpec record = ExampleBike();
    record.m_secondaryRatio = 2.5; // typed, and replaced by the sprockets' 3.0
    const ToolRun run = RunTool({"--info", Write("bike.vxm", record)});
    EXPECT_NE(run.out.find("\"secondaryRatio\": 2.5,"), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("\"outerDiameter\": 0,"), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("\"topSpeed\": \"197.8Km/h\", \"calculatedSecondaryRatio\": 3, "
                           "\"calculatedOuterDiameter\": 629.79999999999995, "
                           "\"circumferenceKm\": 0.0019775719999999999}"),
              std::string::npos)
        << run.out;
}

TEST_F(CommandLineInfoFiles, WritesNumbersSoTheyReadBackAndNamesThatJsonCanHold) {
    VehicleSpec record;
    record.m_gear1 = 0.1;
    record.m_gear2 = -0.0;
    record.m_gear3 = std::numeric_limits<double>::infinity();
    record.m_gear4 = -std::numeric_limits<double>::infinity();
    record.m_gear5 = std::numeric_limits<double>::quiet_NaN();
    record.m_gear6 = 1e-300;
    record.m_vehicleName = "\"ｾﾛｰ\"\\\n\x01";
    const ToolRun run = RunTool({"--info", Write("odd.vxm", record)});
    EXPECT_NE(run.out.find("\"name\": \"\\\"ｾﾛｰ\\\"\\\\\\n\\u0001\", \"gear1\": "
                           "0.10000000000000001, \"gear2\": -0, \"gear3\": \"inf\", "
                           "\"gear4\": \"-inf\", \"gear5\": \"nan\", \"gear6\": 1e-300,"),
              std::string::npos)
        << run.out;
}

// Each file gets one line in argument order. The missing file and the 120-byte all-zero file each
// give an error object without stopping the good file between them, and any failure makes the
// status 1.
TEST_F(CommandLineInfoFiles, ReportsEachFileInOrderAndFailsWhenAnyFailed) {
    const std::string good = Write("good.vxm", VehicleSpec{});
    const std::string missing = m_dir / "missing.vxm";
    const std::string shortFile = m_dir / "short.vxm";
    WriteBytes(shortFile, std::vector<std::uint8_t>(120, 0));

    const ToolRun run = RunTool({"--info", missing, good, shortFile});
    EXPECT_EQ(run.status, 1);
    std::istringstream lines(run.out);
    std::string line;
    std::getline(lines, line);
    EXPECT_EQ(line, "{\"file\": \"" + missing + "\", \"error\": \"" + missing +
                        " が見つかりませんでした。\"}");
    std::getline(lines, line);
    EXPECT_TRUE(line.starts_with("{\"file\": \"" + good + "\", \"name\": \"\"")) << line;
    std::getline(lines, line);
    EXPECT_EQ(line, "{\"file\": \"" + shortFile + "\", \"error\": \"予期しないﾌｧｲﾙ形式です。\"}");
    EXPECT_FALSE(std::getline(lines, line));

    // Naming the same good file twice is not an error.
    EXPECT_EQ(RunTool({"--info", good, good}).status, 0);
}

// A few kilobytes on disk can claim a name of megabytes; such a file is of another format,
// decided before anything is allocated, and the next file still prints.
// A save of the bike and its extras that was cut between its two renames and cannot be
// finished (its temporary sidecar is no longer whole): no window shows it, so a line on
// standard error says that the extras are older, and the file still reads.
TEST_F(CommandLineInfoFiles, ExtrasOlderThanTheGearingFileAreToldOnStandardError) {
    // The sidecar holds the extras. The temporary file carries the sidecar's name plus a tag that
    // PairedSave::TagFor computes from the gearing file's bytes. Its JSON is cut off, so the
    // interrupted save cannot be finished.
    const std::string file = Write("bike.vxm", ExampleBike());
    std::ofstream(file + ".json") << R"({"chain": {"links": 112}})";
    const std::string temporary =
        m_dir / (".bike.vxm.json.0123456789ab." + PairedSave::TagFor(ReadBytes(file)) + ".tmp");
    std::ofstream(temporary) << R"({"chain": {"links": 1)";
    const ToolRun run = RunTool({"--info", file});
    EXPECT_EQ(run.status, 0);
    // rfind from position 0 checks that standard error starts with the warning, and the newline
    // count proves the warning is its only line.
    EXPECT_EQ(
        run.err.rfind("vexmor: 追加データのファイル " + file + ".json はギア比ファイルより古い", 0),
        0u)
        << run.err;
    EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
}

TEST_F(CommandLineInfoFiles, FileClaimingAHugeNameIsAnUnexpectedFormat) {
    const std::string sparse = m_dir / "sparse.vxm";
    // 16 × 1024 × 1024 = 16,777,216 bytes claimed for the name.
    constexpr std::uint32_t kNameBytes = 16 * 1024 * 1024;
    std::vector<std::uint8_t> head(120, 0);
    head.insert(head.end(), {0xFF, 0xFF, 0xFF});
    // Pushes the length low byte first, as a little-endian 32-bit value, after 120 zero bytes and
    // three 0xFF bytes.
    for (int shift = 0; shift < 32; shift += 8)
        head.push_back(static_cast<std::uint8_t>(kNameBytes >> shift));
    WriteBytes(sparse, head);
    // Extends the file to the claimed length without writing the bytes, so the name seems to be
    // there. The tool must still call it an unexpected format and go on to the good file.
    std::filesystem::resize_file(sparse, head.size() + kNameBytes);
    const std::string good = Write("good.vxm", VehicleSpec{});

    const ToolRun run = RunTool({"--info", sparse, good});
    std::istringstream lines(run.out);
    std::string line;
    std::getline(lines, line);
    EXPECT_EQ(line, "{\"file\": \"" + sparse + "\", \"error\": \"予期しないﾌｧｲﾙ形式です。\"}");
    std::getline(lines, line);
    EXPECT_TRUE(line.starts_with("{\"file\": \"" + good + "\", \"name\": \"\"")) << line;
}

// A 0xFF byte makes the file name invalid UTF-8. The JSON must not contain the raw byte and must
// show U+FFFD in its place.
TEST_F(CommandLineInfoFiles, FileNameThatIsNotUtf8StillGivesValidJson) {
    const std::string name = m_dir / "bad\xFF.vxm";
    const ToolRun run = RunTool({"--info", name});
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.out.find('\xFF'), std::string::npos);
    EXPECT_NE(run.out.find("bad\uFFFD.vxm"), std::string::npos) << run.out;
}

struct CommandLineCase {
    std::vector<std::string> args;
    // Empty when the arguments select the window rather than the tool, so no exit status comes
    // back.
    std::optional<int> status;
    bool complains; // something on the error stream
};

class CommandLine : public testing::TestWithParam<CommandLineCase> {};

TEST_P(CommandLine, ChoosesBetweenTheWindowAndTheTool) {
    const ToolRun run = RunTool(GetParam().args);
    EXPECT_EQ(run.status, GetParam().status);
    EXPECT_EQ(!run.err.empty(), GetParam().complains) << run.err;
}

// Status 2 marks a usage error, which comes with a message. --help and --version print without
// complaint and return 0.
INSTANTIATE_TEST_SUITE_P(
    CommandLineTool, CommandLine,
    testing::Values(CommandLineCase{{}, std::nullopt, false},           // a new document
                    CommandLineCase{{"bike.vxm"}, std::nullopt, false}, // that file, in the window
                    CommandLineCase{{"--info"}, 2, true},               // no file to read
                    CommandLineCase{{"--chart", "a", "b"}, 2, true},    // not a switch yet
                    CommandLineCase{{"-h"}, 2, true},                   // unknown, not a file
                    CommandLineCase{{"--help"}, 0, false},
                    CommandLineCase{{"--version"}, 0, false}));

TEST(CommandLineHelp, ListsEverySwitchAndTheFileArgument) {
    const ToolRun run = RunTool({"--help"});
    for (const char* expected : {"vexmor [FILE]", "vexmor --info FILE...", "vexmor --version",
                                 "vexmor --help", "open the gearing file FILE in the window"})
        EXPECT_NE(run.out.find(expected), std::string::npos) << expected;
}

// Every description starts in one column, under those of the short switches: a switch too
// long for its column stands on a line of its own.
TEST(CommandLineHelp, DescriptionsStartInOneColumn) {
    const ToolRun run = RunTool({"--help"});
    // Skips the usage lines up to the first blank line.
    std::istringstream lines(run.out.substr(run.out.find("\n\n") + 2));
    // The column is the offset of the FILE argument's description within its line: its position,
    // minus the position of the newline before it, minus one.
    const std::size_t column = run.out.find("open the gearing file") -
                               run.out.rfind('\n', run.out.find("open the gearing file")) - 1;
    int descriptions = 0;
    for (std::string line; std::getline(lines, line);) {
        // Only indented lines long enough to reach the column are checked.
        if (!line.starts_with("  ") || line.size() <= column)
            continue;
        // A line with no second run of two spaces holds a switch alone, with its description on
        // the following line.
        const bool switchAlone = line.find("  ", 2) == std::string::npos;
        if (switchAlone)
            continue;
        // The description starts exactly at the column, with a space just before it, and it is the
        // first non-space after the switch's gap.
        EXPECT_NE(line[column], ' ') << line;
        EXPECT_EQ(line[column - 1], ' ') << line;
        EXPECT_EQ(line.find_first_not_of(' ', line.find("  ", 2)), column) << line;
        ++descriptions;
    }
    // More than ten descriptions must have been checked, so a layout change that makes every line
    // skip does not pass.
    EXPECT_GT(descriptions, 10);
}

struct RefusedSpeed {
    std::vector<std::string> args;
};

class CommandLineCruise : public testing::TestWithParam<RefusedSpeed> {};

// Each speed is refused with status 2, nothing on standard output and the one usage message. The
// limit is 1000 km/h, shown as 621.4 mph, so 622 with --mph lies above it, as do 1000.1, 0 and
// -50.
TEST_P(CommandLineCruise, RefusesASpeedThatCannotBeCruisedAt) {
    std::vector<std::string> args = {"--table", TestData("six-gears.vxm")};
    args.insert(args.end(), GetParam().args.begin(), GetParam().args.end());
    const ToolRun run = RunTool(args);
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err, "vexmor: --cruise needs a speed above 0 and at most 1000 km/h (621.4 mph);"
                       " see vexmor --help\n");
}

INSTANTIATE_TEST_SUITE_P(Speeds, CommandLineCruise,
                         testing::Values(RefusedSpeed{{"--cruise", "-50"}},
                                         RefusedSpeed{{"--cruise", "0"}},
                                         RefusedSpeed{{"--cruise", "1000.1"}},
                                         RefusedSpeed{{"--cruise", "622", "--mph"}}));

// Gearing no bike can have once printed negative, infinite or 300-digit figures with status 0.
// Each such file is refused naming the figure at fault, and the files after it still print.
TEST(CommandLineTable, RefusesGearingNoBikeCanHaveAndPrintsTheOthers) {
    struct Impossible {
        const char* what;
        void (*spoil)(VehicleSpec&);
        // Start of the message expected right after the bad file's path and ": ".
        const char* named;
    };
    const Impossible cases[] = {
        {"negative primary", [](VehicleSpec& r) { r.m_primaryRatio = -2; }, "一次減速比 -2 は"},
        {"negative gear", [](VehicleSpec& r) { r.m_gear3 = -1.6; }, "3速の変速比 -1.6 は"},
        {"rev limit of 1e308", [](VehicleSpec& r) { r.m_revLimit = 1e308; },
         "レブリミット 1e+308 rpm は 100〜50000 rpm の範囲の外です"},
        {"rev limit not a number",
         [](VehicleSpec& r) { r.m_revLimit = std::numeric_limits<double>::quiet_NaN(); },
         "レブリミット nan rpm は"},
        {"no tyre", [](VehicleSpec& r) { r.m_outerDiameter = 0; }, "タイヤ外径 0 mm は"},
        {"a tyre of 5 km", [](VehicleSpec& r) { r.m_outerDiameter = 5e6; },
         "タイヤ外径 5e+006 mm は"},
    };
    TempFolder dir;
    const std::string good = TestData("six-gears.vxm");
    // Each case writes a six-gear record with one figure spoiled and runs --table over it and the
    // good file with --csv. Expected: status 1, the bad file and its figure named on standard
    // error, no row for it on standard output, and the good file's sixth-gear row still printed.
    for (const Impossible& c : cases) {
        VehicleSpec record;
        SetSixGears(record);
        c.spoil(record);
        const std::string bad = dir / "bad.vxm";
        WriteBytes(bad, WriteGearingFile(record));
        const ToolRun run = RunTool({"--table", bad, good, "--csv"});
        EXPECT_EQ(run.status, 1) << c.what;
        EXPECT_NE(run.err.find(bad + ": " + c.named), std::string::npos)
            << c.what << ": " << run.err;
        EXPECT_EQ(run.out.find("bad.vxm"), std::string::npos) << c.what << ": " << run.out;
        EXPECT_NE(run.out.find(good + ",6速,4.0000,"), std::string::npos)
            << c.what << ": " << run.out;
    }
}

TEST(CommandLineVersion, PrintsTheNameAndTheProjectVersion) {
    const ToolRun run = RunTool({"--version"});
    // VEXMOR_VERSION is a macro joined to the surrounding string literals at compile time.
    EXPECT_EQ(run.out, "vexmor " VEXMOR_VERSION "\n");
}

} // namespace
