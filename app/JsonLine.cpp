#include "app/JsonLine.h"

#include <cmath>
#include <cstdio>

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
    for (const char c : valid) {
        switch (c) {
        case '"':
            m_text += "\\\"";
            break;
        case '\\':
            m_text += "\\\\";
            break;
        case '\n':
            m_text += "\\n";
            break;
        case '\t':
            m_text += "\\t";
            break;
        default:
            if (static_cast<unsigned char>(c) < 0x20) {
                char escaped[8];
                std::snprintf(escaped, sizeof escaped, "\\u%04x", static_cast<unsigned>(c));
                m_text += escaped;
            } else {
                m_text += c;
            }
        }
    }
    m_text += '"';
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

JsonLine& JsonLine::AddArray(std::string_view key, const std::vector<JsonLine>& items) {
    AddKey(key);
    m_text += '[';
    for (std::size_t i = 0; i < items.size(); ++i)
        m_text += (i > 0 ? ", " : "") + items[i].Text();
    m_text += ']';
    return *this;
}
