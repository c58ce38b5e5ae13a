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

bool Contains(const std::vector<std::string>& words, std::string_view word) {
    return std::find(words.begin(), words.end(), word) != words.end();
}

std::optional<TorqueColumn> UnitOfWord(const std::string& word) {
    if (word == "nm")
        return TorqueColumn::TorqueNm;
    if (word == "lbft" || word == "ftlb" || word == "ftlbs" || word == "lbsft")
        return TorqueColumn::TorqueLbFt;
    if (word == "kgm" || word == "kgfm")
        return TorqueColumn::TorqueKgfM;
    if (word == "kw")
        return TorqueColumn::PowerKw;
    if (word == "ps" || word == "cv")
        return TorqueColumn::PowerPs;
    if (word == "hp" || word == "bhp" || word == "whp")
        return TorqueColumn::PowerHp;
    return std::nullopt;
}

bool IsPound(const std::string& word) {
    return word == "lb" || word == "lbs" || word == "lbf";
}

// A unit written as two words ("N·m", "lb-ft", "ft.lbs", "kgf·m"), or nothing.
std::optional<TorqueColumn> UnitOfPair(const std::string& a, const std::string& b) {
    if (a == "n" && b == "m")
        return TorqueColumn::TorqueNm;
    if ((IsPound(a) && b == "ft") || (a == "ft" && IsPound(b)))
        return TorqueColumn::TorqueLbFt;
    if ((a == "kg" || a == "kgf") && b == "m")
        return TorqueColumn::TorqueKgfM;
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
        if (i + 1 < words.size()) {
            if (const auto unit = UnitOfPair(words[i], words[i + 1])) {
                AddOnce(units, *unit);
                ++i;
                continue;
            }
        }
        if (const auto unit = UnitOfWord(words[i]))
            AddOnce(units, *unit);
    }
    return units;
}

bool NamesTorque(std::string_view header) {
    return Contains(Words(header), "torque") || header.find("トルク") != std::string_view::npos;
}

bool NamesPower(std::string_view header) {
    const std::vector<std::string> words = Words(header);
    if (Contains(words, "power") || Contains(words, "leistung") ||
        header.find("出力") != std::string_view::npos ||
        header.find("馬力") != std::string_view::npos)
        return true;
    const std::vector<TorqueColumn> units = UnitsNamedIn(header);
    return std::any_of(units.begin(), units.end(),
                       [](TorqueColumn unit) { return !IsTorqueUnit(unit); });
}

bool NamesEngineSpeed(std::string_view header) {
    const std::vector<std::string> words = Words(header);
    return Contains(words, "rpm") || Contains(words, "min") ||
           header.find("回転") != std::string_view::npos;
}

TorqueMeasuredAt MeasuredAtNamedIn(std::string_view headerLine) {
    const std::vector<std::string> words = Words(headerLine);
    const bool english = Contains(words, "measured");
    const bool japanese = headerLine.find("測定") != std::string_view::npos;
    if (!english && !japanese)
        return TorqueMeasuredAt::Unknown;
    if (Contains(words, "wheel") || headerLine.find("後輪") != std::string_view::npos)
        return TorqueMeasuredAt::RearWheel;
    if (Contains(words, "crankshaft") || Contains(words, "crank") ||
        headerLine.find("クランク") != std::string_view::npos)
        return TorqueMeasuredAt::Crankshaft;
    return TorqueMeasuredAt::Unknown;
}

bool IsTorqueUnit(TorqueColumn unit) {
    return unit == TorqueColumn::TorqueNm || unit == TorqueColumn::TorqueLbFt ||
           unit == TorqueColumn::TorqueKgfM;
}
