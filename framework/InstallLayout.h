#pragma once

#include <optional>
#include <string>

// Where the program's files are, whether it runs from its build folder or installed.
//
// An installed copy is one whose executable lies in <prefix>/bin beside the folder
// <prefix>/share/vexmor that the install creates. Installed, the read-me is
// <prefix>/share/doc/vexmor/Readme.txt and the settings never go beside the executable (that
// folder belongs to the system even when the user may write it, as root may write /usr/bin).
// Anywhere else the read-me lies beside the executable.

// The application id that names the desktop entry, the metainfo and the icons.
inline constexpr const char* kApplicationId = "example.vexmor.Vexmor";

// <prefix> when the executable in `exeFolder` is installed, else nothing.
std::optional<std::string> InstallPrefix(const std::string& exeFolder);

// The read-me the help menu shows, whether or not it exists.
std::string ReadmePath(const std::string& exeFolder);

// The installed application icon of `size` × `size` pixels, or nothing when not installed.
std::optional<std::string> InstalledIconPath(const std::string& exeFolder, int size);
