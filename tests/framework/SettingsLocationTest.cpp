#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "framework/SettingsLocation.h"
#include "support/TempFolder.h"

namespace {

// /proc/self takes no new file, not even from root.
constexpr const char* kUnwritableFolder = "/proc/self";

TEST(SettingsLocationTest, BesideTheExecutableWhenItsFolderIsWritable) {
    TempFolder exe;
    EXPECT_EQ(SettingsFilePath(exe.Path().string(), "/xdg", "/home/r"), exe / "Vexmor.ini");
}

struct FallbackCase {
    const char* name;
    const char* xdgConfigHome;
    const char* expected;
};

class SettingsFallbackTest : public testing::TestWithParam<FallbackCase> {};

TEST_P(SettingsFallbackTest, UnderTheUsersConfigFolderOtherwise) {
    EXPECT_EQ(SettingsFilePath(kUnwritableFolder, GetParam().xdgConfigHome, "/home/r"),
              GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SettingsFallbackTest,
    testing::Values(FallbackCase{"XdgConfigHome", "/xdg", "/xdg/vexmor/Vexmor.ini"},
                    FallbackCase{"Unset", "", "/home/r/.config/vexmor/Vexmor.ini"},
                    FallbackCase{"RelativeIsIgnored", "cfg", "/home/r/.config/vexmor/Vexmor.ini"}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
