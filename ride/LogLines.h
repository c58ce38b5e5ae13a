#pragma once

#include <cstddef>
#include <cstring>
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
        // memchr for the line feed first: most logs end lines with it, and a byte search is
        // the fastest pass over a file of millions of lines. A lone carriage return before it
        // ends a line of its own.
        const char* start = m_rest.data();
        const auto* feed = static_cast<const char*>(std::memchr(start, '\n', m_rest.size()));
        std::size_t end = feed ? static_cast<std::size_t>(feed - start) : m_rest.size();
        const auto* cr = static_cast<const char*>(std::memchr(start, '\r', end));
        std::size_t skip = end + (feed ? 1 : 0);
        if (cr && cr + 1 == start + end && feed) {
            end -= 1; // "\r\n"
        } else if (cr) {
            end = static_cast<std::size_t>(cr - start); // a lone "\r"
            skip = end + 1;
        }
        line = m_rest.substr(0, end);
        m_rest.remove_prefix(skip);
        ++m_number;
        return true;
    }
    std::size_t Number() const { return m_number; }

private:
    std::string_view m_rest;
    std::size_t m_number = 0;
};
