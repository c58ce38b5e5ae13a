#include "core/VisibleText.h"

#include <cstdio>

namespace {

bool IsC0OrDelete(unsigned char c) {
    return c < 0x20 || c == 0x7F;
}

// A C1 control in UTF-8: U+0080 to U+009F, the bytes C2 80 to C2 9F.
bool IsC1At(const std::string& text, std::size_t at) {
    return static_cast<unsigned char>(text[at]) == 0xC2 && at + 1 < text.size() &&
           static_cast<unsigned char>(text[at + 1]) >= 0x80 &&
           static_cast<unsigned char>(text[at + 1]) <= 0x9F;
}

std::string Escape(unsigned char c) {
    switch (c) {
    case '\n':
        return "\\n";
    case '\r':
        return "\\r";
    case '\t':
        return "\\t";
    default:
        char hex[8];
        std::snprintf(hex, sizeof hex, "\\x%02x", c);
        return hex;
    }
}

} // namespace

std::string VisibleText(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto c = static_cast<unsigned char>(text[i]);
        if (IsC0OrDelete(c)) {
            out += Escape(c);
        } else if (IsC1At(text, i)) {
            char hex[8];
            std::snprintf(hex, sizeof hex, "\\u%04x", static_cast<unsigned char>(text[++i]));
            out += hex;
        } else {
            out += text[i];
        }
    }
    return out;
}

bool HoldsControlCharacters(const std::string& text) {
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (IsC0OrDelete(static_cast<unsigned char>(text[i])) || IsC1At(text, i))
            return true;
    }
    return false;
}
