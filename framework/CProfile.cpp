#include "framework/CProfile.h"

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <filesystem>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "framework/IniFile.h"

namespace {

bool ReadWholeFile(int fd, std::string& text) {
    char buffer[8192];
    for (;;) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n == 0) {
            return true;
        }
        if (n < 0) {
            if (errno == EINTR) {
                continue;
            }
            return false;
        }
        text.append(buffer, static_cast<size_t>(n));
    }
}

bool WriteAll(int fd, const std::string& text) {
    size_t done = 0;
    while (done < text.size()) {
        const ssize_t n = ::write(fd, text.data() + done, text.size() - done);
        if (n < 0) {
            if (errno == EINTR) {
                continue;
            }
            return false;
        }
        done += static_cast<size_t>(n);
    }
    return true;
}

// The file that a write must replace: the target of a symbolic link, else the path itself.
std::string WriteTarget(const std::string& path) {
    std::error_code ec;
    const auto resolved = std::filesystem::canonical(path, ec);
    return ec ? path : resolved.string();
}

mode_t NewFileMode(const std::string& target) {
    struct stat st {};
    if (::stat(target.c_str(), &st) == 0) {
        return st.st_mode & 07777;
    }
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

// Writes beside the target and renames over it. Fails when the folder takes no new file.
bool ReplaceByRename(const std::string& target, const std::string& text) {
    std::string temp = target + ".XXXXXX";
    const int fd = ::mkstemp(temp.data());
    if (fd < 0) {
        return false;
    }
    bool ok = ::fchmod(fd, NewFileMode(target)) == 0 && WriteAll(fd, text);
    ok = ::close(fd) == 0 && ok;
    ok = ok && ::rename(temp.c_str(), target.c_str()) == 0;
    if (!ok) {
        ::unlink(temp.c_str());
    }
    return ok;
}

// For a writable file in a folder that takes no new file.
bool RewriteInPlace(const std::string& target, const std::string& text) {
    const int fd = ::open(target.c_str(), O_WRONLY | O_TRUNC | O_CLOEXEC);
    if (fd < 0) {
        return false;
    }
    const bool ok = WriteAll(fd, text);
    return ::close(fd) == 0 && ok;
}

} // namespace

CProfile::LoadState CProfile::Load(IniFile& ini) const {
    const int fd = ::open(m_path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        return errno == ENOENT ? LoadState::Missing : LoadState::Unreadable;
    }
    std::string text;
    const bool ok = ReadWholeFile(fd, text);
    ::close(fd);
    if (!ok) {
        return LoadState::Unreadable;
    }
    ini = IniFile::Parse(text);
    return LoadState::Loaded;
}

bool CProfile::Store(const IniFile& ini) const {
    const std::string target = WriteTarget(m_path);
    const auto folder = std::filesystem::path(target).parent_path();
    std::error_code ec;
    if (!folder.empty() && !std::filesystem::exists(folder, ec)) {
        std::filesystem::create_directories(folder, ec);
    }
    const std::string text = ini.Text();
    return ReplaceByRename(target, text) || RewriteInPlace(target, text);
}

template <typename Change> bool CProfile::Modify(Change change, bool createFile) {
    IniFile ini;
    const LoadState state = Load(ini);
    if (state == LoadState::Unreadable) {
        return false;
    }
    if (state == LoadState::Missing && !createFile) {
        return true;
    }
    const std::string before = state == LoadState::Loaded ? ini.Text() : std::string();
    change(ini);
    if (state == LoadState::Loaded && ini.Text() == before) {
        return true;
    }
    return Store(ini);
}

std::string CProfile::GetProfileString(std::string_view section, std::string_view key,
                                       std::string_view defaultValue) const {
    IniFile ini;
    if (Load(ini) == LoadState::Loaded) {
        if (auto value = ini.Get(section, key)) {
            return *value;
        }
    }
    return std::string(defaultValue);
}

int CProfile::GetProfileInt(std::string_view section, std::string_view key,
                            int defaultValue) const {
    IniFile ini;
    if (Load(ini) != LoadState::Loaded) {
        return defaultValue;
    }
    const auto value = ini.Get(section, key);
    if (!value || value->empty()) {
        return defaultValue;
    }
    const char* text = value->c_str();
    char* end = nullptr;
    errno = 0;
    const long long number = std::strtoll(text, &end, 10);
    if (end == text) {
        return 0;
    }
    if (errno == ERANGE || number > INT_MAX || number < INT_MIN) {
        return number < 0 ? INT_MIN : INT_MAX;
    }
    return static_cast<int>(number);
}

bool CProfile::WriteProfileString(std::string_view section, std::string_view key,
                                  std::string_view value) {
    return Modify([&](IniFile& ini) { ini.Set(section, key, value); }, true);
}

bool CProfile::WriteProfileInt(std::string_view section, std::string_view key, int value) {
    return WriteProfileString(section, key, std::to_string(value));
}

bool CProfile::DeleteSection(std::string_view section) {
    return Modify([&](IniFile& ini) { ini.RemoveSection(section); }, false);
}
