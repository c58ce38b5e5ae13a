#include "framework/IniFile.h"

#include <algorithm>

namespace {

constexpr std::string_view kBom = "\xEF\xBB\xBF";

std::string_view Trim(std::string_view s) {
    const auto blank = [](char c) { return c == ' ' || c == '\t'; };
    while (!s.empty() && blank(s.front())) {
        s.remove_prefix(1);
    }
    while (!s.empty() && blank(s.back())) {
        s.remove_suffix(1);
    }
    return s;
}

bool SameName(std::string_view a, std::string_view b) {
    const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; };
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(),
                                              [&](char x, char y) { return lower(x) == lower(y); });
}

// The name of a "[name]" line, or nothing for any other line.
std::optional<std::string_view> HeaderName(std::string_view line) {
    line = Trim(line);
    if (line.empty() || line.front() != '[') {
        return std::nullopt;
    }
    const auto close = line.find(']');
    if (close == std::string_view::npos) {
        return std::nullopt;
    }
    return Trim(line.substr(1, close - 1));
}

struct KeyLine {
    std::string_view key;
    std::string_view value;
};

// A "key=value" line; comments (";" or "#") and lines without "=" are no keys.
std::optional<KeyLine> ParseKeyLine(std::string_view line) {
    const std::string_view trimmed = Trim(line);
    if (trimmed.empty() || trimmed.front() == ';' || trimmed.front() == '#' ||
        trimmed.front() == '[') {
        return std::nullopt;
    }
    const auto eq = trimmed.find('=');
    if (eq == std::string_view::npos) {
        return std::nullopt;
    }
    std::string_view value = Trim(trimmed.substr(eq + 1));
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') &&
        value.back() == value.front()) {
        value = value.substr(1, value.size() - 2);
    }
    return KeyLine{Trim(trimmed.substr(0, eq)), value};
}

std::string MakeKeyLine(std::string_view key, std::string_view value) {
    std::string line(key);
    line += '=';
    line += value;
    return line;
}

} // namespace

IniFile IniFile::Parse(std::string_view text) {
    IniFile ini;
    if (text.substr(0, kBom.size()) == kBom) {
        ini.m_hasBom = true;
        text.remove_prefix(kBom.size());
    }
    while (!text.empty()) {
        const auto nl = text.find('\n');
        Line line;
        if (nl == std::string_view::npos) {
            // A CR that ends the file ends its last line.
            const bool cr = text.back() == '\r';
            line.text = text.substr(0, cr ? text.size() - 1 : text.size());
            line.end = cr ? "\r" : "";
            text = {};
        } else {
            // One CR before the LF belongs to the ending; any other CR is text.
            const bool crlf = nl > 0 && text[nl - 1] == '\r';
            line.text = text.substr(0, crlf ? nl - 1 : nl);
            line.end = crlf ? "\r\n" : "\n";
            text.remove_prefix(nl + 1);
        }
        if (ini.m_lines.empty() && line.end.ends_with('\n')) {
            ini.m_lineEnd = line.end;
        }
        ini.m_lines.push_back(std::move(line));
    }
    return ini;
}

std::string IniFile::Text() const {
    std::string text = m_hasBom ? std::string(kBom) : std::string();
    for (const Line& line : m_lines) {
        text += line.text;
        text += line.end;
    }
    return text;
}

void IniFile::InsertLine(size_t at, std::string text) {
    if (at == m_lines.size() && !m_lines.empty() && !m_lines.back().end.ends_with('\n')) {
        // A lone CR that ended the file stays; only the line feed it lacked is added.
        m_lines.back().end = m_lines.back().end == "\r" ? "\r\n" : m_lineEnd;
    }
    m_lines.insert(m_lines.begin() + static_cast<std::ptrdiff_t>(at),
                   Line{std::move(text), m_lineEnd});
}

std::optional<IniFile::Range> IniFile::FindSection(std::string_view section) const {
    const std::string_view wanted = Trim(section);
    for (size_t i = 0; i < m_lines.size(); ++i) {
        const auto name = HeaderName(m_lines[i].text);
        if (!name || !SameName(*name, wanted)) {
            continue;
        }
        size_t end = i + 1;
        while (end < m_lines.size() && !HeaderName(m_lines[end].text)) {
            ++end;
        }
        return Range{i, end};
    }
    return std::nullopt;
}

std::optional<size_t> IniFile::FindKey(const Range& range, std::string_view key) const {
    const std::string_view wanted = Trim(key);
    for (size_t i = range.header + 1; i < range.end; ++i) {
        const auto parsed = ParseKeyLine(m_lines[i].text);
        if (parsed && SameName(parsed->key, wanted)) {
            return i;
        }
    }
    return std::nullopt;
}

std::optional<std::string> IniFile::Get(std::string_view section, std::string_view key) const {
    const auto range = FindSection(section);
    if (!range) {
        return std::nullopt;
    }
    const auto index = FindKey(*range, key);
    if (!index) {
        return std::nullopt;
    }
    return std::string(ParseKeyLine(m_lines[*index].text)->value);
}

void IniFile::Set(std::string_view section, std::string_view key, std::string_view value) {
    const auto range = FindSection(section);
    if (!range) {
        std::string header = "[";
        header += Trim(section);
        header += ']';
        InsertLine(m_lines.size(), std::move(header));
        InsertLine(m_lines.size(), MakeKeyLine(Trim(key), value));
        return;
    }
    if (const auto index = FindKey(*range, key)) {
        m_lines[*index].text = MakeKeyLine(Trim(key), value);
        return;
    }
    // After the section's last non-blank line, so that a blank line that separates it from
    // the next section stays where it is.
    size_t at = range->end;
    while (at > range->header + 1 && Trim(m_lines[at - 1].text).empty()) {
        --at;
    }
    InsertLine(at, MakeKeyLine(Trim(key), value));
}

void IniFile::RemoveSection(std::string_view section) {
    if (const auto range = FindSection(section)) {
        m_lines.erase(m_lines.begin() + static_cast<std::ptrdiff_t>(range->header),
                      m_lines.begin() + static_cast<std::ptrdiff_t>(range->end));
    }
}
