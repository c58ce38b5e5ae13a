#pragma once

#include <numbers>

// The conversion factors between units, each defined once. Every one of them is exact by
// definition (the inch, the mile, standard gravity, the pound) or follows from those by
// arithmetic that is exact in double, so a figure worked out through them is the same figure
// wherever it is worked out.

inline constexpr double kMmPerInch = 25.4;
inline constexpr double kMmPerKm = 1e6;
inline constexpr double kMetresPerKm = 1000;
inline constexpr double kKmPerMile = 1.609344;

inline constexpr double kSecondsPerMinute = 60;
inline constexpr double kMinutesPerHour = 60;
inline constexpr double kSecondsPerHour = 3600;
inline constexpr double kKmhPerMs = 3.6; // one metre per second in km/h

// 60 mph in m/s: 26.8224 exactly, the speed a 0-60 mph time is taken to.
inline constexpr double k60MphInMs = 60 * kKmPerMile * kMetresPerKm / kSecondsPerHour;
static_assert(k60MphInMs == 26.8224);

inline constexpr double kRadiansPerTurn = 2 * std::numbers::pi;
// An engine speed in rpm times this is its angular speed in rad/s.
inline constexpr double kRadPerSecondPerRpm = kRadiansPerTurn / kSecondsPerMinute;

inline constexpr double kStandardGravity = 9.80665; // m/s², and the newtons in a kilogram-force
inline constexpr double kKgPerPound = 0.45359237;
inline constexpr double kNewtonsPerPoundForce = kKgPerPound * kStandardGravity;
static_assert(kNewtonsPerPoundForce == 4.4482216152605);

inline constexpr double kMetresPerFoot = 0.3048;
// One pound-force foot (lb·ft) and one kilogram-force metre (kgf·m) in N·m.
inline constexpr double kNmPerPoundFoot = kNewtonsPerPoundForce * kMetresPerFoot;
inline constexpr double kNmPerKilogramMetre = kStandardGravity;
