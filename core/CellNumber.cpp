#include "core/CellNumber.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string>

namespace {

// The blanks a cell may hold around its number: ASCII white space, and the no-break and
// ideographic spaces a Japanese input method types.
constexpr std::string_view kBlanks[] = {" ", "\t", "\n", "\v", "\f", "\r", "\u00A0", "\u3000"};

std::string_view Trimmed(std::string_view text) {
    for (bool trimmed = true; trimmed;) {
        trimmed = false;
        for (std::string_view blank : kBlanks) {
            if (text.starts_with(blank)) {
                text.remove_prefix(blank.size());
                trimmed = true;
            }
            if (text.ends_with(blank)) {
                text.remove_suffix(blank.size());
                trimmed = true;
            }
        }
    }
    return text;
}

} // namespace

std::optional<double> ParseCellNumber(std::string_view cell) {
    std::string text(Trimmed(cell));
    std::replace(text.begin(), text.end(), ',', '.');
    // from_chars takes a minus but not a plus.
    if (text.starts_with('+') && !text.starts_with("+-"))
        text.erase(0, 1);
    double value = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    if (text.empty() || error != std::errc() || stop != end || !std::isfinite(value))
        return std::nullopt;
    return value;
}
