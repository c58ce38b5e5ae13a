#include "core/TorqueFileHeader.h"

#include <algorithm>
#include <optional>
#include <string>

namespace {

bool IsLetter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

// The line's words: runs of ASCII letters, lower-cased; anything else separates them.
std::vector<std::string> Words(std::string_view line) {
    std::vector<std::string> words;
    std::string word;
    for (const char c : line) {
        if (IsLetter(c)) {
            word += static_cast<char>(c | 0x20);
        } else if (!word.empty()) {
            words.push_back(std::move(word));
            word.clear();
        }
    }
    if (!word.empty())
        words.push_back(std::move(word));
    return words;
}

std::optional<TorqueColumn> UnitOfWord(const std::string& word) {
    if (word == "nm" || word == "torque")
        return TorqueColumn::TorqueNm;
    if (word == "kw")
        return TorqueColumn::PowerKw;
    if (word == "ps" || word == "cv")
        return TorqueColumn::PowerPs;
    if (word == "hp" || word == "bhp" || word == "whp")
        return TorqueColumn::PowerHp;
    return std::nullopt;
}

void AddOnce(std::vector<TorqueColumn>& units, TorqueColumn unit) {
    if (std::find(units.begin(), units.end(), unit) == units.end())
        units.push_back(unit);
}

} // namespace

std::vector<TorqueColumn> UnitsNamedIn(std::string_view headerLine) {
    std::vector<TorqueColumn> units;
    const std::vector<std::string> words = Words(headerLine);
    for (std::size_t i = 0; i < words.size(); ++i) {
        // "N·m", "N.m" and "N m" split into the words "n" and "m".
        if (words[i] == "n" && i + 1 < words.size() && words[i + 1] == "m")
            AddOnce(units, TorqueColumn::TorqueNm);
        else if (const auto unit = UnitOfWord(words[i]))
            AddOnce(units, *unit);
    }
    if (headerLine.find("トルク") != std::string_view::npos)
        AddOnce(units, TorqueColumn::TorqueNm);
    return units;
}
