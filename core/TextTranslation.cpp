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
