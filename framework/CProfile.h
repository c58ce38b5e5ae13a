#pragma once

#include <optional>
#include <string>
#include <string_view>

class IniFile;

// The settings file as the profile functions see it: every read opens the file afresh and
// every write reads, changes and rewrites it, so the file is the only state. A missing file,
// section or key gives the default; the file (and a missing parent folder) is created by
// the first write. Writes that fail (a read-only folder, a full disk, a file we may not
// read) report false and change nothing on disk; a file we cannot read is never replaced.
// A write goes to a temporary file beside the settings file and replaces it by renaming,
// so an interrupted write leaves the old file whole; a settings file reached through a
// symbolic link is replaced at the link's target and the link stays.
class CProfile {
public:
    explicit CProfile(std::string path) : m_path(std::move(path)) {}

    const std::string& GetPath() const { return m_path; }

    std::string GetProfileString(std::string_view section, std::string_view key,
                                 std::string_view defaultValue = {}) const;

    // The value's leading decimal integer (an optional sign, then digits), clamped to int.
    // An empty value gives the default; a value that does not start with a number gives 0.
    int GetProfileInt(std::string_view section, std::string_view key, int defaultValue) const;

    bool WriteProfileString(std::string_view section, std::string_view key, std::string_view value);
    bool WriteProfileInt(std::string_view section, std::string_view key, int value);

    // Deletes the section with all its keys. A missing file stays missing.
    bool DeleteSection(std::string_view section);

private:
    enum class LoadState { Missing, Loaded, Unreadable };
    LoadState Load(IniFile& ini) const;
    bool Store(const IniFile& ini) const;
    template <typename Change> bool Modify(Change change, bool createFile);

    std::string m_path;
};
