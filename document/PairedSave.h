#pragma once

#include <cstdint>
#include <ctime>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>

// Saves a gearing file and its sidecar as one, so that a save cut short never leaves the new
// gearing file beside the old extras without a word. Both new files are written and on the
// device before either replaces the old one; then the gearing file is renamed into place, then
// the sidecar. The sidecar's temporary name carries the size and a hash of the gearing file it
// was written with, so that the next open of a gearing file finds a sidecar whose save died
// between the two renames and puts it in place, or, when it cannot, says that the extras are
// older than the gearing file.
//
// The sidecar is always replaced as a file of its own: a link there (to the gearing file
// itself, say) is replaced, never written through. The gearing file keeps the safe writer's
// promises: links followed and kept, owner and mode kept, a FIFO or device written into.
class PairedSave {
public:
    // Nothing on success, else the message to show, naming the file that failed. On a failure
    // before the first rename both files are as they were.
    static std::optional<std::string> Write(const std::string& gearingPath,
                                            std::span<const std::uint8_t> gearing,
                                            std::string_view sidecarText);

    // For every open of `gearingPath`: finishes a save that died between its two renames.
    // Empty when there was none or it is finished now, else the message that says the extras
    // are older than the gearing file. Temporary sidecars of saves that never reached their
    // gearing file are removed: the shared lock held on the gearing file meanwhile shows that
    // no save of it is under way.
    static std::string FinishCutSave(const std::string& gearingPath);

    // Both files' temporary files that saves killed more than a day before `now` left.
    static void RemoveStaleTemporaries(const std::string& gearingPath, std::time_t now);

    // What a temporary sidecar's name records of the gearing file it belongs with: the size
    // in bytes and a 64-bit FNV-1a hash of them, as "SIZE-HEX".
    static std::string TagFor(std::span<const std::uint8_t> gearing);

    // Called between the two renames, where tests end the process or slow the save down.
    static void SetBetweenRenamesHook(std::function<void()> hook);
};
