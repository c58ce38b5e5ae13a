/*
 * Writes bytes three ways: Replace prepares and commits through PreparedFile, WriteTo loops over
 * one descriptor until every byte is taken, and RewriteInPlace overwrites an existing file where
 * it lies, under its lock. Failures are thrown as CFileException.
 */
#include "framework/SafeFileWriter.h"

#include <cerrno>
#include <fcntl.h>
#include <poll.h>
#include <sys/stat.h>
#include <unistd.h>

#include "framework/CDiskFile.h"
#include "framework/CFileException.h"
#include "framework/PreparedFile.h"

void SafeFileWriter::Replace(const std::string& path, std::span<const std::uint8_t> bytes) {
    PreparedFile::Prepare(path, bytes).Commit();
}

void SafeFileWriter::WriteTo(int fd, std::span<const std::uint8_t> bytes) {
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR)
            continue;
        // A descriptor that is still non-blocking reports EAGAIN when it is full; poll waits until
        // it takes bytes again, so the loop does not spin.
        if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
            pollfd ready{fd, POLLOUT, 0};
            (void)::poll(&ready, 1, -1);
            continue;
        }
        if (n < 0)
            throw CFileException::FromErrno(errno, "");
        // A write that takes nothing is reported as a full disk, so the loop cannot repeat
        // forever.
        if (n == 0)
            throw CFileException(CFileException::diskFull);
        done += static_cast<std::size_t>(n);
    }
}

void SafeFileWriter::RewriteInPlace(const std::string& path, std::span<const std::uint8_t> bytes) {
    const std::string target = PreparedFile::FollowLinks(path);
    CDiskFile file;
    file.OpenExisting(target);
    file.LockExclusive();
    const int fd = file.Descriptor();
    const auto size = static_cast<off_t>(bytes.size());
    if (size > 0) {
        // posix_fallocate returns its error number instead of setting errno.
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
    // Cuts the old tail when the new contents are shorter: a 100-byte file given 60 bytes keeps
    // bytes 0 to 59, and empty bytes leave it empty.
    if (::ftruncate(fd, size) != 0)
        throw CFileException::FromErrno(errno, target);
    file.Flush();
    file.Close();
}
