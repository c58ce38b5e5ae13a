#pragma once

#include <optional>
#include <string>
#include <string_view>

// The number rules of the form's data exchange, free of any widget.
//
// Reading a box (ParseBoxNumber): only the first 31 characters count; leading spaces and tabs are
// skipped; a sign, digits with an optional point and an exponent introduced by e, E, d or D make
// the number (no hexadecimal, no infinity or NaN words); only spaces and tabs may follow. A value
// that converts to 0.0 passes only when its text starts with the digit 0, so an empty box,
// ".0", "-0" and a value too small for a double are refused. A value too large for a double
// becomes an infinity and passes.
//
// Writing a box (FormatBoxNumber) is FormatGeneral with 15 digits (core/NumberFormat.h).
// Infinities are written as a text that reads back as the same infinity; NaN as a text that
// reads back as no number, so the rider is asked to correct it.

// At most this many characters of a box are read.
inline constexpr std::size_t kBoxNumberReadLength = 31;

// The text shown for a NaN member; it is refused when read back.
inline constexpr const char* kNotANumberBoxText = "---";

// `text` is UTF-8; characters, not bytes, are counted for the 31-character limit.
std::optional<double> ParseBoxNumber(std::string_view text);

std::string FormatBoxNumber(double value);
