#pragma once

#include <string>
#include <string_view>

// UTF-8 <-> UTF-16 for the wide form of counted strings. Neither direction fails: bytes that
// are not UTF-8 and unpaired surrogates each become U+FFFD.
std::u16string Utf8ToUtf16(std::string_view utf8);
std::string Utf16ToUtf8(std::u16string_view utf16);
