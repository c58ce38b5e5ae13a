#pragma once

#include <optional>
#include <string_view>

#include "ride/RideLog.h"

// Reads the track points of a GPX 1.1 file (every trkpt of every track, in file order): time,
// position, and the speed an extension gives (any element named speed, in m/s, as Garmin's
// TrackPointExtension writes it); points without one take the speed from their distance to the
// point before. A point marked <fix>none</fix> is a sample without a fix; one without a time is
// skipped. Refused at its line when the XML does not parse.
std::optional<RideLogError> ReadGpx(std::string_view bytes, RideLog& log);

// The distance in metres between two positions on a sphere of the Earth's mean radius.
double GreatCircleMetres(double lat1, double lon1, double lat2, double lon2);
