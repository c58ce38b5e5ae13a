#pragma once

#include <optional>
#include <string_view>
#include <vector>

// Numbers and fields as logs write them, read the same on every machine: never through the
// locale, so a rider's desktop language cannot turn 12.5 into 125.

// `text` as a finite number: spaces and surrounding double quotes ignored, a leading '+'
// allowed, with `decimalComma` a comma as the decimal mark. Nothing for an empty field or one
// that holds anything else.
std::optional<double> ParseLogNumber(std::string_view text, bool decimalComma = false);
// The same, with NaN for nothing: for readers going through millions of fields, where handing
// back an optional costs as much as reading the number.
double LogNumberOrNaN(std::string_view text, bool decimalComma = false);

// A time of day or a duration as seconds: a plain number of seconds, "mm:ss.s" or
// "hh:mm:ss.s".
std::optional<double> ParseLogTime(std::string_view text, bool decimalComma = false);

// An ISO 8601 UTC time such as GPX writes ("2024-05-01T10:15:30.5Z", or with an offset
// "+02:00") as seconds since 1970-01-01.
std::optional<double> ParseIsoTime(std::string_view text);

// Seconds since 1970-01-01 at midnight starting the given day of the proleptic Gregorian
// calendar.
double DaysToEpochSeconds(int year, int month, int day);

// The fields of one CSV line into `fields` (cleared first), split at `separator`. A field in
// double quotes may hold the separator; the quotes are not part of it.
void SplitCsvFields(std::string_view line, char separator, std::vector<std::string_view>& fields);
