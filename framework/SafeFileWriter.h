#pragma once

#include <cstdint>
#include <span>
#include <string>

// Replaces a file with new contents so that a reader sees either the whole old file or the
// whole new one. The bytes go to a temporary file in the target's own folder (so the final
// rename stays on one file system), are forced to the device, and the temporary file is then
// renamed over the target. A target that is a symbolic link is followed: the file it points
// to is replaced and the link stays. An existing target keeps its permission bits (and its
// owner where the system allows), must be writable, and is held under an exclusive advisory
// lock while it is replaced. On any failure the target is untouched, no temporary file is
// left, and a CFileException says why.
class SafeFileWriter {
public:
    static void Replace(const std::string& path, std::span<const std::uint8_t> bytes);
};
