/*
 * Wraps a POSIX file descriptor as a CFile. Every way of opening (read with a shared lock,
 * exclusive create, open existing, unnamed file later linked) records the path used in error
 * messages, the length and the position. Read never goes past the length seen at opening, so
 * GetRemaining is an upper bound for the archive. Write loops until every byte lands. Each errno
 * failure passes through Fail, which throws a CFileException built from the stored path.
 */
#include "framework/CDiskFile.h"

#include <cerrno>
#include <fcntl.h>
#include <string>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include "framework/CFileException.h"

// Errors are ignored here; only Close reports them.
CDiskFile::~CDiskFile() {
    if (m_fd >= 0)
        ::close(m_fd);
}

void CDiskFile::Fail(int error) const {
    throw CFileException::FromErrno(error, m_path);
}

bool CDiskFile::Open(const std::string& path, int flags, bool tolerateExisting) {
    m_path = path;
    // O_CLOEXEC keeps the descriptor out of child processes; the 0666 mode matters only when
    // O_CREAT is among the flags.
    m_fd = ::open(path.c_str(), flags | O_CLOEXEC, 0666);
    // Only CreateNew passes tolerateExisting, so only a name clash on exclusive creation returns
    // false instead of throwing.
    if (m_fd < 0 && tolerateExisting && errno == EEXIST)
        return false;
    if (m_fd < 0)
        Fail(errno);
    struct stat st {};
    if (::fstat(m_fd, &st) != 0)
        Fail(errno);
    // A folder, a device or a pipe is no document; a folder is reported as access denied.
    if (!S_ISREG(st.st_mode))
        throw CFileException(CFileException::accessDenied);
    m_length = static_cast<std::uint64_t>(st.st_size);
    m_position = 0;
    return true;
}

void CDiskFile::OpenForReading(const std::string& path) {
    // O_NONBLOCK lets a FIFO open without waiting for a writer; the S_ISREG check in Open then
    // rejects it.
    Open(path, O_RDONLY | O_NONBLOCK);
    // With LOCK_NB, a lock held elsewhere fails with EWOULDBLOCK, which CauseFromErrno maps to
    // sharingViolation.
    if (::flock(m_fd, LOCK_SH | LOCK_NB) != 0)
        Fail(errno);
}

bool CDiskFile::CreateNew(const std::string& path) {
    return Open(path, O_WRONLY | O_CREAT | O_EXCL, true);
}

void CDiskFile::OpenExisting(const std::string& path) {
    Open(path, O_WRONLY | O_NONBLOCK);
}

bool CDiskFile::CreateUnnamed(const std::string& folder, const std::string& target) {
    m_path = target;
    m_fd = ::open(folder.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0666);
    // Kernels and file systems without unnamed files answer with one of these.
    if (m_fd < 0 && (errno == EOPNOTSUPP || errno == EISDIR || errno == EINVAL))
        return false;
    if (m_fd < 0)
        Fail(errno);
    // A fresh unnamed file is empty, so the length is 0.
    m_length = 0;
    m_position = 0;
    return true;
}

bool CDiskFile::LinkAs(const std::string& path) {
    // Through /proc an unprivileged process may link its unnamed file; AT_EMPTY_PATH would
    // need a capability, so it only serves where /proc is missing.
    const std::string self = "/proc/self/fd/" + std::to_string(m_fd);
    // AT_SYMLINK_FOLLOW makes linkat link the file the /proc entry points to, not the entry
    // itself.
    int result = ::linkat(AT_FDCWD, self.c_str(), AT_FDCWD, path.c_str(), AT_SYMLINK_FOLLOW);
    // The AT_EMPTY_PATH attempt is made only when /proc/self/fd is absent; any other failure of
    // the first call is reported as it is.
    if (result != 0 && errno == ENOENT && ::access("/proc/self/fd", F_OK) != 0)
        result = ::linkat(m_fd, "", AT_FDCWD, path.c_str(), AT_EMPTY_PATH);
    if (result == 0)
        return true;
    if (errno == EEXIST)
        return false;
    Fail(errno);
}

void CDiskFile::LockExclusive() {
    if (::flock(m_fd, LOCK_EX | LOCK_NB) != 0)
        Fail(errno);
}

std::uint64_t CDiskFile::GetRemaining() const {
    // Example: length 10 at position 4 leaves 6. Writes also advance m_position, so a file opened
    // for writing soon reports 0.
    return m_position < m_length ? m_length - m_position : 0;
}

std::size_t CDiskFile::Read(void* buffer, std::size_t count) {
    // Never past the length seen at opening, so GetRemaining stays an upper bound.
    if (count > GetRemaining())
        count = static_cast<std::size_t>(GetRemaining());
    auto* p = static_cast<char*>(buffer);
    std::size_t done = 0;
    while (done < count) {
        const ssize_t n = ::read(m_fd, p + done, count - done);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            Fail(errno);
        // A file that shrank after opening ends early; the short count tells the caller the data
        // ended.
        if (n == 0)
            break;
        done += static_cast<std::size_t>(n);
    }
    m_position += done;
    return done;
}

void CDiskFile::Write(const void* buffer, std::size_t count) {
    const auto* p = static_cast<const char*>(buffer);
    std::size_t done = 0;
    while (done < count) {
        const ssize_t n = ::write(m_fd, p + done, count - done);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            Fail(errno);
        // A write that stores nothing without an error would loop forever, so it is reported as a
        // full disk.
        if (n == 0)
            throw CFileException(CFileException::diskFull);
        done += static_cast<std::size_t>(n);
    }
    m_position += done;
}

void CDiskFile::Flush() {
    if (::fsync(m_fd) != 0)
        Fail(errno);
}

void CDiskFile::Close() {
    const int fd = m_fd;
    // m_fd is cleared before closing, so the destructor never closes it a second time, even when
    // Fail throws below.
    m_fd = -1;
    // On Linux the descriptor is released even when close returns EINTR, so that case is neither
    // retried nor reported.
    if (fd >= 0 && ::close(fd) != 0 && errno != EINTR)
        Fail(errno);
}
