// Feeds arbitrary bytes to the settings-file reader, then a few writes chosen by the input.
// Beyond not crashing or leaking: the text reads back byte for byte before any change, every
// value written reads back (unless its section was deleted later), a file written reads back
// as itself, and every line a write did not touch stays as it was.
// An input that ever fails here goes into the settings-file unit tests as a case of its own.
#include <fuzzer/FuzzedDataProvider.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "framework/IniFile.h"

namespace {

std::string Lower(std::string text) {
    for (char& c : text)
        c = c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
    return text;
}

bool Blank(char c) {
    return c == ' ' || c == '\t';
}

// Names the profile functions can find again: no line break, no blank at either end, and
// nothing that would make the line something else (a section name ends at "]", a key at "=",
// and a key line may not look like a comment or a header).
bool UsableName(const std::string& name, bool isKey) {
    if (name.empty() || Blank(name.front()) || Blank(name.back()) ||
        name.find_first_of("\r\n") != std::string::npos)
        return false;
    if (!isKey)
        return name.find(']') == std::string::npos;
    return name.find('=') == std::string::npos && name.front() != ';' && name.front() != '#' &&
           name.front() != '[';
}

// A value that comes back as written: no blank at either end, no quotes around it (a reader
// removes one matching pair).
bool PlainValue(const std::string& value) {
    if (!value.empty() && (Blank(value.front()) || Blank(value.back())))
        return false;
    return !(value.size() >= 2 && (value.front() == '"' || value.front() == '\'') &&
             value.back() == value.front());
}

// The file's lines with their endings.
std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    for (std::size_t at = 0; at < text.size();) {
        const auto nl = text.find('\n', at);
        const std::size_t end = nl == std::string::npos ? text.size() : nl + 1;
        lines.push_back(text.substr(at, end - at));
        at = end;
    }
    return lines;
}

std::size_t LongestCommonSubsequence(const std::vector<std::string>& a,
                                     const std::vector<std::string>& b) {
    std::vector<std::size_t> row(b.size() + 1, 0);
    for (const std::string& x : a) {
        std::size_t diagonal = 0;
        for (std::size_t j = 0; j < b.size(); ++j) {
            const std::size_t above = row[j + 1];
            row[j + 1] = x == b[j] ? diagonal + 1 : std::max(row[j + 1], row[j]);
            diagonal = above;
        }
    }
    return row[b.size()];
}

void Check(bool condition) {
    if (!condition)
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzedDataProvider input(data, size);
    struct Write {
        std::string section, key, value;
        bool remove;
    };
    std::vector<Write> writes(input.ConsumeIntegralInRange<std::size_t>(0, 4));
    for (Write& w : writes) {
        w.remove = input.ConsumeIntegralInRange<int>(0, 5) == 0;
        w.section = input.ConsumeRandomLengthString(16);
        w.key = input.ConsumeRandomLengthString(16);
        w.value = input.ConsumeRandomLengthString(32);
    }
    const std::string text = input.ConsumeRemainingBytesAsString();

    IniFile ini = IniFile::Parse(text);
    Check(ini.Text() == text);

    std::map<std::pair<std::string, std::string>, std::string> expected;
    std::size_t changedLines = 0;
    bool removed = false;
    for (const Write& w : writes) {
        if (!UsableName(w.section, false) || !UsableName(w.key, true))
            continue;
        // The profile refuses a value with a line break before it reaches the file.
        if (!w.remove && w.value.find_first_of("\r\n") != std::string::npos)
            continue;
        if (w.remove) {
            ini.RemoveSection(w.section);
            std::erase_if(expected,
                          [&](const auto& e) { return e.first.first == Lower(w.section); });
            removed = true;
            continue;
        }
        if (ini.Get(w.section, w.key))
            ++changedLines;
        ini.Set(w.section, w.key, w.value);
        if (PlainValue(w.value))
            expected[{Lower(w.section), Lower(w.key)}] = w.value;
        else
            expected.erase({Lower(w.section), Lower(w.key)});
    }

    const std::string written = ini.Text();
    const IniFile again = IniFile::Parse(written);
    Check(again.Text() == written);
    // Deleting a section forgets what was written to it: a later section of the same name,
    // now the first, may hold other values.
    for (const auto& [name, value] : expected)
        Check(again.Get(name.first, name.second) == value);
    // Lines no write replaced stay, in order; the last line may gain the ending it lacked.
    if (!removed) {
        std::vector<std::string> before = Lines(text);
        if (!before.empty() && !before.back().ends_with('\n'))
            before.pop_back();
        const auto after = Lines(written);
        if (before.size() <= 400 && after.size() <= 400)
            Check(LongestCommonSubsequence(before, after) + changedLines >= before.size());
    }
    return 0;
}
