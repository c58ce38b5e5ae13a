#include "core/TextTranslation.h"

namespace {

// The program has one user-interface thread; the lookup is installed before it shows anything.
TextLookup& InstalledLookup() {
    static TextLookup lookup;
    return lookup;
}

} // namespace

std::string Translate(const char* context, const char* source) {
    if (const TextLookup& lookup = InstalledLookup()) {
        std::string translated = lookup(context, source);
        if (!translated.empty()) {
            return translated;
        }
    }
    return source;
}

void SetTextLookup(TextLookup lookup) {
    InstalledLookup() = std::move(lookup);
}

std::string FillArguments(const std::string& text, std::initializer_list<std::string> args) {
    std::string result;
    result.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const bool marker =
            text[i] == '%' && i + 1 < text.size() && text[i + 1] >= '1' && text[i + 1] <= '9';
        const std::size_t number = marker ? std::size_t(text[i + 1] - '1') : args.size();
        if (number < args.size()) {
            result += *(args.begin() + number);
            ++i;
        } else {
            result += text[i];
        }
    }
    return result;
}
