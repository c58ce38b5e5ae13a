#pragma once

#include <string>

#include "framework/CFile.h"

// A CFile over an open file descriptor, closed when the object goes. Every failure of the
// operating system becomes a CFileException with the cause of its errno; a write that stores
// fewer bytes than asked counts as a full disk.
class CDiskFile : public CFile {
public:
    CDiskFile() = default;
    ~CDiskFile() override;
    CDiskFile(const CDiskFile&) = delete;
    CDiskFile& operator=(const CDiskFile&) = delete;

    // Opens an existing regular file for reading under a shared advisory lock, so others may
    // read it meanwhile but a writer that honours the lock fails. Never blocks: a lock held
    // against us is a sharing violation, and a FIFO does not wait for a writer.
    void OpenForReading(const std::string& path);
    // Creates a file that must not exist yet, with mode 0666 less the umask. Returns false,
    // with nothing created, when the name is taken.
    bool CreateNew(const std::string& path);
    // Opens an existing file for writing without changing it, for its lock and its mode.
    void OpenExisting(const std::string& path);
    // Creates a file without a name in `folder`, with mode 0666 less the umask; failures are
    // reported for `target`, the file it is meant to become. Returns false, with nothing
    // created, when the file system has no unnamed files.
    bool CreateUnnamed(const std::string& folder, const std::string& target);
    // Gives the unnamed file the name `path`. Returns false when the name is taken.
    bool LinkAs(const std::string& path);

    // Takes the lock without waiting; a lock held against it is a sharing violation.
    void LockExclusive();

    std::size_t Read(void* buffer, std::size_t count) override;
    void Write(const void* buffer, std::size_t count) override;
    std::uint64_t GetRemaining() const override;

    // The length at opening; a file that grows afterwards is read no further.
    std::uint64_t GetLength() const { return m_length; }
    int Descriptor() const { return m_fd; }

    // Forces the written bytes to the device.
    void Flush();
    // Closes the descriptor, reporting an error the system only gives at closing.
    void Close();

private:
    // Returns false only when `tolerateExisting` and the name exists (EEXIST).
    bool Open(const std::string& path, int flags, bool tolerateExisting = false);
    [[noreturn]] void Fail(int error) const;

    int m_fd = -1;
    std::string m_path;
    std::uint64_t m_length = 0;
    std::uint64_t m_position = 0;
};
