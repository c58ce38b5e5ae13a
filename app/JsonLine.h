#pragma once

#include <string>
#include <string_view>
#include <vector>

// One JSON object on one line, built member by member in the order they are added. Text is
// escaped (every control character, C1 and DEL included, as \uXXXX or its short form, so none
// reaches a terminal) and made valid UTF-8 (bytes that are not UTF-8 become U+FFFD, so a file name
// in any encoding still gives a line that parsers accept). Numbers carry 17 significant digits so
// they read back to the same double; infinities and NaNs, which JSON cannot hold as numbers,
// become the strings "inf", "-inf" and "nan".
class JsonLine {
public:
    JsonLine& Add(std::string_view key, std::string_view text);
    JsonLine& Add(std::string_view key, double number);
    // `number` rounded to `decimals` places and written with exactly that many (0.1 km/h,
    // 1 rpm, 0.01 s); a figure that is not finite is written as Add does.
    JsonLine& AddFixed(std::string_view key, double number, int decimals);
    JsonLine& AddNull(std::string_view key);
    JsonLine& AddBool(std::string_view key, bool value);
    // The object `value` holds, nested.
    JsonLine& AddObject(std::string_view key, const JsonLine& value);
    // An array of whole numbers.
    JsonLine& AddIntegers(std::string_view key, const std::vector<long long>& values);
    // An array of the objects `items` hold, in order.
    JsonLine& AddArray(std::string_view key, const std::vector<JsonLine>& items);

    // The object with its closing brace, without a line end.
    std::string Text() const { return m_text + "}"; }

private:
    void AddKey(std::string_view key);
    void AddString(std::string_view text);
    void AddEscape(unsigned codePoint);

    std::string m_text = "{";
};
