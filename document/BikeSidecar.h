#pragma once

#include <cstddef>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <variant>

#include "core/BikeExtras.h"

// The JSON file beside a gearing file (PATH.vxm.json) that holds what the gearing file cannot:
// the bike's extras. The whole JSON object is kept, so a rewrite loses no key this program
// does not know, inside a known section or beside it. Known keys with a value of the wrong
// kind make the file unreadable (with a message naming the key) rather than silently dropped.
// Other parts of the program keep their own top-level sections through Section/SetSection.
class BikeSidecar {
public:
    static constexpr std::size_t kMaxFileBytes = 1024 * 1024;
    // Arrays and objects nested deeper than this are refused: the writer and comparison of
    // the JSON library recurse, and no sidecar of ours comes near it.
    static constexpr int kMaxDepth = 64;

    // The sidecar's path for a gearing file's path.
    static std::string PathFor(const std::string& gearingPath);
    // True when `out` names the sidecar of `gearingPath`: by its name (links resolved), or as
    // the same file under another name. An output written there would destroy the extras.
    static bool IsSidecarOf(const std::string& gearingPath, const std::string& out);

    // The sidecar that `text` holds, or the message that says why it holds none; `path`
    // names the file in the message.
    static std::variant<BikeSidecar, std::string> Parse(std::string_view text,
                                                        const std::string& path);

    // The same without the file's name: the reason alone, one line.
    static std::variant<BikeSidecar, std::string> ParseOrWhy(std::string_view text);

    enum class ReadState { missing, loaded, refused };
    struct ReadResult;
    static ReadResult Read(const std::string& path);

    // The file's text: the kept object with the extras merged in, ending in a line break.
    std::string Text() const;
    // Replaces the file at `path` with Text() as a file of its own (a link there is replaced,
    // never written through); throws CFileException.
    void Write(const std::string& path) const;

    const BikeExtras& Extras() const { return m_extras; }
    // Sets the extras; their keys in the file follow, every other key stays.
    void SetExtras(const BikeExtras& extras);

    // A top-level section by key, or nullptr when the file has none.
    const nlohmann::json* Section(const std::string& key) const;
    void SetSection(const std::string& key, nlohmann::json value);
    void RemoveSection(const std::string& key);

    const nlohmann::json& Root() const { return m_root; }

private:
    nlohmann::json m_root = nlohmann::json::object();
    BikeExtras m_extras;
};

struct BikeSidecar::ReadResult {
    ReadState state = ReadState::missing;
    BikeSidecar sidecar; // empty unless loaded
    std::string message; // set when refused: names the file (and the line)
    // The same for a terminal, when refused: one line whose file name and reason show their
    // control characters as escapes.
    std::string line;
};
