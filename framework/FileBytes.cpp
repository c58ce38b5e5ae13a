#include "framework/FileBytes.h"

#include <cerrno>
#include <sys/mman.h>
#include <unistd.h>

#include "framework/CDiskFile.h"
#include "framework/CFileException.h"

void FileBytes::Unmap::operator()(char* block) const {
    ::munmap(block, size);
}

FileBytes::FileBytes(const CDiskFile& file, std::size_t length, const std::string& path) {
    if (length == 0)
        return;
    // Populated at once: every page is written by the read anyway.
    void* block = ::mmap(nullptr, length, PROT_READ | PROT_WRITE,
                         MAP_PRIVATE | MAP_ANONYMOUS | MAP_POPULATE, -1, 0);
    if (block == MAP_FAILED)
        throw CFileException::FromErrno(errno, path);
    m_block = std::unique_ptr<char, Unmap>(static_cast<char*>(block), Unmap{length});
    while (m_length < length) {
        const ssize_t got = ::pread(file.Descriptor(), m_block.get() + m_length, length - m_length,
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
