#include "framework/InstallLayout.h"

#include <filesystem>

namespace fs = std::filesystem;

std::optional<std::string> InstallPrefix(const std::string& exeFolder) {
    // A trailing slash ("/usr/bin/") leaves an empty file name: the folder is its parent.
    fs::path folder = fs::path(exeFolder).lexically_normal();
    if (!folder.has_filename())
        folder = folder.parent_path();
    if (folder.filename() != "bin")
        return std::nullopt;
    const fs::path prefix = folder.parent_path();
    std::error_code ec;
    if (!fs::is_directory(prefix / "share" / "vexmor", ec))
        return std::nullopt;
    return prefix.string();
}

std::string ReadmePath(const std::string& exeFolder) {
    if (const auto prefix = InstallPrefix(exeFolder))
        return (fs::path(*prefix) / "share/doc/vexmor/Readme.txt").string();
    return (fs::path(exeFolder) / "Readme.txt").string();
}

std::optional<std::string> InstalledIconPath(const std::string& exeFolder, int size) {
    const auto prefix = InstallPrefix(exeFolder);
    if (!prefix)
        return std::nullopt;
    const std::string sizes = std::to_string(size) + "x" + std::to_string(size);
    return (fs::path(*prefix) / "share/icons/hicolor" / sizes / "apps" /
            (std::string(kApplicationId) + ".png"))
        .string();
}
