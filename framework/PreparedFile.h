#pragma once

#include <cstdint>
#include <ctime>
#include <memory>
#include <span>
#include <string>
#include <vector>

// The first half of replacing a file: the new contents written and forced to the device
// beside the target, ready to take its place with Commit. A caller that replaces two files
// prepares both before either changes, so a failure while writing leaves both old; a single
// file goes through SafeFileWriter::Replace, which prepares and commits at once.
//
// Until Commit the target is untouched and held under an exclusive advisory lock; the new file
// is locked too, and both locks last until the object goes, so that a reader who honours them
// never sees a pair half replaced. A prepared file that is not committed leaves nothing: its
// temporary file is removed when the object goes.
//
// An untagged file has no name before Commit where the file system allows it, so a process
// killed meanwhile leaves nothing. A tagged file holds a hidden name carrying the tag once
// Prepare returns, and only then: a tagged name always holds the whole contents, which lets a
// later run find it and finish what a killed one began.
class PreparedFile {
public:
    // How a target that is a symbolic link is replaced: `follow` replaces the file at the end
    // of the links and keeps them; `ownFile` replaces the link itself with a file of its own,
    // so nothing is ever written through it. A target that exists and is neither a regular
    // file, a folder nor a link (a FIFO, a device) is written into at Commit either way.
    enum class Links { follow, ownFile };

    // Throws CFileException when the new file cannot be made or written, or the target is a
    // folder, is not writable or is locked by another writer.
    static PreparedFile Prepare(const std::string& path, std::span<const std::uint8_t> bytes,
                                Links links = Links::follow, const std::string& tag = {});

    PreparedFile(PreparedFile&&) noexcept;
    PreparedFile& operator=(PreparedFile&&) noexcept;
    ~PreparedFile();

    // The file that Commit replaces.
    const std::string& Target() const;
    // The hidden name of the prepared contents; empty while they have none.
    const std::string& TemporaryPath() const;

    // Puts the new contents in the target's place. Throws CFileException on failure, with
    // the target untouched.
    void Commit();

    // A temporary file of this program beside a target, recognised by its name.
    struct Temporary {
        std::string path;
        std::string tag; // empty when untagged
        std::time_t modified = 0;
        // Whether the name holds the target's whole name; a name cut to fit the file-name
        // limit may belong to another target that begins the same way.
        bool wholeName = true;
    };
    // The temporary files this program's saves of `path` make (under `links`), found by their
    // name alone: a hidden copy of the target's name, twelve hex digits, an optional tag of
    // digits, lower-case hex digits and '-', and ".tmp". Regular files only.
    static std::vector<Temporary> TemporariesOf(const std::string& path,
                                                Links links = Links::follow);
    // Removes those of TemporariesOf(path, links) last changed more than a day before `now`:
    // a save that was killed left them, and no save in progress is that old.
    static void RemoveStaleTemporaries(const std::string& path, Links links, std::time_t now);

    // The file that a save to `path` replaces: `path` itself, or the end of its chain of
    // symbolic links (which need not exist yet). Throws CFileException for a loop.
    static std::string FollowLinks(std::string path);

private:
    struct State;
    explicit PreparedFile(std::unique_ptr<State> state);
    std::unique_ptr<State> m_state;
};
