#pragma once

#include <string>

// Where the settings file lives: "Vexmor.ini" beside the executable when that file can be written
// there (the folder is writable, or the file exists and is writable) and the program is not
// installed (framework/InstallLayout.h); otherwise "vexmor/Vexmor.ini" under $XDG_CONFIG_HOME, or
// under
// ~/.config when that variable is unset, empty or not an absolute path. `xdgConfigHome`
// and `home` are the environment's values, empty when unset.
std::string SettingsFilePath(const std::string& exeFolder, const std::string& xdgConfigHome,
                             const std::string& home);

// The same, from this process's environment.
std::string SettingsFilePath(const std::string& exeFolder);

// This process's executable's folder, read from the kernel, so it is known before any toolkit
// object exists; "." when the kernel cannot tell.
std::string ExecutableFolder();
