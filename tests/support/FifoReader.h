#pragma once

#include <fcntl.h>
#include <string>
#include <unistd.h>

// The reading end of a FIFO, opened without waiting, so that a writer that never waits for a
// reader finds one. Whatever was written (up to the pipe's buffer, 64 KiB) is drained
// afterwards, without blocking: a writer that never came gives nothing.
class FifoReader {
public:
    explicit FifoReader(const std::string& path)
        : m_fd(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC)) {}
    ~FifoReader() {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    FifoReader(const FifoReader&) = delete;
    FifoReader& operator=(const FifoReader&) = delete;

    bool IsOpen() const { return m_fd >= 0; }
    std::string Drain() const {
        std::string bytes;
        char buffer[4096];
        for (ssize_t n; (n = ::read(m_fd, buffer, sizeof buffer)) > 0;)
            bytes.append(buffer, static_cast<std::size_t>(n));
        return bytes;
    }

private:
    int m_fd;
};
