#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// One INI file held line by line, with these lookup rules: section and key names match without
// regard to ASCII case and surrounding blanks, the first matching section and the first matching
// key win, a value loses its surrounding blanks and one pair of matching quotes. Every line that is
// not touched by a change is kept byte for byte, comments and lines we cannot make sense of
// included, so rewriting one value never loses anything else in the file, and each line keeps its
// own ending (LF, CR LF, a stray CR before either, a lone CR or none on the last line). Text is
// handled as bytes: names are compared in ASCII, values pass through in whatever encoding the file
// holds.
class IniFile {
public:
    IniFile() = default;
    static IniFile Parse(std::string_view text);

    // The file's text: Parse(text).Text() == text. Lines added end as the first line of the
    // file read in ended (LF for a new file).
    std::string Text() const;

    std::optional<std::string> Get(std::string_view section, std::string_view key) const;

    // Replaces the first matching key's line, or adds the key after the section's last
    // key, or adds the section with the key at the end of the file.
    void Set(std::string_view section, std::string_view key, std::string_view value);

    // Removes the first matching section: its header and every line up to the next header.
    void RemoveSection(std::string_view section);

private:
    struct Range {
        size_t header; // index of the "[...]" line
        size_t end;    // one past the section's last line
    };

    std::optional<Range> FindSection(std::string_view section) const;
    std::optional<size_t> FindKey(const Range& range, std::string_view key) const;
    // Adds a line before index `at`; a last line without a line feed gets a full ending first.
    void InsertLine(size_t at, std::string text);

    struct Line {
        std::string text; // without its ending
        std::string end;  // "\n", "\r\n"; for the last line also "\r" or nothing
    };
    std::vector<Line> m_lines;
    bool m_hasBom = false;
    std::string m_lineEnd = "\n";
};
