#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "ride/ColumnMapping.h"
#include "ride/RideLog.h"

// The largest log read. An hour at 100 samples a second with every channel is far below it.
inline constexpr std::uint64_t kRideLogMaxBytes = std::uint64_t{500} << 20;

// What the rider chose instead of the detection: the format, and for a plain CSV its columns.
struct RideLogOptions {
    std::optional<LogFormat> format;
    std::optional<ColumnMapping> columns;
    // The columns' separator and decimal mark are the log's own (GuessColumnMapping), as when
    // the columns come from a command line that says nothing of them.
    bool layoutFromLog = false;
};

// Reads a ride log held in memory. `name` is the file's name for the messages. The format is
// detected from the content unless `options` name one. Refused, with a message naming the file
// and, for a line at fault, the line: binary content (a NUL byte), a log without a usable time
// and speed in at least two samples, a line that does not parse.
std::variant<RideLog, RideLogError> ReadRideLog(std::string_view bytes, const std::string& name,
                                                const RideLogOptions& options = {});

// The bytes of the file at `path`, read as ReadRideLogFile reads them (a mapping dialog shows
// them before they are read as a log), or why they cannot be.
std::variant<std::string, RideLogError> ReadRideLogBytes(const std::string& path);

// Reads the ride log at `path`: refused as well when it is not a regular file (a FIFO, a
// device, a folder) or is larger than kRideLogMaxBytes, or cannot be read.
std::variant<RideLog, RideLogError> ReadRideLogFile(const std::string& path,
                                                    const RideLogOptions& options = {});
