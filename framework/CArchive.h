#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

class CFile;

// Reads or writes typed values over a CFile, in one direction fixed at construction. Doubles
// are their eight bytes, least significant first, with every bit pattern passed unchanged.
// Strings are counted strings: UTF-8 in memory, CP932 bytes after a 1-, 3- or 7-byte length
// prefix in the file; a string that CP932 cannot hold is written in the wide (UTF-16) form,
// which the reader accepts along with every longer prefix form. The archive writes no bytes
// of its own. Failures are exceptions: CArchiveException for bytes that end early or break
// the layout, CFileException from the file underneath.
class CArchive {
public:
    enum Mode { store, load };

    CArchive(CFile& file, Mode mode) : m_file(file), m_mode(mode) {}
    CArchive(const CArchive&) = delete;
    CArchive& operator=(const CArchive&) = delete;

    bool IsStoring() const { return m_mode == store; }
    bool IsLoading() const { return m_mode == load; }

    CArchive& operator<<(double value);
    CArchive& operator>>(double& value);
    CArchive& operator<<(const std::string& utf8);
    CArchive& operator>>(std::string& utf8);

    // Raw bytes. Read throws CArchiveException(endOfFile) unless all `count` bytes arrive.
    void Write(const void* buffer, std::size_t count);
    void Read(void* buffer, std::size_t count);

private:
    std::uint8_t ReadByte();
    std::uint16_t ReadUint16();
    std::uint32_t ReadUint32();
    // Reads a length prefix into `length`; returns false when it was the wide marker instead.
    bool ReadLength(std::uint64_t& length);
    void WriteLength(std::uint64_t length);
    // Reads `count` bytes that the file must still hold, at most 64 KiB (a longer string is
    // a bad format), both checked before allocating.
    std::string ReadCounted(std::uint64_t count);

    CFile& m_file;
    Mode m_mode;
};
