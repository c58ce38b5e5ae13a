#include "core/TopSpeedCalculator.h"

#include <cmath>

#include "core/NumberFormat.h"
#include "core/RoadSpeed.h"
#include "core/Units.h"
#include "core/WheelCircumference.h"
#include "core/ZeroTest.h"

namespace {

constexpr double kPercent = 0.01;
constexpr double kSidewalls = 2;
constexpr const char* kUnit = "Km/h";

// The highest gear with a ratio, looking from 6th down; 0 when none has one.
double TopGear(const VehicleSpec& s) {
    for (double gear : {s.m_gear6, s.m_gear5, s.m_gear4, s.m_gear3, s.m_gear2, s.m_gear1}) {
        if (PassesZeroTest(gear)) {
            return gear;
        }
    }
    return 0.0;
}

std::string SpeedNumberText(double speed) {
    return std::isfinite(speed) ? FormatFixed(speed, 1) : kUnknownSpeedText;
}

} // namespace

TopSpeedResult CalculateTopSpeed(VehicleSpec& s) {
    // The zero tests look at each factor rather than the product, so tiny factors whose
    // product underflows to zero still count as present.
    if (PassesZeroTest(s.m_drivenTeeth) && PassesZeroTest(s.m_driveTeeth)) {
        s.m_secondaryRatio = s.m_drivenTeeth / s.m_driveTeeth;
    }
    if (PassesZeroTest(s.m_aspectRatio) && PassesZeroTest(s.m_rimDiameter) &&
        PassesZeroTest(s.m_tireWidth)) {
        s.m_outerDiameter = ((s.m_aspectRatio * kPercent) * s.m_tireWidth) * kSidewalls +
                            s.m_rimDiameter * kMmPerInch;
    }

    TopSpeedResult result;
    result.circumferenceKm = MainWindowCircumferenceKm(s.m_outerDiameter);

    const double gear = TopGear(s);
    if (!PassesZeroTest(gear)) {
        result.speedText = std::string("0") + kUnit;
        return result;
    }
    const double speed = RoadSpeed(s.m_primaryRatio, s.m_secondaryRatio, result.circumferenceKm)
                             .Kmh(s.m_revLimit, gear);
    result.speedText = SpeedNumberText(speed) + kUnit;
    return result;
}

InchToMmResult ConvertInchToMm(double widthInch) {
    InchToMmResult result;
    result.widthMm = widthInch * kMmPerInch;
    result.text = FormatFixed(result.widthMm, 6);
    return result;
}
