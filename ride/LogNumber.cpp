#include "ride/LogNumber.h"

#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace {

std::string_view Trim(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t'))
        text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t'))
        text.remove_suffix(1);
    if (text.size() >= 2 && text.front() == '"' && text.back() == '"')
        text = Trim(text.substr(1, text.size() - 2));
    return text;
}

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// Powers of ten that a double holds exactly.
constexpr std::array<double, 16> kExactTens{1e0, 1e1, 1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                            1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// Plain decimals such as "-12.345" of up to 15 digits, the numbers logs are made of, read
// without the general parser, which costs several times as much. The digits as a whole number
// and the power of ten both are exact doubles, so the one division rounds exactly as the
// general parser does: the same double, bit for bit. Anything else is left to it.
bool PlainDecimal(std::string_view text, double& value) {
    const char* p = text.data();
    const char* const end = p + text.size();
    const bool negative = p != end && *p == '-';
    p += negative;
    // Past 19 digits the whole number wraps, harmlessly: more than 15 are refused below.
    std::uint64_t digits = 0;
    const char* const whole = p;
    while (p != end && IsDigit(*p))
        digits = digits * 10 + static_cast<std::uint64_t>(*p++ - '0');
    const auto wholeDigits = static_cast<std::size_t>(p - whole);
    std::size_t decimals = 0;
    if (p != end && *p == '.') {
        const char* const fraction = ++p;
        while (p != end && IsDigit(*p))
            digits = digits * 10 + static_cast<std::uint64_t>(*p++ - '0');
        decimals = static_cast<std::size_t>(p - fraction);
    }
    // "5." and ".5" are numbers too, but rare enough to leave to the general parser.
    if (p != end || wholeDigits == 0 || p[-1] == '.' || wholeDigits + decimals >= kExactTens.size())
        return false;
    value = static_cast<double>(digits) / kExactTens[decimals];
    value = negative ? -value : value;
    return true;
}

// `text` as a finite number into `value`. A bool and a double rather than an optional: the
// optional's way back through memory cost as much as reading the number.
bool FromChars(std::string_view text, double& value) {
    if (!text.empty() && text.front() == '+')
        text.remove_prefix(1);
    if (PlainDecimal(text, value))
        return true;
    if (text.empty() || text.front() == '+')
        return false;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size() && std::isfinite(value);
}

std::optional<double> FromChars(std::string_view text) {
    double value = 0;
    if (FromChars(text, value))
        return value;
    return std::nullopt;
}

// A whole number of exactly `digits` digits at `text`'s start.
std::optional<int> Digits(std::string_view text, std::size_t digits) {
    if (text.size() < digits)
        return std::nullopt;
    int value = 0;
    for (std::size_t i = 0; i < digits; ++i) {
        if (text[i] < '0' || text[i] > '9')
            return std::nullopt;
        value = value * 10 + (text[i] - '0');
    }
    return value;
}

} // namespace

double LogNumberOrNaN(std::string_view text, bool decimalComma) {
    text = Trim(text);
    double value = 0;
    if (!decimalComma)
        return FromChars(text, value) ? value : kNaN;
    constexpr std::size_t kLongest = 64; // far beyond any number a logger writes
    if (text.size() > kLongest || text.find('.') != std::string_view::npos)
        return kNaN;
    std::array<char, kLongest> copy{};
    for (std::size_t i = 0; i < text.size(); ++i)
        copy[i] = text[i] == ',' ? '.' : text[i];
    return FromChars(std::string_view(copy.data(), text.size()), value) ? value : kNaN;
}

std::optional<double> ParseLogNumber(std::string_view text, bool decimalComma) {
    const double value = LogNumberOrNaN(text, decimalComma);
    if (std::isnan(value))
        return std::nullopt;
    return value;
}

std::optional<double> ParseLogTime(std::string_view text, bool decimalComma) {
    text = Trim(text);
    double seconds = 0;
    int parts = 0;
    for (;;) {
        const std::size_t colon = text.find(':');
        if (colon == std::string_view::npos)
            break;
        if (colon == 0 || colon > 2 || ++parts > 2)
            return std::nullopt;
        const auto part = Digits(text, colon);
        if (!part)
            return std::nullopt;
        seconds = seconds * 60 + *part;
        text.remove_prefix(colon + 1);
    }
    const auto rest = ParseLogNumber(text, decimalComma);
    if (!rest || (parts > 0 && (*rest < 0 || *rest >= 60)))
        return std::nullopt;
    return parts > 0 ? seconds * 60 + *rest : *rest;
}

double DaysToEpochSeconds(int year, int month, int day) {
    // Days from civil, counting years from March so that the leap day ends a year.
    year -= month <= 2;
    const int era = (year >= 0 ? year : year - 399) / 400;
    const int yearOfEra = year - era * 400;
    const int dayOfYear = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1;
    const int dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    const double days = era * 146097.0 + dayOfEra - 719468.0;
    return days * 86400.0;
}

std::optional<double> ParseIsoTime(std::string_view text) {
    text = Trim(text);
    const auto year = Digits(text, 4);
    if (!year || text.size() < 19 || text[4] != '-' || text[7] != '-' ||
        (text[10] != 'T' && text[10] != ' ') || text[13] != ':' || text[16] != ':')
        return std::nullopt;
    const auto month = Digits(text.substr(5), 2), day = Digits(text.substr(8), 2);
    const auto hour = Digits(text.substr(11), 2), minute = Digits(text.substr(14), 2);
    if (!month || !day || !hour || !minute || *month < 1 || *month > 12 || *day < 1 || *day > 31 ||
        *hour > 23 || *minute > 59)
        return std::nullopt;
    std::string_view rest = text.substr(17);
    std::size_t secondsEnd = 0;
    while (secondsEnd < rest.size() &&
           ((rest[secondsEnd] >= '0' && rest[secondsEnd] <= '9') || rest[secondsEnd] == '.'))
        ++secondsEnd;
    const auto seconds = FromChars(rest.substr(0, secondsEnd));
    if (!seconds || *seconds < 0 || *seconds >= 61)
        return std::nullopt;
    rest.remove_prefix(secondsEnd);
    double offset = 0;
    if (rest == "Z" || rest.empty()) {
        offset = 0;
    } else if ((rest.front() == '+' || rest.front() == '-') && rest.size() == 6 && rest[3] == ':') {
        const auto oh = Digits(rest.substr(1), 2), om = Digits(rest.substr(4), 2);
        if (!oh || !om)
            return std::nullopt;
        offset = (rest.front() == '+' ? 1 : -1) * (*oh * 3600.0 + *om * 60.0);
    } else {
        return std::nullopt;
    }
    return DaysToEpochSeconds(*year, *month, *day) + *hour * 3600.0 + *minute * 60.0 + *seconds -
           offset;
}

namespace {

constexpr std::size_t kBlock = 16;

// Adds the positions of the separators among `line`'s bytes [from, to), at most kBlock of
// them, to `at` (with room for kBlock more past `count`). False at a quote. A full block is
// compared at once where the processor can: a byte at a time, looking for the few bytes that
// matter is most of the work of reading a log. Otherwise no branch depends on a byte (one
// that guessed wrong at each field's end costs more than the comparisons): each byte's
// position is written down, and the count moves past it only at a separator.
bool FindInBlock(std::string_view line, std::size_t from, std::size_t to, char separator,
                 std::size_t* at, std::size_t& count) {
    const char* const data = line.data();
#if defined(__SSE2__)
    if (to - from == kBlock) {
        const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(data + from));
        if (_mm_movemask_epi8(_mm_cmpeq_epi8(bytes, _mm_set1_epi8('"'))) != 0)
            return false;
        auto found = static_cast<unsigned>(
            _mm_movemask_epi8(_mm_cmpeq_epi8(bytes, _mm_set1_epi8(separator))));
        for (; found != 0; found &= found - 1)
            at[count++] = from + static_cast<std::size_t>(std::countr_zero(found));
        return true;
    }
#endif
    bool quoted = false;
    for (std::size_t i = from; i < to; ++i) {
        at[count] = i;
        count += data[i] == separator;
        quoted |= data[i] == '"';
    }
    return !quoted;
}

// The positions of the separators in `line` into `at`, and their count; nothing when the line
// holds a quote. `at` grows with the separators found, not with the line's length.
std::optional<std::size_t> FindSeparators(std::string_view line, char separator,
                                          std::vector<std::size_t>& at) {
    std::size_t count = 0;
    for (std::size_t from = 0; from < line.size(); from += kBlock) {
        if (at.size() < count + kBlock)
            at.resize(2 * (count + kBlock));
        if (!FindInBlock(line, from, std::min(from + kBlock, line.size()), separator, at.data(),
                         count))
            return std::nullopt;
    }
    return count;
}

// The fields of a line split at every separator, or false when it holds a quote.
bool SplitUnquoted(std::string_view line, char separator, std::vector<std::string_view>& fields) {
    thread_local std::vector<std::size_t> separators;
    const auto count = FindSeparators(line, separator, separators);
    if (!count)
        return false;
    std::size_t start = 0;
    for (std::size_t k = 0; k < *count; ++k) {
        fields.emplace_back(line.data() + start, separators[k] - start);
        start = separators[k] + 1;
    }
    fields.emplace_back(line.data() + start, line.size() - start);
    return true;
}

} // namespace

void SplitCsvFields(std::string_view line, char separator, std::vector<std::string_view>& fields) {
    fields.clear();
    // Most logs quote nothing in their data rows: those split in one plain pass.
    if (SplitUnquoted(line, separator, fields))
        return;
    fields.clear();
    std::size_t start = 0;
    bool quoted = false;
    for (std::size_t i = 0; i <= line.size(); ++i) {
        if (i < line.size() && line[i] == '"') {
            quoted = !quoted;
            continue;
        }
        if (i < line.size() && (quoted || line[i] != separator))
            continue;
        std::string_view field = line.substr(start, i - start);
        if (field.size() >= 2 && field.front() == '"' && field.back() == '"')
            field = field.substr(1, field.size() - 2);
        fields.push_back(field);
        start = i + 1;
    }
}
