#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "ride/RideLog.h"

// The name the command line and the JSON give a format: racechrono, trackaddict, harrys, aim,
// gpx, nmea, csv.
std::string LogFormatKey(LogFormat format);
std::optional<LogFormat> LogFormatFromKey(std::string_view key);
// The name a rider knows the format by ("RaceChrono CSV", "GPX", …).
std::string LogFormatName(LogFormat format);

// The format of a log from its content, never its name: the marks each logger puts in its
// first lines. A text of none of them is read as a plain CSV.
LogFormat DetectLogFormat(std::string_view bytes);
