#include "document/BikeSidecar.h"

#include <filesystem>
#include <fstream>
#include <string>
#include <sys/stat.h>

#include <gtest/gtest.h>

#include "support/TempFolder.h"

namespace {

void WriteText(const std::string& path, const std::string& text) {
    std::ofstream(path, std::ios::binary) << text;
}

BikeSidecar Parsed(const std::string& text) {
    auto parsed = BikeSidecar::Parse(text, "bike.vxm.json");
    EXPECT_TRUE(std::holds_alternative<BikeSidecar>(parsed)) << std::get<std::string>(parsed);
    return std::holds_alternative<BikeSidecar>(parsed) ? std::get<BikeSidecar>(parsed)
                                                       : BikeSidecar{};
}

std::string Refusal(const std::string& text) {
    auto parsed = BikeSidecar::Parse(text, "bike.vxm.json");
    return std::holds_alternative<std::string>(parsed) ? std::get<std::string>(parsed) : "";
}

BikeExtras FullExtras() {
    BikeExtras extras;
    extras.chain = ChainExtras{"520", 15.875, 112, 20.0, 10.0};
    extras.speedometer = SpeedometerExtras{SpeedSensor::RearWheel, {{100, 93.5}, {60, 56.25}}};
    extras.tyreRolloutMm = 1950;
    extras.rideLog = "logs/ring lap.csv";
    extras.pullFloorRpm = 6500;
    extras.rideColumns = "time=1,speed=3:kmh,separator=comma,decimal=point,skip=1";
    return extras;
}

} // namespace

TEST(BikeSidecar, ReadsEveryKnownKeyWithItsUnit) {
    const BikeSidecar sidecar = Parsed(R"({"vexmor": 1,
        "chain": {"size": "520", "pitch_mm": 15.875, "links": 112,
                  "adjuster_back_mm": 20, "adjuster_forward_mm": 10},
        "speedometer": {"sensor": "rear_wheel", "calibration": [[100, 93.5], [60, 56.25]]},
        "tyre": {"rollout_mm": 1950}, "ride": {"log": "logs/ring lap.csv", "pull_floor_rpm": 6500,
                 "columns": "time=1,speed=3:kmh,separator=comma,decimal=point,skip=1"}})");
    EXPECT_EQ(sidecar.Extras(), FullExtras());
}

TEST(BikeSidecar, EveryKeyIsOptional) {
    EXPECT_TRUE(Parsed("{}").Extras().Empty());
    const BikeExtras partial = Parsed(R"({"chain": {"links": 110}})").Extras();
    ASSERT_TRUE(partial.chain);
    EXPECT_EQ(partial.chain->links, 110);
    EXPECT_FALSE(partial.chain->pitchMm);
    EXPECT_FALSE(partial.speedometer);
}

TEST(BikeSidecar, WrittenExtrasReadBackEqual) {
    BikeSidecar sidecar;
    sidecar.SetExtras(FullExtras());
    EXPECT_EQ(Parsed(sidecar.Text()).Extras(), FullExtras());
    EXPECT_EQ(Parsed(sidecar.Text()).Root().at("vexmor"), 1);
}

// What the document holds after an edit is what the file it saves reads back as: a chain with
// no known figure left, or engine and rider figures the edit did not carry, are kept as the
// file keeps them.
TEST(BikeSidecar, ExtrasAfterAnEditAreWhatTheSavedFileReadsBackAs) {
    BikeSidecar sidecar = Parsed(R"({"chain": {"size": "520", "brand": "DID"},
        "engine": {"torque_curve": [[3000, 40], [9000, 60]]}})");
    BikeExtras extras;
    extras.chain = ChainExtras{};
    extras.tyreRolloutMm = 1950;
    sidecar.SetExtras(extras);
    EXPECT_EQ(sidecar.Extras(), Parsed(sidecar.Text()).Extras());
    EXPECT_TRUE(sidecar.Extras().performance);
}

TEST(BikeSidecar, KeysItDoesNotKnowSurviveARewrite) {
    BikeSidecar sidecar = Parsed(R"({"vexmor": 1, "engine": {"curve": [[3000, 40.5]]},
        "chain": {"links": 112, "brand": "DID", "note": null},
        "tyre": {"rollout_mm": 1950, "pressure_kpa": 250},
        "ride": {"log": "ring.csv", "lap": 2}})");
    BikeExtras extras = sidecar.Extras();
    extras.chain->links = 114;
    extras.tyreRolloutMm.reset();
    extras.rideLog.reset();
    sidecar.SetExtras(extras);
    const BikeSidecar again = Parsed(sidecar.Text());
    EXPECT_EQ(again.Root().at("engine"), nlohmann::json::parse(R"({"curve": [[3000, 40.5]]})"));
    EXPECT_EQ(again.Root().at("chain").at("brand"), "DID");
    EXPECT_TRUE(again.Root().at("chain").at("note").is_null());
    EXPECT_EQ(again.Root().at("tyre"), nlohmann::json::parse(R"({"pressure_kpa": 250})"));
    EXPECT_EQ(again.Root().at("ride"), nlohmann::json::parse(R"({"lap": 2})"));
    EXPECT_EQ(again.Extras().chain->links, 114);
    EXPECT_FALSE(again.Extras().tyreRolloutMm);
}

// Another tool's figures come back as it wrote them, even where no double holds them.
TEST(BikeSidecar, UnknownNumbersNoDoubleHoldsKeepTheirTextThroughARewrite) {
    BikeSidecar sidecar = Parsed(R"({"chain": {"links": 112, "serial": 98765432109876543210987},
        "odometer": [1e-400, 18446744073709551616]})");
    BikeExtras extras = sidecar.Extras();
    extras.chain->links = 114;
    sidecar.SetExtras(extras);
    const std::string text = sidecar.Text();
    EXPECT_NE(text.find("\"serial\": 98765432109876543210987\n"), std::string::npos) << text;
    EXPECT_NE(text.find("1e-400,\n    18446744073709551616\n"), std::string::npos) << text;
    const BikeSidecar again = Parsed(text);
    EXPECT_EQ(again.Root(), sidecar.Root());
    EXPECT_EQ(again.Text(), text);
    EXPECT_EQ(again.Extras().chain->links, 114);
}

// The pull floor only colours the Ride tab's corners: a value it cannot use is no floor, never
// a refused file, and it stays as the rider wrote it until the rider sets a floor.
TEST(BikeSidecar, APullFloorItCannotUseIsNoFloorAndStaysAsWritten) {
    for (const char* bad : {R"("6000")", "0", "-500", "null", "true", "[6000]", "{}"}) {
        const std::string value = bad;
        BikeSidecar sidecar =
            Parsed(R"({"ride": {"log": "a.csv", "pull_floor_rpm": )" + value + "}}");
        EXPECT_FALSE(sidecar.Extras().pullFloorRpm) << value;
        BikeExtras extras = sidecar.Extras();
        extras.rideLog = "b.csv";
        sidecar.SetExtras(extras);
        EXPECT_EQ(sidecar.Root().at("ride").at("pull_floor_rpm"), nlohmann::json::parse(value));
        extras.pullFloorRpm = 5800;
        sidecar.SetExtras(extras);
        EXPECT_EQ(Parsed(sidecar.Text()).Extras().pullFloorRpm, 5800) << value;
    }
    // A floor taken away goes from the file.
    BikeSidecar sidecar = Parsed(R"({"ride": {"pull_floor_rpm": 5800}})");
    sidecar.SetExtras({});
    EXPECT_EQ(sidecar.Root(), nlohmann::json::parse(R"({"vexmor": 1})"));
}

// The log's columns are understood where the log is read; a value that is no text is no
// mapping here and stays as written, and mappings the rider sets replace it.
TEST(BikeSidecar, LogColumnsThatAreNoTextAreNoMappingAndStayAsWritten) {
    BikeSidecar sidecar = Parsed(R"({"ride": {"log": "a.csv", "columns": [1, 3]}})");
    EXPECT_FALSE(sidecar.Extras().rideColumns);
    BikeExtras extras = sidecar.Extras();
    sidecar.SetExtras(extras);
    EXPECT_EQ(sidecar.Root().at("ride").at("columns"), nlohmann::json::parse("[1, 3]"));
    extras.rideColumns = "time=1,speed=2";
    sidecar.SetExtras(extras);
    EXPECT_EQ(Parsed(sidecar.Text()).Extras().rideColumns, "time=1,speed=2");
    extras.rideColumns.reset();
    sidecar.SetExtras(extras);
    EXPECT_FALSE(sidecar.Root().at("ride").contains("columns"));
}

TEST(BikeSidecar, ASectionWithNothingElseGoesWithItsLastKnownKey) {
    BikeSidecar sidecar = Parsed(R"({"tyre": {"rollout_mm": 1950}, "chain": {"links": 1}})");
    sidecar.SetExtras({});
    EXPECT_EQ(sidecar.Root(), nlohmann::json::parse(R"({"vexmor": 1})"));
}

TEST(BikeSidecar, SectionsOfOtherPartsAreKeptAndReplacedWhole) {
    BikeSidecar sidecar;
    sidecar.SetSection("rider", {{"mass_kg", 80}});
    sidecar.SetExtras(FullExtras());
    const BikeSidecar again = Parsed(sidecar.Text());
    ASSERT_NE(again.Section("rider"), nullptr);
    EXPECT_EQ(again.Section("rider")->at("mass_kg"), 80);
    EXPECT_EQ(again.Section("engine"), nullptr);
    sidecar.RemoveSection("rider");
    EXPECT_EQ(sidecar.Section("rider"), nullptr);
}

// Each refusal names the file and says what is wrong; the line where the text breaks.
TEST(BikeSidecar, RefusesTextThatIsNotASidecarSayingWhy) {
    const struct {
        std::string text;
        const char* says;
    } cases[] = {
        {"{\n\"chain\": {\n\"links\": 11x}}", "3 行目"},
        {"{\"chain\": 1", "1 行目"},
        {"", "1 行目"},
        {"[1, 2]", "オブジェクト"},
        {R"({"chain": [1]})", "chain は"},
        {R"({"chain": {"pitch_mm": -1}})", "chain.pitch_mm"},
        {R"({"chain": {"pitch_mm": "15.875"}})", "chain.pitch_mm"},
        {R"({"chain": {"links": 112.5}})", "chain.links"},
        {R"({"chain": {"links": 0}})", "chain.links"},
        {R"({"chain": {"size": 520}})", "chain.size"},
        {R"({"ride": {"log": 3}})", "ride.log"},
        {R"({"chain": {"adjuster_back_mm": -0.5}})", "chain.adjuster_back_mm"},
        {R"({"speedometer": {"sensor": "wheel"}})", "speedometer.sensor"},
        {R"({"speedometer": {"calibration": [[100]]}})", "speedometer.calibration"},
        {R"({"speedometer": {"calibration": [[100, 0]]}})", "speedometer.calibration"},
        {R"({"tyre": {"rollout_mm": 1e999}})", "大きすぎ"},
        {"{\"a\":\n" + std::string(100, '[') + std::string(100, ']') + "}", "2 行目"},
        {"{\"a\": \"\xff\"}", "1 行目"},
        {"{\"chain\": {\"links\": 112},\n\n \"chain\": {\"links\": 114}}",
         "3 行目: キー \"chain\""},
        {"{\"x\": {\"note\": 1,\n \"note\": 1}}", "2 行目: キー \"note\""},
        {"{\n\"tyre\": {\"rollout_mm\": 1e999}}", "2 行目: 数値が大きすぎ"},
        {R"({"chain": {"links": 98765432109876543210987}})", "chain.links"},
    };
    for (const auto& c : cases) {
        const std::string message = Refusal(c.text);
        EXPECT_NE(message.find("bike.vxm.json"), std::string::npos) << c.text;
        EXPECT_NE(message.find(c.says), std::string::npos) << c.text << "\n" << message;
    }
}

TEST(BikeSidecar, PathIsTheGearingFilesPathWithJsonAdded) {
    EXPECT_EQ(BikeSidecar::PathFor("/home/r/bike.vxm"), "/home/r/bike.vxm.json");
}

TEST(BikeSidecarFile, MissingFileIsNoSidecar) {
    TempFolder folder;
    const auto read = BikeSidecar::Read(folder / "bike.vxm.json");
    EXPECT_EQ(read.state, BikeSidecar::ReadState::missing);
    EXPECT_TRUE(read.sidecar.Extras().Empty());
    EXPECT_TRUE(read.message.empty());
}

TEST(BikeSidecarFile, WrittenFileReadsBackThroughTheSafeWriter) {
    TempFolder folder;
    BikeSidecar sidecar;
    sidecar.SetExtras(FullExtras());
    sidecar.Write(folder / "bike.vxm.json");
    const auto read = BikeSidecar::Read(folder / "bike.vxm.json");
    EXPECT_EQ(read.state, BikeSidecar::ReadState::loaded);
    EXPECT_EQ(read.sidecar.Extras(), FullExtras());
    EXPECT_EQ(folder.Names(), std::vector<std::string>{"bike.vxm.json"});
}

TEST(BikeSidecarFile, HostileFilesAreRefusedWithTheirName) {
    TempFolder folder;
    const std::string fifo = folder / "fifo.vxm.json";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    const std::string large = folder / "large.vxm.json";
    WriteText(large, "{\"a\": \"" + std::string(BikeSidecar::kMaxFileBytes, 'x') + "\"}");
    const std::string broken = folder / "broken.vxm.json";
    WriteText(broken, "{\n\n  \"chain\": }\n");
    const std::string dir = folder / "dir.vxm.json";
    std::filesystem::create_directory(dir);
    for (const auto& [path, says] : {std::pair{fifo, "通常のファイル"},
                                     {large, "1 MiB"},
                                     {broken, "3 行目"},
                                     {dir, "通常のファイル"}}) {
        const auto read = BikeSidecar::Read(path);
        EXPECT_EQ(read.state, BikeSidecar::ReadState::refused) << path;
        EXPECT_TRUE(read.sidecar.Extras().Empty());
        EXPECT_NE(read.message.find(path), std::string::npos) << read.message;
        EXPECT_NE(read.message.find(says), std::string::npos) << read.message;
    }
}
