#pragma once

#include <cstddef>
#include <cstdint>

// The byte file an archive reads from or writes to. Implementations report operating-system
// failures by throwing CFileException; a Read that returns fewer bytes than asked means the
// end of the data was reached.
class CFile {
public:
    virtual ~CFile() = default;

    // Reads up to `count` bytes; returns how many were read (fewer only at the end).
    virtual std::size_t Read(void* buffer, std::size_t count) = 0;
    // Writes all `count` bytes or throws.
    virtual void Write(const void* buffer, std::size_t count) = 0;
    // Bytes left between the read position and the end, as far as the file knows it. The
    // archive compares announced lengths against this before it allocates anything.
    virtual std::uint64_t GetRemaining() const = 0;
};
