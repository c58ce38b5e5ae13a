#include "framework/FileBytes.h"

#include <cerrno>
#include <unistd.h>

#include "framework/CDiskFile.h"
#include "framework/CFileException.h"

FileBytes::FileBytes(const CDiskFile& file, std::size_t length, const std::string& path) {
    if (length == 0)
        return;
    m_data.reset(new char[length]); // uncleared: read over below
    while (m_length < length) {
        const ssize_t got = ::pread(file.Descriptor(), m_data.get() + m_length, length - m_length,
                                    static_cast<off_t>(m_length));
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            throw CFileException::FromErrno(errno, path);
        if (got == 0)
            break; // the file is shorter now than when it was measured
        m_length += static_cast<std::size_t>(got);
    }
}
