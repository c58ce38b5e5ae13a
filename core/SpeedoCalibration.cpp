#include "core/SpeedoCalibration.h"

#include <cmath>

#include "core/InputRanges.h"
#include "core/TextTranslation.h"

namespace {

bool PositiveFinite(double v) {
    return v > 0 && std::isfinite(v);
}

} // namespace

std::optional<std::string> SpeedoCalibration::Check(std::span<const Point> points) {
    const InputRange& range = InputRanges::kCalibrationSpeed;
    for (const Point& p : points) {
        if (!range.Holds(p.dash))
            return OutOfRangeText(Translate("SpeedoCalibration", "メーター表示"), p.dash, range);
        if (!range.Holds(p.gps))
            return OutOfRangeText(Translate("SpeedoCalibration", "GPS 速度"), p.gps, range);
    }
    return std::nullopt;
}

std::optional<SpeedoCalibration> SpeedoCalibration::Fit(std::span<const Point> points) {
    double dashTimesGps = 0;
    double gpsSquared = 0;
    if (Check(points))
        return std::nullopt;
    for (const Point& p : points) {
        dashTimesGps += p.dash * p.gps;
        gpsSquared += p.gps * p.gps;
    }
    const double m = dashTimesGps / gpsSquared;
    if (points.empty() || !PositiveFinite(m))
        return std::nullopt;
    return SpeedoCalibration(m);
}

std::optional<double>
SpeedoCalibration::ImpliedRearCircumference(SpeedSensor sensor, double assumedCircumference) const {
    if (sensor == SpeedSensor::FrontWheel)
        return std::nullopt;
    return ImpliedCircumference(assumedCircumference);
}
