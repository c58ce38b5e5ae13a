#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

class CDiskFile;

// A file's bytes read once into a buffer of their own, for a reader that goes through a large
// file once. The buffer is not cleared first (every byte of it is read over), which for a log
// of tens of megabytes is much of what a plain read into a string costs. Read rather than
// mapped: a file cut shorter by another program while it is read gives the bytes it still
// has, where a mapping would fault on the pages that went.
class FileBytes {
public:
    // Reads at most `length` bytes of `file`, which is open for reading, from its start;
    // `path` names it in a failure, a CFileException with the cause of its errno.
    FileBytes(const CDiskFile& file, std::size_t length, const std::string& path);

    std::string_view Bytes() const { return {m_data.get(), m_length}; }

private:
    std::unique_ptr<char[]> m_data;
    std::size_t m_length = 0;
};
