#include "app/JsonLine.h"

#include <cmath>
#include <cstdio>
#include <string>

#include "framework/Utf16.h"

void JsonLine::AddKey(std::string_view key) {
    if (m_text.size() > 1)
        m_text += ", ";
    AddString(key);
    m_text += ": ";
}

void JsonLine::AddString(std::string_view text) {
    const std::string valid = Utf16ToUtf8(Utf8ToUtf16(text));
    m_text += '"';
    for (std::size_t i = 0; i < valid.size(); ++i) {
        const char c = valid[i];
        const auto u = static_cast<unsigned char>(c);
        if (c == '"') {
            m_text += "\\\"";
        } else if (c == '\\') {
            m_text += "\\\\";
        } else if (c == '\n') {
            m_text += "\\n";
        } else if (c == '\t') {
            m_text += "\\t";
        } else if (u < 0x20 || u == 0x7F) {
            AddEscape(u);
        } else if (u == 0xC2 && i + 1 < valid.size() &&
                   static_cast<unsigned char>(valid[i + 1]) <= 0x9F) {
            // A C1 control (U+0080 to U+009F), which some terminals obey as ESC sequences.
            AddEscape(static_cast<unsigned char>(valid[++i]));
        } else {
            m_text += c;
        }
    }
    m_text += '"';
}

void JsonLine::AddEscape(unsigned codePoint) {
    char escaped[8];
    std::snprintf(escaped, sizeof escaped, "\\u%04x", codePoint);
    m_text += escaped;
}

JsonLine& JsonLine::Add(std::string_view key, std::string_view text) {
    AddKey(key);
    AddString(text);
    return *this;
}

JsonLine& JsonLine::Add(std::string_view key, double number) {
    AddKey(key);
    if (std::isnan(number)) {
        AddString("nan");
    } else if (std::isinf(number)) {
        AddString(number > 0 ? "inf" : "-inf");
    } else {
        char digits[32];
        std::snprintf(digits, sizeof digits, "%.17g", number);
        m_text += digits;
    }
    return *this;
}

JsonLine& JsonLine::AddFixed(std::string_view key, double number, int decimals) {
    if (!std::isfinite(number))
        return Add(key, number);
    AddKey(key);
    char digits[400];
    std::snprintf(digits, sizeof digits, "%.*f", decimals, number);
    m_text += std::string_view(digits) == "-0" ? "0" : digits;
    return *this;
}

JsonLine& JsonLine::AddNull(std::string_view key) {
    AddKey(key);
    m_text += "null";
    return *this;
}

JsonLine& JsonLine::AddBool(std::string_view key, bool value) {
    AddKey(key);
    m_text += value ? "true" : "false";
    return *this;
}

JsonLine& JsonLine::AddObject(std::string_view key, const JsonLine& value) {
    AddKey(key);
    m_text += value.Text();
    return *this;
}

JsonLine& JsonLine::AddIntegers(std::string_view key, const std::vector<long long>& values) {
    AddKey(key);
    m_text += '[';
    for (std::size_t i = 0; i < values.size(); ++i)
        m_text += (i > 0 ? ", " : "") + std::to_string(values[i]);
    m_text += ']';
    return *this;
}

JsonLine& JsonLine::AddArray(std::string_view key, const std::vector<JsonLine>& items) {
    AddKey(key);
    m_text += '[';
    for (std::size_t i = 0; i < items.size(); ++i)
        m_text += (i > 0 ? ", " : "") + items[i].Text();
    m_text += ']';
    return *this;
}
