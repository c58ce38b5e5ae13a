#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "framework/CFile.h"

// A CFile over bytes in memory: either a read-only view of bytes that someone else owns, or
// a growing buffer that collects what is written. Used to build a whole file before it goes
// to disk, and by the plain byte reader and writer.
class CMemFile : public CFile {
public:
    CMemFile() = default; // empty, for writing
    explicit CMemFile(std::span<const std::uint8_t> bytes) : m_view(bytes) {}

    std::size_t Read(void* buffer, std::size_t count) override;
    void Write(const void* buffer, std::size_t count) override;
    std::uint64_t GetRemaining() const override { return ContentSize() - m_position; }

    // What was written (or the view that is read).
    std::span<const std::uint8_t> Bytes() const;

private:
    std::size_t ContentSize() const { return m_view.empty() ? m_buffer.size() : m_view.size(); }

    std::span<const std::uint8_t> m_view;
    std::vector<std::uint8_t> m_buffer;
    std::size_t m_position = 0;
};
