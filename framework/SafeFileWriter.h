#pragma once

#include <cstdint>
#include <span>
#include <string>

// Replaces a file with new contents so that a reader sees either the whole old file or the
// whole new one. The bytes go to a file in the target's own folder (so the final rename stays
// on one file system), are forced to the device, and that file is then renamed over the
// target. Where the file system allows it the new file has no name until its contents are
// complete, so a save that is killed leaves nothing behind. A target that is a symbolic link
// is followed: the file it points to is replaced and the link stays. An existing target keeps
// its permission bits (and its owner where the system allows), must be writable, and is held
// under an exclusive advisory lock while it is replaced. On any failure the target is
// untouched, no temporary file is left, and a CFileException says why.
//
// A target that exists and is no regular file or folder (a FIFO, a device, a terminal, a
// descriptor reached through /proc such as /dev/stdout) is written into as it is, never
// replaced: whole-or-nothing means nothing there.
//
// Replace prepares and commits at once; a caller that replaces two files together prepares
// both first through PreparedFile.
class SafeFileWriter {
public:
    static void Replace(const std::string& path, std::span<const std::uint8_t> bytes);

    // Writes into an open descriptor, such as standard output, without closing it.
    static void WriteTo(int fd, std::span<const std::uint8_t> bytes);

    // For an existing writable file in a folder that takes no new file, where Replace fails:
    // the file is rewritten where it lies. Its new size is reserved first, so a full disk
    // fails before the first byte changes; a crash in the middle can still mix old and new.
    static void RewriteInPlace(const std::string& path, std::span<const std::uint8_t> bytes);
};
