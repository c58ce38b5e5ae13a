#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

class CDiskFile;

// A file's bytes read once into a block of their own, for a reader that goes through a large
// file once. The block's pages are made in one call rather than one fault at a time, which
// for a log of tens of megabytes is much of what a plain read into a string costs. Read
// rather than mapped from the file: a file cut shorter by another program while it is read
// gives the bytes it still has, where a mapping of the file would fault on the pages that went.
class FileBytes {
public:
    // Reads at most `length` bytes of `file`, which is open for reading, from its start;
    // `path` names it in a failure, a CFileException with the cause of its errno.
    FileBytes(const CDiskFile& file, std::size_t length, const std::string& path);

    std::string_view Bytes() const { return {m_block.get(), m_length}; }

private:
    struct Unmap {
        std::size_t size;
        void operator()(char* block) const;
    };

    std::unique_ptr<char, Unmap> m_block;
    std::size_t m_length = 0;
};
