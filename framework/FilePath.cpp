#include "framework/FilePath.h"

#include <sys/stat.h>

#include <filesystem>

namespace fs = std::filesystem;

std::string FullPath(const std::string& path, const std::string& baseFolder) {
    if (path.empty()) {
        return path;
    }
    fs::path full(path);
    if (full.is_relative()) {
        full = fs::path(baseFolder) / full;
    }
    std::error_code ec;
    const fs::path canonical = fs::weakly_canonical(full, ec);
    return (ec ? full.lexically_normal() : canonical).string();
}

std::string AbsolutePath(const std::string& path) {
    std::error_code error;
    const auto absolute = fs::absolute(path, error);
    return error ? path : absolute.lexically_normal().string();
}

std::string WorkingFolder() {
    std::error_code error;
    return fs::current_path(error).string();
}

std::string FolderOf(const std::string& path) {
    const auto slash = path.find_last_of('/');
    if (slash == std::string::npos) {
        return std::string();
    }
    return slash == 0 ? std::string("/") : path.substr(0, slash);
}

std::string FileNameOf(const std::string& path) {
    const auto slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

bool NamesTheSameFile(const std::string& in, const std::string& out) {
    struct stat a {};
    struct stat b {};
    return ::stat(in.c_str(), &a) == 0 && ::stat(out.c_str(), &b) == 0 && S_ISREG(b.st_mode) &&
           a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}
