#include "framework/CFileException.h"

#include <cerrno>
#include <sys/stat.h>

#include "framework/FilePath.h"

namespace {

bool ParentFolderExists(const std::string& path) {
    const std::string parent = FolderOf(path);
    if (parent.empty())
        return true; // relative to the working directory, which exists
    struct stat st {};
    return ::stat(parent.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

} // namespace

CFileException::Cause CFileException::CauseFromErrno(int error, const std::string& path) {
    switch (error) {
    case 0:
        return none;
    case ENOENT:
        return ParentFolderExists(path) ? fileNotFound : badPath;
    // A FIFO nobody reads, a device that is not there: as on the home platform, where a pipe
    // without a server is a file that is not found.
    case ENXIO:
    case ENODEV:
        return fileNotFound;
    case ENOTDIR:
    case ENAMETOOLONG:
    case ELOOP:
        return badPath;
    case EMFILE:
    case ENFILE:
        return tooManyOpenFiles;
    case EACCES:
    case EPERM:
    case EROFS:
    case EISDIR: // a folder opened as a file is reported as access denied
        return accessDenied;
    case EIO:
        return hardIO;
    case EBUSY:
    case ETXTBSY:
    case EWOULDBLOCK:
        return sharingViolation;
    case ENOSPC:
    case EDQUOT:
        return diskFull;
    default:
        return genericException;
    }
}
