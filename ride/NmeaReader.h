#pragma once

#include <optional>
#include <string_view>

#include "ride/RideLog.h"

// Reads NMEA 0183 sentences: each $--RMC with status A is a sample (UTC time and date,
// position, speed over ground in knots); RMC with status V and $--GGA with fix quality 0 are
// samples without a fix (one per moment, however many sentences say so). A sentence whose
// checksum is missing or does not match is left out and counted; other sentences are ignored.
std::optional<RideLogError> ReadNmea(std::string_view bytes, RideLog& log);

// The XOR of the bytes between '$' and '*', the checksum the sentence must end with; false
// when `sentence` has no "*hh" or it does not match.
bool NmeaChecksumMatches(std::string_view sentence);
