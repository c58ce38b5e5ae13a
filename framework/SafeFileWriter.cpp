#include "framework/SafeFileWriter.h"

#include <cerrno>
#include <climits>
#include <fcntl.h>
#include <poll.h>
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
            throw CFileException::FromErrno(errno, path);
        target.resize(static_cast<std::size_t>(n));
        path = target.starts_with('/') ? target : FolderOrWorking(path) + "/" + target;
    }
    throw CFileException::FromErrno(ELOOP, path);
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

// The new contents until they take the target's place. Where the file system allows it the
// file has no name while it is written, so a process killed meanwhile leaves nothing; it gets
// a name only for the final rename (none at all when the target does not exist yet). Where
// unnamed files are missing it is written under a hidden temporary name instead. Whatever
// name it holds is removed unless the rename has taken it over.
class NewFile {
public:
    ~NewFile() {
        if (!m_name.empty())
            ::unlink(m_name.c_str());
    }
    void Create(const std::string& target) {
        if (m_file.CreateUnnamed(FolderOrWorking(target), target))
            return;
        m_name =
            PickName(target, [this](const std::string& name) { return m_file.CreateNew(name); });
    }
    CDiskFile& File() { return m_file; }

    // Puts the written file in the target's place. `exists` says whether the target did.
    void Commit(const std::string& target, bool exists) {
        if (m_name.empty()) {
            if (!exists && m_file.LinkAs(target)) {
                m_file.Close();
                return;
            }
            m_name =
                PickName(target, [this](const std::string& name) { return m_file.LinkAs(name); });
        }
        m_file.Close();
        if (::rename(m_name.c_str(), target.c_str()) != 0)
            throw CFileException::FromErrno(errno, target);
        m_name.clear();
    }

private:
    // A free hidden name beside the target, taken by `take` (false: the name is in use).
    template <typename Take> static std::string PickName(const std::string& target, Take take) {
        std::mt19937_64 random(std::random_device{}());
        for (int attempt = 0; attempt < 100; ++attempt) {
            std::string name = TemporaryNameFor(target, random);
            if (take(name))
                return name;
        }
        throw CFileException::FromErrno(EEXIST, target);
    }

    CDiskFile m_file;
    std::string m_name;
};

void CopyOwnerAndMode(int fd, const struct stat& from) {
    // The owner only changes when we may change it (as root, or a group we belong to); a
    // save by another user who may write the file keeps working without it.
    if (::fchown(fd, from.st_uid, from.st_gid) != 0)
        (void)::fchown(fd, static_cast<uid_t>(-1), from.st_gid);
    if (::fchmod(fd, from.st_mode & 07777) != 0)
        throw CFileException::FromErrno(errno, "");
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

// True for a target that is written into as it is: it exists and is neither a regular file
// nor a folder. stat follows every link, /proc's links to open descriptors included.
bool IsWrittenIntoAsItIs(const std::string& path) {
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 && !S_ISREG(st.st_mode) && !S_ISDIR(st.st_mode);
}

void WriteIntoExisting(const std::string& path, std::span<const std::uint8_t> bytes) {
    // Without O_NONBLOCK, opening a FIFO nobody reads would wait forever; with it the open
    // fails at once (ENXIO). The writes themselves may wait for the reader.
    const int fd = ::open(path.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0)
        throw CFileException::FromErrno(errno, path);
    const int flags = ::fcntl(fd, F_GETFL);
    if (flags >= 0)
        (void)::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK);
    try {
        SafeFileWriter::WriteTo(fd, bytes);
    } catch (...) {
        ::close(fd);
        throw;
    }
    if (::close(fd) != 0 && errno != EINTR)
        throw CFileException::FromErrno(errno, path);
}

} // namespace

void SafeFileWriter::Replace(const std::string& path, std::span<const std::uint8_t> bytes) {
    if (IsWrittenIntoAsItIs(path)) {
        WriteIntoExisting(path, bytes);
        return;
    }
    const std::string target = FollowLinks(path);

    // The existing file stays open, locked, until the new one has taken its place.
    CDiskFile existing;
    struct stat existingStat {};
    const bool exists = ::stat(target.c_str(), &existingStat) == 0;
    if (exists) {
        existing.OpenExisting(target);
        existing.LockExclusive();
    }

    NewFile newFile;
    newFile.Create(target);
    CDiskFile& file = newFile.File();
    file.LockExclusive();
    if (exists)
        CopyOwnerAndMode(file.Descriptor(), existingStat);
    file.Write(bytes.data(), bytes.size());
    file.Flush();
    newFile.Commit(target, exists);
    SyncFolder(FolderOrWorking(target));
}

void SafeFileWriter::WriteTo(int fd, std::span<const std::uint8_t> bytes) {
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
            pollfd ready{fd, POLLOUT, 0};
            (void)::poll(&ready, 1, -1);
            continue;
        }
        if (n < 0)
            throw CFileException::FromErrno(errno, "");
        if (n == 0)
            throw CFileException(CFileException::diskFull);
        done += static_cast<std::size_t>(n);
    }
}

void SafeFileWriter::RewriteInPlace(const std::string& path, std::span<const std::uint8_t> bytes) {
    const std::string target = FollowLinks(path);
    CDiskFile file;
    file.OpenExisting(target);
    file.LockExclusive();
    const int fd = file.Descriptor();
    const auto size = static_cast<off_t>(bytes.size());
    if (size > 0) {
        const int error = ::posix_fallocate(fd, 0, size);
        if (error != 0)
            throw CFileException::FromErrno(error, target);
    }
    for (std::size_t done = 0; done < bytes.size();) {
        const ssize_t n =
            ::pwrite(fd, bytes.data() + done, bytes.size() - done, static_cast<off_t>(done));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            throw n < 0 ? CFileException::FromErrno(errno, target)
                        : CFileException(CFileException::diskFull);
        done += static_cast<std::size_t>(n);
    }
    if (::ftruncate(fd, size) != 0)
        throw CFileException::FromErrno(errno, target);
    file.Flush();
    file.Close();
}
