/*
 * Chooses the settings file's path: beside the executable when the program is not installed and
 * the file can be written there, else under the configuration folder. The short overload reads the
 * environment, and ExecutableFolder reads the kernel's link to the running executable.
 */
#include "framework/SettingsLocation.h"

#include <cstdlib>
#include <filesystem>
#include <unistd.h>

#include "framework/InstallLayout.h"

namespace {

constexpr const char* kFileName = "Vexmor.ini";

std::string Join(const std::string& folder, const std::string& name) {
    // Avoids a doubled slash, so "/opt/app/" and "/opt/app" both give "/opt/app/Vexmor.ini".
    if (!folder.empty() && folder.back() == '/') {
        return folder + name;
    }
    return folder + "/" + name;
}

std::string Env(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

} // namespace

std::string SettingsFilePath(const std::string& exeFolder, const std::string& xdgConfigHome,
                             const std::string& home) {
    const std::string beside = Join(exeFolder, kFileName);
    if (!InstallPrefix(exeFolder) &&
        (::access(exeFolder.c_str(), W_OK | X_OK) == 0 || ::access(beside.c_str(), W_OK) == 0)) {
        return beside;
    }
    // Only an absolute value counts: with home "/home/u" and the variable set to "cfg", the result
    // is "/home/u/.config/vexmor/Vexmor.ini".
    const std::string configHome = !xdgConfigHome.empty() && xdgConfigHome.front() == '/'
                                       ? xdgConfigHome
                                       : Join(home, ".config");
    return Join(Join(configHome, "vexmor"), kFileName);
}

std::string SettingsFilePath(const std::string& exeFolder) {
    return SettingsFilePath(exeFolder, Env("XDG_CONFIG_HOME"), Env("HOME"));
}

std::string ExecutableFolder() {
    std::error_code error;
    // With an error_code, read_symlink reports failure instead of throwing.
    const auto exe = std::filesystem::read_symlink("/proc/self/exe", error);
    return error ? std::string(".") : exe.parent_path().string();
}
