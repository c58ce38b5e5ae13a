#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

// The speed units logs write.
enum class LogSpeedUnit { Kmh, Mph, Ms, Knots };

double LogSpeedToKmh(double value, LogSpeedUnit unit);
// The unit a header or units row names ("km/h", "KPH", "mph", "m/s", "knots", …), if any.
std::optional<LogSpeedUnit> LogSpeedUnitNamedIn(std::string_view text);

// Where a CSV log keeps what a ride needs: the separator, the decimal mark, how many lines come
// before the data and which column (0-based) holds each figure. Time and speed are needed; the
// others are there when the log has them.
struct ColumnMapping {
    char separator = ',';
    bool decimalComma = false;
    std::size_t skipLines = 1; // the lines before the data: a header, units, …
    std::optional<std::size_t> time;
    std::optional<std::size_t> speed;
    LogSpeedUnit speedUnit = LogSpeedUnit::Kmh;
    std::optional<std::size_t> rpm;
    std::optional<std::size_t> lap;
    std::optional<std::size_t> distance; // metres
    std::optional<std::size_t> latitude;
    std::optional<std::size_t> longitude;

    bool Usable() const { return time && speed; }
};

// The columns as a rider writes them, counted from 1 as a spreadsheet shows them:
// "time=1,speed=3:kmh,rpm=4,lap=2,distance=5" (speed units kmh, mph, ms, knots), and, when
// the log's own layout is not to be guessed, "separator=comma|semicolon|tab",
// "decimal=point|comma" and "skip=N" (the lines before the data). The mapping applied to
// `base` (what the text does not name stays), or the complaint in English.
std::variant<ColumnMapping, std::string> ParseColumnsText(std::string_view text,
                                                          ColumnMapping base = {});
// True when `text` names the separator or the decimal mark, which then are not guessed.
bool ColumnsTextNamesLayout(std::string_view text);
// The text ParseColumnsText reads back as `mapping`, layout and all: how the sidecar keeps the
// columns a rider chose for a log.
std::string ColumnsText(const ColumnMapping& mapping);

// A first guess at a CSV log's mapping from its first line, a header: the separator that line
// uses most (comma, semicolon or tab), a decimal comma when the separator is another and the
// next line holds a comma, and the columns whose names say time, speed (with its
// unit), rpm, lap, distance, latitude and longitude. What a mapping dialog starts from, and
// what a log of no known format is read with.
ColumnMapping GuessColumnMapping(std::string_view bytes);
