#pragma once

#include <cstddef>
#include <string_view>

// The lines of a log held in memory, one at a time with its number (1-based), without the line
// end ("\n", "\r\n" or a lone "\r") and without a UTF-8 byte-order mark on the first. Views
// into the bytes: nothing is copied.
class LogLines {
public:
    explicit LogLines(std::string_view bytes) : m_rest(bytes) {
        if (m_rest.starts_with("\xEF\xBB\xBF"))
            m_rest.remove_prefix(3);
    }

    // The next line into `line`; false at the end.
    bool Next(std::string_view& line) {
        if (m_rest.empty())
            return false;
        std::size_t end = m_rest.find_first_of("\r\n");
        if (end == std::string_view::npos)
            end = m_rest.size();
        line = m_rest.substr(0, end);
        std::size_t skip = end;
        if (skip < m_rest.size())
            skip += (m_rest[skip] == '\r' && skip + 1 < m_rest.size() && m_rest[skip + 1] == '\n')
                        ? 2
                        : 1;
        m_rest.remove_prefix(skip);
        ++m_number;
        return true;
    }
    std::size_t Number() const { return m_number; }

private:
    std::string_view m_rest;
    std::size_t m_number = 0;
};
