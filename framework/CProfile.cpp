/*
 * Serves profile reads and writes from an INI settings file, with the file on disk as the only
 * lasting state. Load opens the file, accepts it only if it is a regular file of at most
 * kMaxFileBytes, and parses it again only when its stat identity differs from m_parsedStat. Modify
 * copies that parse, applies one change and passes the result to Store, which writes through
 * SafeFileWriter. Between BeginBatch and CommitBatch, changes and lookups go to the Batch's
 * in-memory copy instead, and CommitBatch stores it once.
 */
#include "framework/CProfile.h"

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <iostream>
#include <set>
#include <span>
#include <sys/stat.h>
#include <unistd.h>

#include "core/TextTranslation.h"
#include "framework/CFileException.h"
#include "framework/IniFile.h"
#include "framework/SafeFileWriter.h"

namespace {

// Reads up to `limit` bytes and one more, so that a caller sees a file that grew past it.
bool ReadUpTo(int fd, std::size_t limit, std::string& text) {
    char buffer[8192];
    // The loop stops once text passes limit, so it reads at most limit plus one buffer (8192
    // bytes). With limit 1048576, a file that grew to 1048577 bytes after fstat ends with more
    // than limit bytes, and the caller rejects it.
    while (text.size() <= limit) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n == 0) {
            return true;
        }
        if (n < 0) {
            // A read interrupted by a signal is retried; any other error fails the whole read.
            if (errno == EINTR) {
                continue;
            }
            return false;
        }
        text.append(buffer, static_cast<size_t>(n));
    }
    return true;
}

bool SameFile(const struct stat& a, const struct stat& b) {
    // Device and inode identify the file, while size and nanosecond mtime and ctime detect a
    // rewrite in place, so the cached parse is reused only when all of these match.
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino && a.st_size == b.st_size &&
           a.st_mtim.tv_sec == b.st_mtim.tv_sec && a.st_mtim.tv_nsec == b.st_mtim.tv_nsec &&
           a.st_ctim.tv_sec == b.st_ctim.tv_sec && a.st_ctim.tv_nsec == b.st_ctim.tv_nsec;
}

// Said once per file and process, however many profiles read it: the program reads its
// language from the file before the application reads the rest.
void ReportTooLarge(const std::string& path) {
    static std::set<std::string> reported;
    if (!reported.insert(path).second)
        return;
    std::cerr << FillArguments(
        Translate("CProfile", "vexmor: 設定ファイル %1 は 1 MiB を超えているため読みません。"
                              "既定の設定で動作し、このファイルには書き込みません。\n"),
        {path});
}

bool HoldsLineBreak(std::string_view text) {
    return text.find_first_of("\r\n") != std::string_view::npos;
}

} // namespace

// Exists only between BeginBatch and CommitBatch; while it does, Modify and Lookup use it instead
// of the file.
struct CProfile::Batch {
    LoadState state;     // the file's when the batch began
    IniFile ini;         // the file with the batch's changes
    std::string before;  // the file's text when the batch began
    bool create = false; // a change that creates a missing file was made
};

CProfile::CProfile(std::string path) : m_path(std::move(path)) {}

CProfile::~CProfile() = default;

CProfile::LoadState CProfile::Load() const {
    // O_NONBLOCK: a FIFO must not hold the program until someone writes into it.
    const int fd = ::open(m_path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        m_parsed.reset();
        // Only ENOENT counts as Missing, which a write may create; any other open error makes the
        // file Unreadable, and it is then never written.
        return errno == ENOENT ? LoadState::Missing : LoadState::Unreadable;
    }
    struct stat st {};
    // A folder opens with O_RDONLY, so the S_ISREG test is what turns folders, FIFOs and devices
    // away.
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        m_parsed.reset();
        return LoadState::Unreadable;
    }
    if (m_parsed && SameFile(st, m_parsedStat)) {
        ::close(fd);
        return LoadState::Loaded;
    }
    std::string text;
    // The fstat size check rejects a large file before any byte is read; the size check after
    // ReadUpTo catches a file that grew during the read.
    const bool ok = st.st_size >= 0 && static_cast<std::uint64_t>(st.st_size) <= kMaxFileBytes &&
                    ReadUpTo(fd, kMaxFileBytes, text) && text.size() <= kMaxFileBytes;
    ::close(fd);
    // The cache is dropped before parsing, so a failed read leaves no parse of an older file
    // behind.
    m_parsed.reset();
    if (!ok) {
        // Only a size over the limit is reported; a plain read error stays silent.
        if (text.size() > kMaxFileBytes || static_cast<std::uint64_t>(st.st_size) > kMaxFileBytes) {
            ReportTooLarge(m_path);
        }
        return LoadState::Unreadable;
    }
    m_parsed = std::make_shared<const IniFile>(IniFile::Parse(text));
    m_parsedStat = st;
    return LoadState::Loaded;
}

bool CProfile::Store(const IniFile& ini) const {
    struct stat st {};
    const bool exists = ::stat(m_path.c_str(), &st) == 0;
    // The test uses permission bits, not access rights, so a file with no write bit is left alone
    // even for a process that could write it.
    if (exists && (st.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0) {
        return false; // read-only: left as it is, whoever asks
    }
    std::error_code ec;
    const auto folder = std::filesystem::path(m_path).parent_path();
    // The parent folder is created only for a new file; a failure here is ignored and shows up as
    // Replace failing.
    if (!exists && !folder.empty() && !std::filesystem::exists(folder, ec)) {
        std::filesystem::create_directories(folder, ec);
    }
    const std::string text = ini.Text();
    const std::span bytes(reinterpret_cast<const std::uint8_t*>(text.data()), text.size());
    try {
        SafeFileWriter::Replace(m_path, bytes);
        return true;
    } catch (const CFileException& e) {
        // In-place rewriting is tried only for an existing file refused with accessDenied, as when
        // the folder takes no new file.
        if (!exists || e.GetCause() != CFileException::accessDenied) {
            return false;
        }
    }
    try {
        SafeFileWriter::RewriteInPlace(m_path, bytes);
        return true;
    } catch (const CFileException&) {
        return false;
    }
}

template <typename Change> bool CProfile::Modify(Change change, bool createFile) {
    // Inside a batch nothing is written; the create request is remembered until CommitBatch.
    if (m_batch) {
        if (m_batch->state == LoadState::Unreadable)
            return false;
        change(m_batch->ini);
        m_batch->create = m_batch->create || createFile;
        return true;
    }
    const LoadState state = Load();
    if (state == LoadState::Unreadable) {
        return false;
    }
    // A change that must not create the file, such as DeleteSection, counts as done when the file
    // is missing.
    if (state == LoadState::Missing && !createFile) {
        return true;
    }
    // The cached parse is shared and const, so the change works on a copy.
    IniFile ini = state == LoadState::Loaded ? *m_parsed : IniFile();
    const std::string before = ini.Text();
    change(ini);
    // An unchanged text skips the write, but only for a loaded file; a missing file being created
    // is always written.
    if (state == LoadState::Loaded && ini.Text() == before) {
        return true;
    }
    return Store(ini);
}

void CProfile::BeginBatch() {
    const LoadState state = Load();
    m_batch = std::make_unique<Batch>(
        Batch{state, state == LoadState::Loaded ? *m_parsed : IniFile(), std::string(), false});
    // The starting text lets CommitBatch skip a write when the batch changed nothing.
    m_batch->before = m_batch->ini.Text();
}

bool CProfile::CommitBatch() {
    if (!m_batch)
        return true;
    // The batch is taken out first, so m_batch is empty on every return and later calls go to the
    // file.
    const std::unique_ptr<Batch> batch = std::move(m_batch);
    // Writes made during such a batch reported true but are dropped here.
    if (batch->state == LoadState::Unreadable)
        return false;
    if (batch->state == LoadState::Missing && !batch->create)
        return true;
    if (batch->state == LoadState::Loaded && batch->ini.Text() == batch->before)
        return true;
    return Store(batch->ini);
}

std::optional<std::string> CProfile::Lookup(std::string_view section, std::string_view key) const {
    if (m_batch)
        return m_batch->ini.Get(section, key);
    if (Load() != LoadState::Loaded)
        return std::nullopt;
    return m_parsed->Get(section, key);
}

std::string CProfile::GetProfileString(std::string_view section, std::string_view key,
                                       std::string_view defaultValue) const {
    if (auto value = Lookup(section, key)) {
        return *value;
    }
    return std::string(defaultValue);
}

int CProfile::GetProfileInt(std::string_view section, std::string_view key,
                            int defaultValue) const {
    const auto value = Lookup(section, key);
    if (!value || value->empty()) {
        return defaultValue;
    }
    const char* text = value->c_str();
    char* end = nullptr;
    errno = 0;
    // strtoll skips leading white space and stops at the first non-digit, so "42px" gives 42.
    const long long number = std::strtoll(text, &end, 10);
    // Nothing parsed, as with "abc", gives 0 rather than the default.
    if (end == text) {
        return 0;
    }
    // "9999999999" exceeds INT_MAX and gives INT_MAX; a value past the long long range sets ERANGE
    // and is clamped by its sign.
    if (errno == ERANGE || number > INT_MAX || number < INT_MIN) {
        return number < 0 ? INT_MIN : INT_MAX;
    }
    return static_cast<int>(number);
}

bool CProfile::WriteProfileString(std::string_view section, std::string_view key,
                                  std::string_view value) {
    if (HoldsLineBreak(section) || HoldsLineBreak(key) || HoldsLineBreak(value)) {
        return false;
    }
    // createFile true: the first write creates the file.
    return Modify([&](IniFile& ini) { ini.Set(section, key, value); }, true);
}

bool CProfile::WriteProfileInt(std::string_view section, std::string_view key, int value) {
    return WriteProfileString(section, key, std::to_string(value));
}

bool CProfile::DeleteSection(std::string_view section) {
    // createFile false: a missing file is not created just to hold no section.
    return Modify([&](IniFile& ini) { ini.RemoveSection(section); }, false);
}
