#include "framework/MappedFile.h"

#include <cerrno>
#include <sys/mman.h>
#include <utility>

#include "framework/CDiskFile.h"
#include "framework/CFileException.h"

MappedFile::MappedFile(const CDiskFile& file, std::size_t length, const std::string& path) {
    if (length == 0)
        return;
    // Populated at once: every page is read anyway, and one call costs less than a fault
    // for each of them.
    void* data =
        ::mmap(nullptr, length, PROT_READ, MAP_PRIVATE | MAP_POPULATE, file.Descriptor(), 0);
    if (data == MAP_FAILED)
        throw CFileException::FromErrno(errno, path);
    m_data = static_cast<const char*>(data);
    m_length = length;
}

MappedFile::~MappedFile() {
    Unmap();
}

MappedFile::MappedFile(MappedFile&& other) noexcept
    : m_data(std::exchange(other.m_data, nullptr)), m_length(std::exchange(other.m_length, 0)) {}

MappedFile& MappedFile::operator=(MappedFile&& other) noexcept {
    if (this != &other) {
        Unmap();
        m_data = std::exchange(other.m_data, nullptr);
        m_length = std::exchange(other.m_length, 0);
    }
    return *this;
}

void MappedFile::Unmap() {
    if (m_data)
        ::munmap(const_cast<char*>(m_data), m_length);
    m_data = nullptr;
    m_length = 0;
}
