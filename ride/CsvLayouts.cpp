#include <algorithm>
#include <cctype>
#include <string>

#include "core/TextTranslation.h"
#include "ride/CsvLogReader.h"
#include "ride/LogLines.h"
#include "ride/LogNumber.h"

// How each logger lays its CSV out. Columns are found by name in the header row; a name that
// appears twice (two sources of one channel) is taken at its first column.

namespace {

// Header lines are searched this far into the file; a real log's header is in its first lines.
constexpr std::size_t kHeaderSearchLines = 200;

std::string Lower(std::string_view text) {
    std::string lower(text);
    for (char& c : lower)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return lower;
}

struct Header {
    std::size_t line = 0; // 1-based
    std::vector<std::string> names;
    std::vector<std::string> next; // the row after it (units), lower case
};

// The column whose name, in lower case, satisfies `match`.
template <typename Match> std::optional<std::size_t> Column(const Header& header, Match match) {
    const auto it = std::find_if(header.names.begin(), header.names.end(), match);
    if (it == header.names.end())
        return std::nullopt;
    return static_cast<std::size_t>(it - header.names.begin());
}

std::optional<std::size_t> Named(const Header& header, std::string_view name) {
    return Column(header, [&](const std::string& n) { return n == name; });
}

std::optional<std::size_t> Starting(const Header& header, std::string_view start) {
    return Column(header, [&](const std::string& n) { return n.starts_with(start); });
}

// The first line (within the search) that `isHeader` accepts, split into lower-case names, and
// the line after it.
template <typename IsHeader>
std::optional<Header> FindHeader(std::string_view bytes, IsHeader isHeader) {
    LogLines lines(bytes);
    std::string_view line;
    std::vector<std::string_view> fields;
    while (lines.Number() < kHeaderSearchLines && lines.Next(line)) {
        if (line.starts_with("#"))
            continue;
        SplitCsvFields(line, ',', fields);
        Header header{lines.Number(), {}, {}};
        for (const std::string_view field : fields)
            header.names.push_back(Lower(field));
        if (!isHeader(header))
            continue;
        if (lines.Next(line)) {
            SplitCsvFields(line, ',', fields);
            for (const std::string_view field : fields)
                header.next.push_back(Lower(field));
        }
        return header;
    }
    return std::nullopt;
}

std::string UnitBelow(const Header& header, std::optional<std::size_t> column) {
    return column && *column < header.next.size() ? header.next[*column] : std::string();
}

bool Has(const Header& header, std::string_view name) {
    return Named(header, name).has_value();
}

// RaceChrono v3: information lines, then a header of snake_case names, a units row and a row
// of data sources.
std::optional<CsvLayout> RaceChrono(std::string_view bytes) {
    const auto header = FindHeader(bytes, [](const Header& h) {
        return (Has(h, "timestamp") || Has(h, "elapsed_time")) && Has(h, "speed");
    });
    if (!header)
        return std::nullopt;
    CsvLayout layout;
    ColumnMapping& m = layout.mapping;
    m.skipLines = header->line;
    m.time = Named(*header, "elapsed_time");
    if (!m.time)
        m.time = Named(*header, "timestamp");
    m.speed = Named(*header, "speed");
    m.speedUnit = LogSpeedUnitNamedIn(UnitBelow(*header, m.speed)).value_or(LogSpeedUnit::Ms);
    m.distance = Named(*header, "distance_traveled");
    m.lap = Named(*header, "lap_number");
    m.rpm = Column(*header, [](const std::string& n) { return n == "rpm" || n == "engine_rpm"; });
    m.latitude = Named(*header, "latitude");
    m.longitude = Named(*header, "longitude");
    return layout;
}

// TrackAddict and RaceRender: '#' comments around one header row with units in brackets.
std::optional<CsvLayout> TrackAddict(std::string_view bytes) {
    const auto header = FindHeader(bytes, [](const Header& h) {
        return Has(h, "time") && Starting(h, "speed (").has_value();
    });
    if (!header)
        return std::nullopt;
    CsvLayout layout;
    ColumnMapping& m = layout.mapping;
    m.skipLines = header->line;
    m.time = Named(*header, "time");
    m.speed = Starting(*header, "speed (");
    m.speedUnit = LogSpeedUnitNamedIn(header->names[*m.speed]).value_or(LogSpeedUnit::Mph);
    m.lap = Named(*header, "lap");
    m.rpm = Starting(*header, "engine speed (rpm)");
    if (!m.rpm)
        m.rpm = Named(*header, "rpm");
    m.latitude = Named(*header, "latitude");
    m.longitude = Named(*header, "longitude");
    return layout;
}

// Harry's LapTimer: one header row of upper-case names with their units in square brackets.
std::optional<CsvLayout> Harrys(std::string_view bytes) {
    const auto header = FindHeader(bytes, [](const Header& h) {
        return Starting(h, "timefromstart").has_value() && Starting(h, "speed[").has_value();
    });
    if (!header)
        return std::nullopt;
    CsvLayout layout;
    ColumnMapping& m = layout.mapping;
    m.skipLines = header->line;
    m.time = Starting(*header, "timefromstart");
    m.speed = Starting(*header, "speed[");
    m.speedUnit = LogSpeedUnitNamedIn(header->names[*m.speed]).value_or(LogSpeedUnit::Kmh);
    m.lap = Named(*header, "lapindex");
    m.distance = Starting(*header, "distancefromstart");
    m.rpm =
        Column(*header, [](const std::string& n) { return n == "rpm" || n.starts_with("rpm["); });
    m.latitude = Starting(*header, "latitude");
    m.longitude = Starting(*header, "longitude");
    return layout;
}

// AiM Race Studio: a block of "key","value" lines, then a row of channel names (starting with
// "Time", like the block's own Time key) and a row of units. The laps are the block's beacon
// markers: the times at which each lap ended.
std::optional<CsvLayout> Aim(std::string_view bytes) {
    const auto header = FindHeader(bytes, [](const Header& h) {
        return !h.names.empty() && h.names.front() == "time" && h.names.size() > 1 &&
               (Has(h, "gps speed") || Has(h, "speed"));
    });
    if (!header)
        return std::nullopt;
    CsvLayout layout;
    ColumnMapping& m = layout.mapping;
    m.skipLines = header->line;
    m.time = 0;
    m.speed = Named(*header, "gps speed");
    if (!m.speed)
        m.speed = Named(*header, "speed");
    m.speedUnit = LogSpeedUnitNamedIn(UnitBelow(*header, m.speed)).value_or(LogSpeedUnit::Kmh);
    m.rpm = Named(*header, "rpm");
    m.distance = Named(*header, "distance on gps speed");
    m.latitude = Named(*header, "gps latitude");
    m.longitude = Named(*header, "gps longitude");
    LogLines lines(bytes);
    std::string_view line;
    std::vector<std::string_view> fields;
    while (lines.Next(line) && lines.Number() < header->line) {
        SplitCsvFields(line, ',', fields);
        if (fields.empty() || Lower(fields.front()) != "beacon markers")
            continue;
        // One marker a field, or several in one field separated by spaces.
        for (std::size_t i = 1; i < fields.size(); ++i) {
            std::string_view rest = fields[i];
            while (!rest.empty()) {
                const std::size_t space = std::min(rest.find(' '), rest.size());
                if (const auto t = ParseLogNumber(rest.substr(0, space)))
                    layout.lapEndTimes.push_back(*t);
                rest.remove_prefix(std::min(space + 1, rest.size()));
            }
        }
        std::sort(layout.lapEndTimes.begin(), layout.lapEndTimes.end());
    }
    return layout;
}

} // namespace

std::optional<CsvLayout> FindCsvLayout(LogFormat format, std::string_view bytes,
                                       RideLogError& error) {
    std::optional<CsvLayout> layout;
    switch (format) {
    case LogFormat::RaceChrono:
        layout = RaceChrono(bytes);
        break;
    case LogFormat::TrackAddict:
        layout = TrackAddict(bytes);
        break;
    case LogFormat::Harrys:
        layout = Harrys(bytes);
        break;
    case LogFormat::Aim:
        layout = Aim(bytes);
        break;
    default:
        layout = CsvLayout{GuessColumnMapping(bytes), {}};
        break;
    }
    if (!layout || !layout->mapping.Usable()) {
        error = {0, Translate("RideLog", "時刻と速度の列が見つかりません")};
        return std::nullopt;
    }
    return layout;
}
