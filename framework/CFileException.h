#pragma once

#include <exception>
#include <string>

// A failure of the operating system while a file is opened, read, written or replaced. The
// cause is one of fifteen fixed causes (below); each has its own message for the user.
class CFileException : public std::exception {
public:
    enum Cause {
        none = 0,
        genericException = 1,
        fileNotFound = 2,
        badPath = 3,
        tooManyOpenFiles = 4,
        accessDenied = 5,
        invalidFile = 6,
        removeCurrentDir = 7,
        directoryFull = 8,
        badSeek = 9,
        hardIO = 10,
        sharingViolation = 11,
        lockViolation = 12,
        diskFull = 13,
        endOfFile = 14,
    };

    explicit CFileException(Cause cause, int osError = 0) : m_cause(cause), m_osError(osError) {}

    Cause GetCause() const { return m_cause; }
    // The errno value behind the cause, 0 when there was none: what a message names when the
    // cause alone would mislead (a reader that closed its pipe is no unknown error).
    int OsError() const { return m_osError; }
    const char* what() const noexcept override { return "file error"; }

    // The cause of an errno value. ENOENT means a missing file, except when the folder that
    // should hold `path` is itself missing: then the path is bad, as it is for ENOTDIR.
    static Cause CauseFromErrno(int error, const std::string& path);
    // The exception for an errno value: its cause, and the value kept.
    static CFileException FromErrno(int error, const std::string& path) {
        return CFileException(CauseFromErrno(error, path), error);
    }

private:
    Cause m_cause;
    int m_osError = 0;
};
