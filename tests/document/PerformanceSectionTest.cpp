#include <gtest/gtest.h>

#include <string>
#include <variant>

#include "document/PerformanceSection.h"
#include "support/CaseName.h"

namespace {

using nlohmann::json;

std::variant<PerformanceInputs, std::string> ReadText(const std::string& text) {
    const json root = json::parse(text);
    const json* engine = root.contains("engine") ? &root["engine"] : nullptr;
    const json* rider = root.contains("rider") ? &root["rider"] : nullptr;
    return PerformanceSection::Read(engine, rider);
}

TEST(PerformanceSection, MissingSectionsGiveTheDefaultsAndNoCurve) {
    const auto read = PerformanceSection::Read(nullptr, nullptr);
    const auto& inputs = std::get<PerformanceInputs>(read);
    EXPECT_TRUE(inputs.torque.Empty());
    EXPECT_DOUBLE_EQ(inputs.efficiency, 0.90);
    EXPECT_DOUBLE_EQ(inputs.cdaM2, 0.40);
    EXPECT_DOUBLE_EQ(inputs.rollingResistance, 0.015);
    EXPECT_DOUBLE_EQ(inputs.airDensity, 1.204);
    EXPECT_DOUBLE_EQ(inputs.launchLimitG, 1.0);
    EXPECT_DOUBLE_EQ(inputs.shiftTimeS, 0.2);
    EXPECT_FALSE(inputs.launchRpm);
    EXPECT_FALSE(inputs.speedLimitKmh);
}

TEST(PerformanceSection, LaunchRpmAndSpeedLimitAreKeptAndRemovedWhenGone) {
    const auto read = ReadText(R"({"engine": {"speed_limit_kmh": 299},
                                   "rider": {"launch_rpm": 7000}})");
    const auto& inputs = std::get<PerformanceInputs>(read);
    EXPECT_EQ(inputs.speedLimitKmh, 299.0);
    EXPECT_EQ(inputs.launchRpm, 7000.0);
    json engine, rider;
    PerformanceSection::Write(inputs, engine, rider);
    EXPECT_EQ(engine["speed_limit_kmh"], 299.0);
    EXPECT_EQ(rider["launch_rpm"], 7000.0);
    PerformanceSection::Write(PerformanceInputs{}, engine, rider);
    EXPECT_FALSE(engine.contains("speed_limit_kmh"));
    EXPECT_FALSE(rider.contains("launch_rpm"));
}

TEST(PerformanceSection, WritesWhatItReadsAndKeepsKeysItDoesNotKnow) {
    json engine = {{"note", "dyno day"}};
    json rider = {{"name", "K"}};
    PerformanceInputs inputs;
    inputs.torque = *TorqueCurve::FromPoints({{3000, 45.5}, {9000, 52}});
    inputs.massKg = 184.5;
    inputs.cdaM2 = 0.3;
    inputs.shiftTimeS = 0.05;
    PerformanceSection::Write(inputs, engine, rider);
    EXPECT_EQ(engine["note"], "dyno day");
    EXPECT_EQ(rider["name"], "K");
    EXPECT_EQ(engine["torque_curve"], json::parse("[[3000.0, 45.5], [9000.0, 52.0]]"));

    const auto read = PerformanceSection::Read(&engine, &rider);
    const auto& back = std::get<PerformanceInputs>(read);
    EXPECT_EQ(back.torque.Points().size(), 2u);
    EXPECT_DOUBLE_EQ(back.torque.TorqueAt(3000), 45.5);
    EXPECT_DOUBLE_EQ(back.massKg, 184.5);
    EXPECT_DOUBLE_EQ(back.cdaM2, 0.3);
    EXPECT_DOUBLE_EQ(back.shiftTimeS, 0.05);

    inputs.torque = {};
    PerformanceSection::Write(inputs, engine, rider);
    EXPECT_FALSE(engine.contains("torque_curve"));
}

struct BadCase {
    const char* what;
    const char* text;
    const char* namedKey;
};

class PerformanceSectionRefuses : public testing::TestWithParam<BadCase> {};

TEST_P(PerformanceSectionRefuses, NamingTheKey) {
    const auto read = ReadText(GetParam().text);
    ASSERT_TRUE(std::holds_alternative<std::string>(read)) << GetParam().text;
    EXPECT_NE(std::get<std::string>(read).find(GetParam().namedKey), std::string::npos)
        << std::get<std::string>(read);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PerformanceSectionRefuses,
    testing::Values(
        BadCase{"the engine is no object", R"({"engine": [1, 2]})", "engine"},
        BadCase{"a mass that is no number", R"({"rider": {"mass_kg": "heavy"}})", "rider.mass_kg"},
        BadCase{"a null efficiency", R"({"engine": {"efficiency": null}})", "engine.efficiency"},
        BadCase{"a torque curve that is no list", R"({"engine": {"torque_curve": {"3000": 45}}})",
                "engine.torque_curve"},
        BadCase{"a torque point without its torque",
                R"({"engine": {"torque_curve": [[3000, 45], [4000]]}})", "engine.torque_curve[1]"},
        BadCase{"torque points out of order",
                R"({"engine": {"torque_curve": [[3000, 45], [2000, 50]]}})",
                "engine.torque_curve[1]"},
        BadCase{"a torque curve of one point", R"({"engine": {"torque_curve": [[3000, 45]]}})",
                "engine.torque_curve"},
        BadCase{"a negative mass", R"({"rider": {"mass_kg": -80}})", "質量"},
        BadCase{"an efficiency above one", R"({"engine": {"efficiency": 1.2}})", "駆動効率"},
        BadCase{"a launch rpm that is no number", R"({"rider": {"launch_rpm": "low"}})",
                "rider.launch_rpm"},
        BadCase{"a launch rpm of zero", R"({"rider": {"launch_rpm": 0}})", "発進回転数"},
        BadCase{"a speed limit of 5 kmh", R"({"engine": {"speed_limit_kmh": 5}})",
                "スピードリミッター"}),
    [](const auto& info) { return CaseName(info.param.what); });

} // namespace
