#include "core/SpeedoCalibration.h"

#include <cmath>

namespace {

bool PositiveFinite(double v) {
    return v > 0 && std::isfinite(v);
}

} // namespace

std::optional<SpeedoCalibration> SpeedoCalibration::Fit(std::span<const Point> points) {
    double dashTimesGps = 0;
    double gpsSquared = 0;
    for (const Point& p : points) {
        if (!PositiveFinite(p.dash) || !PositiveFinite(p.gps))
            return std::nullopt;
        dashTimesGps += p.dash * p.gps;
        gpsSquared += p.gps * p.gps;
    }
    const double m = dashTimesGps / gpsSquared;
    if (points.empty() || !PositiveFinite(m))
        return std::nullopt;
    return SpeedoCalibration(m);
}
