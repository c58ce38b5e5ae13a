#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <sys/stat.h>

class IniFile;

// The settings file as the profile functions see it: every read looks at the file afresh and
// every write reads, changes and rewrites it, so the file is the only state. The file is only
// parsed again when it has changed (another inode, size or time), not once per key. A missing
// file, section or key gives the default; the file (and a missing parent folder) is created
// by the first write.
//
// Only a regular file of at most 1 MiB is read. Anything else (a FIFO, a device, a folder, a
// file we may not read, a larger file) gives the defaults and is never written; a file too
// large is reported on standard error, once per profile. A read-only file (no write permission bit
// at all) is left as it is, even by root. Writes that fail report false and change nothing on disk.
//
// A write goes through SafeFileWriter: a new file beside the settings file replaces it by
// renaming, so an interrupted or failed write leaves the old file whole; a settings file
// reached through a symbolic link (even one whose target is missing) is written at the link's
// target and the link stays. Only where the folder takes no new file is the file rewritten
// in place, its new size reserved first. Names and values that hold a line break are refused:
// they would add lines of their own.
class CProfile {
public:
    static constexpr std::size_t kMaxFileBytes = 1024 * 1024;

    explicit CProfile(std::string path);
    ~CProfile();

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

    // Gathers every change until CommitBatch into one write of the file: read once, changed in
    // memory, written once, so a program killed in between leaves the file as it was rather
    // than half changed. Reads in between see the changes. Writes report true when they apply
    // to the batch; CommitBatch reports whether the file took them.
    void BeginBatch();
    bool CommitBatch();

private:
    enum class LoadState { Missing, Loaded, Unreadable };
    // The file as it is now, parsed only when it changed since the last look.
    LoadState Load() const;
    bool Store(const IniFile& ini) const;
    template <typename Change> bool Modify(Change change, bool createFile);
    // The value from the batch while one is open, else from the file.
    std::optional<std::string> Lookup(std::string_view section, std::string_view key) const;

    struct Batch;
    std::unique_ptr<Batch> m_batch; // the open batch, if any

    std::string m_path;
    // The parsed file and the identity of the file it was parsed from.
    mutable std::shared_ptr<const IniFile> m_parsed;
    mutable struct stat m_parsedStat {};
};
