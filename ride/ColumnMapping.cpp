#include "ride/ColumnMapping.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <iterator>
#include <utility>
#include <vector>

#include "core/Units.h"
#include "ride/LogLines.h"
#include "ride/LogNumber.h"

namespace {

constexpr double kKmhPerKnot = 1.852; // one nautical mile (1852 m) an hour

std::string Lower(std::string_view text) {
    std::string lower(text);
    for (char& c : lower)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return lower;
}

bool Contains(const std::string& text, std::string_view part) {
    return text.find(part) != std::string::npos;
}

constexpr std::pair<char, std::string_view> kSeparatorNames[] = {
    {',', "comma"}, {';', "semicolon"}, {'\t', "tab"}};

// The layout items: true when `name` is one (its value read into `mapping`, or `complaint` set).
bool LayoutItem(std::string_view name, std::string_view value, ColumnMapping& mapping,
                std::string& complaint) {
    if (name == "separator") {
        const auto* at = std::find_if(std::begin(kSeparatorNames), std::end(kSeparatorNames),
                                      [&](const auto& s) { return s.second == value; });
        if (at == std::end(kSeparatorNames))
            complaint = "--columns: separator is comma, semicolon or tab";
        else
            mapping.separator = at->first;
    } else if (name == "decimal") {
        if (value != "point" && value != "comma")
            complaint = "--columns: decimal is point or comma";
        mapping.decimalComma = value == "comma";
    } else if (name == "skip") {
        const auto [end, error] =
            std::from_chars(value.data(), value.data() + value.size(), mapping.skipLines);
        if (error != std::errc() || end != value.data() + value.size())
            complaint = "--columns: skip needs a count of lines such as 1";
    } else {
        return false;
    }
    return true;
}

} // namespace

double LogSpeedToKmh(double value, LogSpeedUnit unit) {
    switch (unit) {
    case LogSpeedUnit::Mph:
        return value * kKmPerMile;
    case LogSpeedUnit::Ms:
        return value * kKmhPerMs;
    case LogSpeedUnit::Knots:
        return value * kKmhPerKnot;
    case LogSpeedUnit::Kmh:
        break;
    }
    return value;
}

std::optional<LogSpeedUnit> LogSpeedUnitNamedIn(std::string_view text) {
    const std::string lower = Lower(text);
    if (Contains(lower, "km/h") || Contains(lower, "kmh") || Contains(lower, "kph"))
        return LogSpeedUnit::Kmh;
    if (Contains(lower, "mph"))
        return LogSpeedUnit::Mph;
    if (Contains(lower, "m/s") || lower == "ms" || Contains(lower, "mps"))
        return LogSpeedUnit::Ms;
    if (Contains(lower, "knot") || lower == "kn" || lower == "kt" || lower == "knots")
        return LogSpeedUnit::Knots;
    return std::nullopt;
}

bool ColumnsTextNamesLayout(std::string_view text) {
    const std::string items = "," + std::string(text);
    return Contains(items, ",separator=") || Contains(items, ",decimal=");
}

std::string ColumnsText(const ColumnMapping& mapping) {
    std::string text;
    const auto add = [&](const char* name, const std::optional<std::size_t>& column,
                         std::string_view suffix = {}) {
        if (column)
            text += std::string(text.empty() ? "" : ",") + name + "=" +
                    std::to_string(*column + 1) + std::string(suffix);
    };
    constexpr std::string_view kUnits[] = {":kmh", ":mph", ":ms", ":knots"};
    add("time", mapping.time);
    add("speed", mapping.speed, kUnits[static_cast<int>(mapping.speedUnit)]);
    add("rpm", mapping.rpm);
    add("lap", mapping.lap);
    add("distance", mapping.distance);
    for (const auto& [c, name] : kSeparatorNames) {
        if (c == mapping.separator)
            text += ",separator=" + std::string(name);
    }
    text += mapping.decimalComma ? ",decimal=comma" : ",decimal=point";
    text += ",skip=" + std::to_string(mapping.skipLines);
    return text;
}

std::variant<ColumnMapping, std::string> ParseColumnsText(std::string_view text,
                                                          ColumnMapping base) {
    ColumnMapping mapping = base;
    mapping.time = mapping.speed = mapping.rpm = mapping.lap = mapping.distance = std::nullopt;
    while (!text.empty()) {
        const std::size_t comma = std::min(text.find(','), text.size());
        std::string_view item = text.substr(0, comma);
        text.remove_prefix(std::min(comma + 1, text.size()));
        const std::size_t equals = item.find('=');
        if (equals == std::string_view::npos)
            return "--columns needs NAME=N items such as time=1,speed=3:kmh";
        const std::string_view name = item.substr(0, equals);
        std::string_view value = item.substr(equals + 1);
        std::string complaint;
        if (LayoutItem(name, value, mapping, complaint)) {
            if (!complaint.empty())
                return complaint;
            continue;
        }
        std::optional<LogSpeedUnit> unit;
        if (const std::size_t colon = value.find(':'); colon != std::string_view::npos) {
            const std::string_view unitText = value.substr(colon + 1);
            if (name != "speed" ||
                (unitText != "kmh" && unitText != "mph" && unitText != "ms" && unitText != "knots"))
                return "--columns: a unit goes only with speed: kmh, mph, ms or knots";
            unit = LogSpeedUnitNamedIn(unitText == "ms" ? "m/s" : unitText);
            value = value.substr(0, colon);
        }
        std::size_t column = 0;
        const auto [end, error] =
            std::from_chars(value.data(), value.data() + value.size(), column);
        if (error != std::errc() || end != value.data() + value.size() || column < 1)
            return "--columns: " + std::string(name) + " needs a column number from 1";
        std::optional<std::size_t>* slot = name == "time"       ? &mapping.time
                                           : name == "speed"    ? &mapping.speed
                                           : name == "rpm"      ? &mapping.rpm
                                           : name == "lap"      ? &mapping.lap
                                           : name == "distance" ? &mapping.distance
                                                                : nullptr;
        if (!slot)
            return "--columns knows time, speed, rpm, lap, distance, separator, decimal and "
                   "skip, not " +
                   std::string(name);
        *slot = column - 1;
        if (unit)
            mapping.speedUnit = *unit;
    }
    if (!mapping.Usable())
        return "--columns needs at least time=N and speed=N";
    return mapping;
}

ColumnMapping GuessColumnMapping(std::string_view bytes) {
    ColumnMapping mapping;
    LogLines lines(bytes);
    std::string_view header;
    if (!lines.Next(header))
        return mapping;
    const char candidates[] = {',', ';', '\t'};
    std::size_t most = 0;
    for (const char c : candidates) {
        const auto count = static_cast<std::size_t>(std::count(header.begin(), header.end(), c));
        if (count > most) {
            most = count;
            mapping.separator = c;
        }
    }
    // A separator other than the comma leaves the comma free to be the decimal mark.
    std::string_view first;
    mapping.decimalComma =
        mapping.separator != ',' && lines.Next(first) && first.find(',') != std::string_view::npos;
    std::vector<std::string_view> fields;
    SplitCsvFields(header, mapping.separator, fields);
    for (std::size_t i = 0; i < fields.size(); ++i) {
        const std::string name = Lower(fields[i]);
        const auto take = [&](std::optional<std::size_t>& slot) {
            if (!slot)
                slot = i;
        };
        if (Contains(name, "time"))
            take(mapping.time);
        else if (Contains(name, "speed") || name == "kmh" || name == "mph" || name == "kph") {
            if (!mapping.speed)
                mapping.speedUnit = LogSpeedUnitNamedIn(name).value_or(LogSpeedUnit::Kmh);
            take(mapping.speed);
        } else if (Contains(name, "rpm"))
            take(mapping.rpm);
        else if (Contains(name, "lap"))
            take(mapping.lap);
        else if (Contains(name, "dist"))
            take(mapping.distance);
        else if (Contains(name, "lat"))
            take(mapping.latitude);
        else if (Contains(name, "lon"))
            take(mapping.longitude);
    }
    return mapping;
}
