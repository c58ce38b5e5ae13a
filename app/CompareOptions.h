#pragma once

#include <optional>
#include <ostream>
#include <span>
#include <string>
#include <vector>

#include "core/SprocketPair.h"

// What a command compares its gearing file with: each --compare OTHER.vxm (another bike, read
// with its own sidecar) and each --pair F/R (the file's own bike on other sprockets), in the
// order the command line gives them. Five at most, so that with the file itself they fill a
// setup list and never one is silently left out.
class CompareOptions {
public:
    struct Item {
        std::string file;                 // a --compare file; empty for a pair
        std::optional<SprocketPair> pair; // a --pair's teeth
    };

    // Takes --compare and --pair with their values out of `args`, leaving everything else in
    // `rest` in its order. False, with the complaint on `err`, for a missing or malformed value
    // or a sixth setup.
    bool Take(std::span<const std::string> args, std::vector<std::string>& rest, std::ostream& err);

    const std::vector<Item>& Items() const { return m_items; }
    bool Empty() const { return m_items.empty(); }
    // False, with the complaint on `err`, when setups are to be compared and `command` was
    // given more than one gearing file: labels and headers name the setups of one bike.
    bool CheckOneFile(const std::string& command, std::size_t files, std::ostream& err) const;
    // The --compare files, in their order: inputs an output must never be written over.
    std::vector<std::string> Files() const;

private:
    std::vector<Item> m_items;
};

// "15/43" as a pair of teeth, each a whole number from kFewestTeeth to kMostTeeth.
std::optional<SprocketPair> ParseSprocketPair(const std::string& text);
