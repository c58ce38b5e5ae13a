#include "ride/LogFormat.h"

#include <array>
#include <utility>

#include "ride/LogLines.h"

namespace {

constexpr std::array<std::pair<LogFormat, const char*>, 7> kKeys{{
    {LogFormat::RaceChrono, "racechrono"},
    {LogFormat::TrackAddict, "trackaddict"},
    {LogFormat::Harrys, "harrys"},
    {LogFormat::Aim, "aim"},
    {LogFormat::Gpx, "gpx"},
    {LogFormat::Nmea, "nmea"},
    {LogFormat::Csv, "csv"},
}};

// The marks are searched for in this much of the start of a log.
constexpr std::size_t kSniffBytes = 64 * 1024;
constexpr std::size_t kSniffLines = 40;

bool IsNmeaSentence(std::string_view line) {
    for (const char* talker : {"$GPRMC,", "$GNRMC,", "$GPGGA,", "$GNGGA,"}) {
        if (line.starts_with(talker))
            return true;
    }
    return false;
}

} // namespace

std::string LogFormatKey(LogFormat format) {
    for (const auto& [f, key] : kKeys) {
        if (f == format)
            return key;
    }
    return "csv";
}

std::optional<LogFormat> LogFormatFromKey(std::string_view key) {
    for (const auto& [f, k] : kKeys) {
        if (key == k)
            return f;
    }
    return std::nullopt;
}

std::string LogFormatName(LogFormat format) {
    switch (format) {
    case LogFormat::RaceChrono:
        return "RaceChrono CSV";
    case LogFormat::TrackAddict:
        return "TrackAddict / RaceRender CSV";
    case LogFormat::Harrys:
        return "Harry's LapTimer CSV";
    case LogFormat::Aim:
        return "AiM CSV";
    case LogFormat::Gpx:
        return "GPX";
    case LogFormat::Nmea:
        return "NMEA 0183";
    case LogFormat::Csv:
        break;
    }
    return "CSV";
}

LogFormat DetectLogFormat(std::string_view bytes) {
    const std::string_view start = bytes.substr(0, kSniffBytes);
    if (start.find("<gpx") != std::string_view::npos)
        return LogFormat::Gpx;
    LogLines lines(start);
    std::string_view line;
    while (lines.Number() < kSniffLines && lines.Next(line)) {
        if (IsNmeaSentence(line))
            return LogFormat::Nmea;
        if (line.starts_with("\"Format\",\"AiM CSV File\"") ||
            line.starts_with("Format,AiM CSV File"))
            return LogFormat::Aim;
        if (line.find("RaceChrono") != std::string_view::npos || line == "Format,3")
            return LogFormat::RaceChrono;
        if (line.starts_with("# RaceRender") || line.starts_with("# TrackAddict") ||
            (line.starts_with("Time,") && line.find(",Speed (") != std::string_view::npos))
            return LogFormat::TrackAddict;
        if (line.find("TIMEFROMSTART") != std::string_view::npos ||
            line.find("LAPINDEX") != std::string_view::npos)
            return LogFormat::Harrys;
    }
    return LogFormat::Csv;
}
