#pragma once

#include <optional>
#include <string>
#include <string_view>

// Narrow text in a gearing file is CP932 (Shift-JIS with its extended rows of symbols and
// kanji); text in memory is UTF-8. Conversion goes through glibc's iconv.

// The CP932 bytes of `utf8`, or nothing when CP932 cannot hold every character of it: a
// character without a CP932 code, one that would read back as a different character, or
// bytes that are not UTF-8.
std::optional<std::string> Utf8ToAnsi(std::string_view utf8);

// The text of CP932 bytes. A byte or byte pair that is no CP932 character becomes U+FFFD, so
// any bytes give some text and the rest of the name survives.
std::string AnsiToUtf8(std::string_view ansi);
