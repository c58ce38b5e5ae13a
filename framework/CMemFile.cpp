/*
 * Reads come from the view when it is non-empty, else from the written buffer; writes always
 * append to the buffer and never move the read position.
 */
#include "framework/CMemFile.h"

#include <algorithm>
#include <cstring>

std::span<const std::uint8_t> CMemFile::Bytes() const {
    // An empty view means the buffer is used, so an empty span given to the constructor behaves
    // like a writing file.
    if (!m_view.empty())
        return m_view;
    return {m_buffer.data(), m_buffer.size()};
}

std::size_t CMemFile::Read(void* buffer, std::size_t count) {
    const auto bytes = Bytes();
    // m_position only advances by n, so it never passes the size and the subtraction cannot wrap.
    const std::size_t n = std::min(count, bytes.size() - m_position);
    if (n != 0)
        std::memcpy(buffer, bytes.data() + m_position, n);
    m_position += n;
    return n;
}

void CMemFile::Write(const void* buffer, std::size_t count) {
    const auto* p = static_cast<const std::uint8_t*>(buffer);
    m_buffer.insert(m_buffer.end(), p, p + count);
}
