#include "framework/NumberExchange.h"

#include <charconv>
#include <cmath>
#include <limits>

#include "core/NumberFormat.h"

namespace {

// An exponent beyond this overflows or underflows whatever 31 characters of digits precede it.
constexpr int kExponentClamp = 99999;

bool IsBlank(char c) {
    return c == ' ' || c == '\t';
}

// White space as the "C" locale's isspace sees it: blank, tab, line feed, vertical tab,
// form feed, carriage return.
bool IsSpace(char c) {
    return c == ' ' || (c >= '\t' && c <= '\r');
}

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// The longest prefix of `text` holding at most `count` UTF-8 characters.
std::string_view FirstCharacters(std::string_view text, std::size_t count) {
    std::size_t end = 0;
    for (std::size_t characters = 0; end < text.size() && characters < count; ++characters) {
        ++end;
        while (end < text.size() && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) {
            ++end;
        }
    }
    return text.substr(0, end);
}

// The pieces of a decimal number as the conversion reads them.
struct DecimalText {
    bool negative = false;
    std::string_view integerDigits;
    std::string_view fractionDigits;
    int exponent = 0;
    std::size_t end = 0; // where the conversion stopped; 0 when nothing converted
};

int ReadExponent(std::string_view text, std::size_t& pos) {
    std::size_t p = pos + 1; // past the letter
    bool negative = false;
    if (p < text.size() && (text[p] == '+' || text[p] == '-')) {
        negative = text[p] == '-';
        ++p;
    }
    if (p >= text.size() || !IsDigit(text[p])) {
        return 0; // the letter is not part of the number
    }
    int exponent = 0;
    for (; p < text.size() && IsDigit(text[p]); ++p) {
        exponent = std::min(exponent * 10 + (text[p] - '0'), kExponentClamp);
    }
    pos = p;
    return negative ? -exponent : exponent;
}

DecimalText ScanDecimal(std::string_view text) {
    DecimalText number;
    std::size_t pos = 0;
    while (pos < text.size() && IsSpace(text[pos])) {
        ++pos;
    }
    if (pos < text.size() && (text[pos] == '+' || text[pos] == '-')) {
        number.negative = text[pos] == '-';
        ++pos;
    }
    const std::size_t integerStart = pos;
    while (pos < text.size() && IsDigit(text[pos])) {
        ++pos;
    }
    number.integerDigits = text.substr(integerStart, pos - integerStart);
    if (pos < text.size() && text[pos] == '.') {
        const std::size_t fractionStart = ++pos;
        while (pos < text.size() && IsDigit(text[pos])) {
            ++pos;
        }
        number.fractionDigits = text.substr(fractionStart, pos - fractionStart);
    }
    if (number.integerDigits.empty() && number.fractionDigits.empty()) {
        return DecimalText{}; // no digits: nothing converted
    }
    if (pos < text.size() &&
        (text[pos] == 'e' || text[pos] == 'E' || text[pos] == 'd' || text[pos] == 'D')) {
        number.exponent = ReadExponent(text, pos);
    }
    number.end = pos;
    return number;
}

// The decimal exponent of the leading non-zero digit; only called when there is one.
int LeadingMagnitude(const DecimalText& number) {
    const std::size_t firstNonZero = number.integerDigits.find_first_not_of('0');
    if (firstNonZero != std::string_view::npos) {
        return number.exponent + static_cast<int>(number.integerDigits.size() - firstNonZero) - 1;
    }
    const std::size_t zeros = number.fractionDigits.find_first_not_of('0');
    return number.exponent - static_cast<int>(zeros) - 1;
}

double ToDouble(const DecimalText& number) {
    std::string normalized;
    normalized.append(number.integerDigits.empty() ? "0" : number.integerDigits);
    normalized.push_back('.');
    normalized.append(number.fractionDigits.empty() ? "0" : number.fractionDigits);
    normalized.push_back('e');
    normalized.append(std::to_string(number.exponent));

    double magnitude = 0.0;
    const auto [ptr, error] =
        std::from_chars(normalized.data(), normalized.data() + normalized.size(), magnitude);
    if (error == std::errc::result_out_of_range) {
        magnitude = LeadingMagnitude(number) >= 0 ? std::numeric_limits<double>::infinity() : 0.0;
    }
    return number.negative ? -magnitude : magnitude;
}

} // namespace

std::optional<double> ParseBoxNumber(std::string_view text) {
    text = FirstCharacters(text, kBoxNumberReadLength);

    std::size_t start = 0;
    while (start < text.size() && IsBlank(text[start])) {
        ++start;
    }
    const char first = start < text.size() ? text[start] : '\0';

    const DecimalText number = ScanDecimal(text.substr(start));
    const double value = number.end == 0 ? 0.0 : ToDouble(number);
    if (value == 0.0 && first != '0') {
        return std::nullopt;
    }
    std::size_t rest = start + number.end;
    while (rest < text.size() && IsBlank(text[rest])) {
        ++rest;
    }
    if (rest != text.size()) {
        return std::nullopt;
    }
    return value;
}

std::string FormatBoxNumber(double value) {
    if (std::isnan(value)) {
        return kNotANumberBoxText;
    }
    if (std::isinf(value)) {
        // Reads back through the overflow rule as the same infinity.
        return value > 0 ? "1e+999" : "-1e+999";
    }
    return FormatGeneral(value, 15);
}
