#pragma once

#include <exception>

// Thrown by CArchive when the bytes do not follow the layout: the data ends before a value is
// complete, or a counted string is malformed. The document layer turns it into the format
// message; it never leaves ReadDocumentFile.
class CArchiveException : public std::exception {
public:
    enum Cause {
        endOfFile, // the data ended inside a value or inside a counted string
        badFormat, // a counted string that no writer produces (a wide marker twice)
    };

    explicit CArchiveException(Cause cause) : m_cause(cause) {}

    Cause GetCause() const { return m_cause; }
    const char* what() const noexcept override {
        return m_cause == endOfFile ? "archive: unexpected end of data" : "archive: bad format";
    }

private:
    Cause m_cause;
};
