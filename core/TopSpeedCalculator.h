#pragma once

#include <string>

#include "core/VehicleSpec.h"

struct TopSpeedResult {
    double circumferenceKm = 0.0; // km per wheel revolution
    std::string speedText;        // e.g. "197.8Km/h"
};

struct InchToMmResult {
    double widthMm = 0.0;
    std::string text; // six decimals, e.g. "177.800000"
};

// The text shown instead of a number when the speed is infinite or NaN (a zero primary or
// secondary ratio): a rider reads it as "no speed can be given".
inline constexpr const char* kUnknownSpeedText = "---";

// Derives the secondary ratio from the sprockets and the outer diameter from the tyre size
// when their inputs are present (otherwise the typed values stand), then computes the road
// speed at the rev limit in the highest gear that has a ratio. Rewrites m_secondaryRatio
// and m_outerDiameter; never fails.
TopSpeedResult CalculateTopSpeed(VehicleSpec& record);

// A tyre width given in inches, in millimetres.
InchToMmResult ConvertInchToMm(double widthInch);
