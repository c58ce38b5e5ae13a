#pragma once

#include <cstddef>
#include <string>
#include <string_view>

class CDiskFile;

// A file's bytes mapped read-only into memory, for a reader that goes through a large file
// once: the pages the system already caches for the file are used where they lie, neither
// copied into the program nor cleared for it first, which for a log of tens of megabytes is
// most of what a plain read costs. The mapping outlives the descriptor it was made from.
//
// A writer that honours the shared lock of CDiskFile::OpenForReading cannot change the file
// meanwhile, and the program's own writers replace a file whole rather than cut it; only a
// file cut shorter in place by some other program while it is mapped would fault.
class MappedFile {
public:
    // Maps the first `length` bytes of `file`, which is open for reading; `path` names it in
    // a failure, a CFileException with the cause of its errno. Nothing is mapped for 0 bytes.
    MappedFile(const CDiskFile& file, std::size_t length, const std::string& path);
    ~MappedFile();
    MappedFile(MappedFile&& other) noexcept;
    MappedFile& operator=(MappedFile&& other) noexcept;
    MappedFile(const MappedFile&) = delete;
    MappedFile& operator=(const MappedFile&) = delete;

    std::string_view Bytes() const { return {m_data, m_length}; }

private:
    void Unmap();

    const char* m_data = nullptr;
    std::size_t m_length = 0;
};
