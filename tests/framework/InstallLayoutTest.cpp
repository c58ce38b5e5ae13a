#include <gtest/gtest.h>

#include <filesystem>

#include "framework/InstallLayout.h"
#include "framework/SettingsLocation.h"
#include "support/TempFolder.h"

namespace {

namespace fs = std::filesystem;

// Folders made under a temporary root, the executable's folder among them, and what the
// program makes of that folder. Every executable folder here is writable.
struct LayoutCase {
    const char* name;
    std::vector<const char*> folders;
    const char* exeFolder;
    const char* prefix; // nullptr: not installed
    const char* readme;
};

class InstallLayoutTest : public testing::TestWithParam<LayoutCase> {};

TEST_P(InstallLayoutTest, FindsThePrefixTheReadmeAndTheSettings) {
    const LayoutCase& c = GetParam();
    TempFolder root;
    for (const char* folder : c.folders)
        fs::create_directories(root.Path() / folder);
    const std::string exeFolder = root / c.exeFolder;

    const auto prefix = InstallPrefix(exeFolder);
    EXPECT_EQ(prefix.has_value(), c.prefix != nullptr);
    if (prefix && c.prefix) {
        EXPECT_EQ(fs::path(*prefix), root.Path() / c.prefix);
    }
    EXPECT_EQ(fs::path(ReadmePath(exeFolder)).lexically_normal(),
              (root.Path() / c.readme).lexically_normal());

    // Installed, the settings go to the user's folder although root may write the bin folder.
    const std::string settings = SettingsFilePath(exeFolder, "/xdg", "/home/r");
    EXPECT_EQ(settings,
              c.prefix ? "/xdg/vexmor/Vexmor.ini" : (fs::path(exeFolder) / "Vexmor.ini").string());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, InstallLayoutTest,
    testing::Values(
        LayoutCase{"BuildFolder", {"build/app"}, "build/app", nullptr, "build/app/Readme.txt"},
        LayoutCase{"Installed",
                   {"usr/bin", "usr/share/vexmor"},
                   "usr/bin",
                   "usr",
                   "usr/share/doc/vexmor/Readme.txt"},
        LayoutCase{"InstalledTrailingSlash",
                   {"opt/v/bin", "opt/v/share/vexmor"},
                   "opt/v/bin/",
                   "opt/v",
                   "opt/v/share/doc/vexmor/Readme.txt"},
        // A copy dropped into ~/bin, with no data folder of ours beside it, is no install.
        LayoutCase{"BinWithoutDataFolder",
                   {"home/bin", "home/share/other"},
                   "home/bin",
                   nullptr,
                   "home/bin/Readme.txt"},
        LayoutCase{"DataFolderButNotBin",
                   {"usr/games", "usr/share/vexmor"},
                   "usr/games",
                   nullptr,
                   "usr/games/Readme.txt"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(InstalledIcon, LiesInTheHicolorThemeUnderThePrefixOnlyWhenInstalled) {
    TempFolder root;
    fs::create_directories(root.Path() / "usr/bin");
    EXPECT_EQ(InstalledIconPath(root / "usr/bin", 32), std::nullopt);
    fs::create_directories(root.Path() / "usr/share/vexmor");
    EXPECT_EQ(InstalledIconPath(root / "usr/bin", 32),
              root / "usr/share/icons/hicolor/32x32/apps/example.vexmor.Vexmor.png");
}

} // namespace
