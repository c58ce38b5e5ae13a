#include "framework/CArchive.h"

#include <bit>
#include <cstring>
#include <stdexcept>

#include "framework/AnsiCodePage.h"
#include "framework/CArchiveException.h"
#include "framework/CFile.h"
#include "framework/Utf16.h"

namespace {

// The 16-bit value after 0xFF that marks a wide string, and the one that announces a 32-bit
// length. Neither is ever written as a length of its own.
constexpr std::uint16_t kWideMarker = 0xFFFE;
constexpr std::uint16_t kLongMarker = 0xFFFF;
constexpr std::uint64_t kMaxCountedBytes = 64 * 1024;

void PutLittleEndian(std::uint8_t* out, std::uint64_t value, int size) {
    for (int i = 0; i < size; ++i)
        out[i] = static_cast<std::uint8_t>(value >> (8 * i));
}

std::uint64_t GetLittleEndian(const std::uint8_t* in, int size) {
    std::uint64_t value = 0;
    for (int i = 0; i < size; ++i)
        value |= std::uint64_t{in[i]} << (8 * i);
    return value;
}

} // namespace

void CArchive::Write(const void* buffer, std::size_t count) {
    m_file.Write(buffer, count);
}

void CArchive::Read(void* buffer, std::size_t count) {
    if (m_file.Read(buffer, count) != count)
        throw CArchiveException(CArchiveException::endOfFile);
}

CArchive& CArchive::operator<<(double value) {
    std::uint8_t bytes[8];
    PutLittleEndian(bytes, std::bit_cast<std::uint64_t>(value), 8);
    Write(bytes, sizeof bytes);
    return *this;
}

CArchive& CArchive::operator>>(double& value) {
    std::uint8_t bytes[8];
    Read(bytes, sizeof bytes);
    value = std::bit_cast<double>(GetLittleEndian(bytes, 8));
    return *this;
}

std::uint8_t CArchive::ReadByte() {
    std::uint8_t b;
    Read(&b, 1);
    return b;
}

std::uint16_t CArchive::ReadUint16() {
    std::uint8_t bytes[2];
    Read(bytes, sizeof bytes);
    return static_cast<std::uint16_t>(GetLittleEndian(bytes, 2));
}

std::uint32_t CArchive::ReadUint32() {
    std::uint8_t bytes[4];
    Read(bytes, sizeof bytes);
    return static_cast<std::uint32_t>(GetLittleEndian(bytes, 4));
}

bool CArchive::ReadLength(std::uint64_t& length) {
    const std::uint8_t b = ReadByte();
    if (b < 0xFF) {
        length = b;
        return true;
    }
    const std::uint16_t w = ReadUint16();
    if (w == kWideMarker)
        return false;
    length = w == kLongMarker ? ReadUint32() : w;
    return true;
}

void CArchive::WriteLength(std::uint64_t length) {
    std::uint8_t bytes[7];
    bytes[0] = 0xFF;
    if (length < 0xFF) {
        bytes[0] = static_cast<std::uint8_t>(length);
        Write(bytes, 1);
    } else if (length < kWideMarker) {
        PutLittleEndian(bytes + 1, length, 2);
        Write(bytes, 3);
    } else if (length <= 0xFFFFFFFFu) {
        PutLittleEndian(bytes + 1, kLongMarker, 2);
        PutLittleEndian(bytes + 3, length, 4);
        Write(bytes, 7);
    } else {
        throw std::length_error("counted string longer than 4 GiB");
    }
}

std::string CArchive::ReadCounted(std::uint64_t count) {
    // A length larger than what is left can only end early, so it fails before the buffer
    // is allocated: a short file announcing gigabytes costs nothing.
    if (count > m_file.GetRemaining())
        throw CArchiveException(CArchiveException::endOfFile);
    // The only strings in our files are names, and no name comes near this; a larger count
    // is a file of some other format, however many bytes it holds (a sparse file can claim
    // gigabytes on a few kilobytes of disk).
    if (count > kMaxCountedBytes)
        throw CArchiveException(CArchiveException::badFormat);
    std::string bytes(static_cast<std::size_t>(count), '\0');
    Read(bytes.data(), bytes.size());
    return bytes;
}

CArchive& CArchive::operator<<(const std::string& utf8) {
    if (const auto ansi = Utf8ToAnsi(utf8)) {
        WriteLength(ansi->size());
        Write(ansi->data(), ansi->size());
        return *this;
    }
    // CP932 would lose a character, so the name goes in the wide form, which every reader of
    // the format accepts: 0xFF, the marker, then the length in 16-bit units.
    const std::u16string wide = Utf8ToUtf16(utf8);
    const std::uint8_t marker[3] = {0xFF, 0xFE, 0xFF};
    Write(marker, sizeof marker);
    WriteLength(wide.size());
    std::string bytes(wide.size() * 2, '\0');
    for (std::size_t i = 0; i < wide.size(); ++i)
        PutLittleEndian(reinterpret_cast<std::uint8_t*>(&bytes[2 * i]), wide[i], 2);
    Write(bytes.data(), bytes.size());
    return *this;
}

CArchive& CArchive::operator>>(std::string& utf8) {
    std::uint64_t length = 0;
    if (ReadLength(length)) {
        utf8 = AnsiToUtf8(ReadCounted(length));
        return *this;
    }
    std::uint64_t units = 0;
    if (!ReadLength(units))
        throw CArchiveException(CArchiveException::badFormat);
    const std::string bytes = ReadCounted(units * 2);
    std::u16string wide;
    for (std::size_t i = 0; i < bytes.size(); i += 2) {
        const auto unit = static_cast<char16_t>(
            GetLittleEndian(reinterpret_cast<const std::uint8_t*>(&bytes[i]), 2));
        if (unit == 0)
            break; // the text ends at its first zero unit
        wide += unit;
    }
    utf8 = Utf16ToUtf8(wide);
    return *this;
}
