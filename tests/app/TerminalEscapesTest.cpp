/*
 * Checks that the tool never passes raw control characters to the terminal when file paths,
 * vehicle names or arguments carry them. It covers both --performance results, as text and as
 * JSON, and the error lines of --performance and --sprockets. The fixture writes gearing files
 * that carry kHostile in the vehicle name or only in the path, plus a flat torque curve and a path
 * that is never created. Each test runs the tool, looks for kShown in the output and scans that
 * output with HoldsRawControl.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "document/GearingFile.h"
#include "support/CommandLineRun.h"
#include "support/ExampleVehicles.h"
#include "support/TempFolder.h"

namespace {

// ESC starts a terminal's control sequences (here: clear the screen, retitle the window); CR
// sends the cursor back to overwrite what the line said so far.
constexpr const char* kHostile = "\x1b[2J\x1b]0;owned\x07\rok";
// kHostile with each control byte spelled as a printable backslash escape, the form the output
// must show.
constexpr const char* kShown = "\\x1b[2J\\x1b]0;owned\\x07\\rok";

// A control character other than the line feed that ends each line.
bool HoldsRawControl(const std::string& text) {
    // Casting to unsigned char keeps bytes 0x80 and above from turning negative and counting as
    // controls; those bytes, and so UTF-8-encoded C1 controls, are not caught here.
    return std::any_of(text.begin(), text.end(), [](char c) {
        const auto u = static_cast<unsigned char>(c);
        return (u < 0x20 && c != '\n') || u == 0x7F;
    });
}

// Copies the characters byte for byte into the vector that WriteBytes takes.
void WriteText(const std::string& path, const std::string& text) {
    WriteBytes(path, std::vector<std::uint8_t>(text.begin(), text.end()));
}

// Files whose names and bikes' names carry terminal controls: every line the switches print
// shows them as escapes, whether it is a result or an error.
class TerminalEscapes : public testing::Test {
protected:
    // The named bike carries kHostile in its name. The unnamed copy and the sprocket bike carry it
    // only in their paths, so any escaped text they show must come from the file name.
    TerminalEscapes() {
        VehicleSpec six;
        SetSixGears(six);
        six.m_vehicleName = std::string("Six") + kHostile;
        WriteBytes(m_namedBike, WriteGearingFile(six));
        // Clearing only the name reuses the same six gears for the unnamed file, which is written
        // after the named one.
        six.m_vehicleName.clear();
        WriteBytes(m_unnamedBike, WriteGearingFile(six));
        VehicleSpec sprockets = ExampleBike();
        // The comma operator sets both teeth counts in one statement.
        sprockets.m_driveTeeth = 16, sprockets.m_drivenTeeth = 43;
        WriteBytes(m_sprocketBike, WriteGearingFile(sprockets));
        WriteText(m_torque, "1000,200\n10000,200\n");
    }

    TempFolder m_dir;
    std::string m_namedBike = m_dir / "named.vxm";
    // Members initialise in declaration order, so m_dir is ready before these paths are built from
    // it; m_missing is never written.
    std::string m_unnamedBike = m_dir / (std::string("unnamed") + kHostile + ".vxm");
    std::string m_sprocketBike = m_dir / (std::string("sprockets") + kHostile + ".vxm");
    std::string m_missing = m_dir / (std::string("missing") + kHostile + ".vxm");
    std::string m_torque = m_dir / "dyno.csv";
};

TEST_F(TerminalEscapes, PerformanceTextShowsTheNameOrTheFileAsEscapes) {
    const ToolRun named = RunTool({"--performance", m_namedBike, "--torque", m_torque});
    EXPECT_EQ(named.status, 0) << named.err;
    EXPECT_TRUE(named.out.starts_with(std::string("Six") + kShown + "\n")) << named.out;
    EXPECT_FALSE(HoldsRawControl(named.out)) << named.out;

    const ToolRun unnamed = RunTool({"--performance", m_unnamedBike, "--torque", m_torque});
    EXPECT_EQ(unnamed.status, 0) << unnamed.err;
    // With an empty name the escaped text can only come from the path, so it is searched for
    // anywhere rather than at the start.
    EXPECT_NE(unnamed.out.find(kShown), std::string::npos) << unnamed.out;
    EXPECT_FALSE(HoldsRawControl(unnamed.out)) << unnamed.out;
}

// JSON keeps the name's meaning but writes every control as \uXXXX, DEL and the C1 controls
// (U+009B is a one-byte ESC [ on some terminals) among them.
TEST_F(TerminalEscapes, PerformanceJsonEscapesEveryControlCharacter) {
    VehicleSpec six;
    SetSixGears(six);
    six.m_vehicleName = "Six";
    // The literal is split after \x9b because a hex escape would otherwise take the following 2 as
    // another hex digit; C2 9B is the UTF-8 form of U+009B.
    const std::string file = m_dir / ("c1\x7f\xc2\x9b"
                                      "2J\x1b.vxm");
    WriteBytes(file, WriteGearingFile(six));
    const ToolRun run = RunTool({"--performance", file, "--torque", m_torque, "--json"});
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_NE(run.out.find("c1\\u007f\\u009b2J\\u001b.vxm"), std::string::npos) << run.out;
    EXPECT_FALSE(HoldsRawControl(run.out)) << run.out;
    // HoldsRawControl ignores bytes above 0x7F, so the raw UTF-8 form of U+009B has to be ruled
    // out separately.
    EXPECT_EQ(run.out.find("\xc2\x9b"), std::string::npos) << run.out;
}

// what labels a failing case; status is the expected exit code, 1 for unusable input and 2 for an
// unknown option.
struct ErrorCase {
    const char* what;
    std::vector<std::string> args;
    int status;
};

TEST_F(TerminalEscapes, ErrorLinesShowFileNamesAndArgumentsAsEscapes) {
    const std::string missingTorque = m_dir / (std::string("dyno") + kHostile + ".csv");
    // The sidecar case relies on this file sitting at the sprocket bike's path with .json added;
    // its chain is 30 links of 15.875 mm pitch.
    const std::string tooShort = m_sprocketBike + ".json";
    WriteText(tooShort, "{\"chain\": {\"pitch_mm\": 15.875, \"links\": 30}}");
    const ErrorCase cases[] = {
        {"performance, gearing file missing",
         {"--performance", m_missing, "--torque", m_torque},
         1},
        {"performance, torque file missing",
         {"--performance", m_namedBike, "--torque", missingTorque},
         1},
        {"performance, no torque curve", {"--performance", m_unnamedBike}, 1},
        {"performance, unknown option",
         {"--performance", m_namedBike, std::string("--x") + kHostile},
         2},
        {"sprockets, gearing file missing", {"--sprockets", m_missing}, 1},
        {"sprockets, no sprocket teeth", {"--sprockets", m_unnamedBike}, 1},
        {"sprockets, sidecar's chain too short", {"--sprockets", m_sprocketBike}, 1},
        {"sprockets, unknown option",
         {"--sprockets", m_sprocketBike, std::string("--x") + kHostile},
         2},
    };
    for (const ErrorCase& c : cases) {
        const ToolRun run = RunTool(c.args);
        EXPECT_EQ(run.status, c.status) << c.what << ": " << run.err;
        // In every case the escaped text must reach standard error, whether it came from a path or
        // from the unknown option itself.
        EXPECT_NE(run.err.find(kShown), std::string::npos) << c.what << ": " << run.err;
        EXPECT_FALSE(HoldsRawControl(run.err)) << c.what << ": " << run.err;
        // Standard output is scanned too, so nothing printed before the failure can carry a raw
        // control either.
        EXPECT_FALSE(HoldsRawControl(run.out)) << c.what << ": " << run.out;
    }
}

} // namespace
