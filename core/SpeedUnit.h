#pragma once

#include <string>

// The unit a rider reads road speeds in. Every calculation runs in km/h; a speed is turned
// into the chosen unit only for its text, and a typed speed back into km/h before it is used.
enum class SpeedUnit { Kmh, Mph };

// A speed in km/h, in `unit`: km/h as it is, mph as km/h / 1.609344.
double KmhToUnit(double kmh, SpeedUnit unit);

// A speed typed in `unit`, in km/h.
double UnitToKmh(double value, SpeedUnit unit);

// "km/h" or "mph".
std::string SpeedUnitText(SpeedUnit unit);

// The settings file's word for a unit ("kmh", "mph") and back; anything else reads as km/h.
std::string SpeedUnitKey(SpeedUnit unit);
SpeedUnit SpeedUnitFromKey(const std::string& key);
