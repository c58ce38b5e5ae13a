#include "framework/SafeFileWriter.h"

#include <cerrno>
#include <climits>
#include <fcntl.h>
#include <random>
#include <sys/stat.h>
#include <unistd.h>

#include "framework/CDiskFile.h"
#include "framework/CFileException.h"
#include "framework/FilePath.h"

namespace {

// As many links as the kernel follows before it reports ELOOP.
constexpr int kMaxLinks = 40;

// The folder of `path`; "." (the working folder) for a bare name.
std::string FolderOrWorking(const std::string& path) {
    const std::string folder = FolderOf(path);
    return folder.empty() ? "." : folder;
}

// The path of the file that a save to `path` should replace: `path` itself, or the end of
// its chain of symbolic links (which need not exist yet).
std::string FollowLinks(std::string path) {
    for (int i = 0; i < kMaxLinks; ++i) {
        struct stat st {};
        if (::lstat(path.c_str(), &st) != 0 || !S_ISLNK(st.st_mode))
            return path;
        std::string target(PATH_MAX, '\0');
        const ssize_t n = ::readlink(path.c_str(), target.data(), target.size());
        if (n < 0)
            throw CFileException(CFileException::CauseFromErrno(errno, path));
        target.resize(static_cast<std::size_t>(n));
        path = target.starts_with('/') ? target : FolderOrWorking(path) + "/" + target;
    }
    throw CFileException(CFileException::CauseFromErrno(ELOOP, path));
}

// A hidden name beside the target that no other save picks at the same time. The target's
// name is cut so that the result stays within the file-name limit.
std::string TemporaryNameFor(const std::string& target, std::mt19937_64& random) {
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string suffix = ".";
    for (std::uint64_t bits = random(), i = 0; i < 12; ++i, bits >>= 4)
        suffix += kDigits[bits & 0xF];
    return FolderOrWorking(target) + "/." + FileNameOf(target).substr(0, 200) + suffix + ".tmp";
}

// Removes the temporary file unless the rename has taken it over.
class TemporaryFile {
public:
    ~TemporaryFile() {
        if (!m_path.empty())
            ::unlink(m_path.c_str());
    }
    void Create(const std::string& target) {
        std::mt19937_64 random(std::random_device{}());
        for (int attempt = 0; attempt < 100; ++attempt) {
            const std::string name = TemporaryNameFor(target, random);
            if (m_file.CreateNew(name)) {
                m_path = name;
                return;
            }
        }
        throw CFileException(CFileException::CauseFromErrno(EEXIST, target));
    }
    CDiskFile& File() { return m_file; }
    const std::string& Path() const { return m_path; }
    void Release() { m_path.clear(); }

private:
    CDiskFile m_file;
    std::string m_path;
};

void CopyOwnerAndMode(int fd, const struct stat& from) {
    // The owner only changes when we may change it (as root, or a group we belong to); a
    // save by another user who may write the file keeps working without it.
    if (::fchown(fd, from.st_uid, from.st_gid) != 0)
        (void)::fchown(fd, static_cast<uid_t>(-1), from.st_gid);
    if (::fchmod(fd, from.st_mode & 07777) != 0)
        throw CFileException(CFileException::CauseFromErrno(errno, ""));
}

void SyncFolder(const std::string& folder) {
    // The rename is durable once the folder is on the device. Failing that is no reason to
    // report a save that has happened as failed, so errors are ignored.
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        (void)::fsync(fd);
        ::close(fd);
    }
}

} // namespace

void SafeFileWriter::Replace(const std::string& path, std::span<const std::uint8_t> bytes) {
    const std::string target = FollowLinks(path);

    // The existing file stays open, locked, until the new one has taken its place.
    CDiskFile existing;
    struct stat existingStat {};
    const bool exists = ::stat(target.c_str(), &existingStat) == 0;
    if (exists) {
        existing.OpenExisting(target);
        existing.LockExclusive();
    }

    TemporaryFile temporary;
    temporary.Create(target);
    CDiskFile& file = temporary.File();
    file.LockExclusive();
    if (exists)
        CopyOwnerAndMode(file.Descriptor(), existingStat);
    file.Write(bytes.data(), bytes.size());
    file.Flush();
    file.Close();

    if (::rename(temporary.Path().c_str(), target.c_str()) != 0)
        throw CFileException(CFileException::CauseFromErrno(errno, target));
    temporary.Release();
    SyncFolder(FolderOrWorking(target));
}
