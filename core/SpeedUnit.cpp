#include "core/SpeedUnit.h"

#include "core/Units.h"

double KmhToUnit(double kmh, SpeedUnit unit) {
    return unit == SpeedUnit::Mph ? kmh / kKmPerMile : kmh;
}

double UnitToKmh(double value, SpeedUnit unit) {
    return unit == SpeedUnit::Mph ? value * kKmPerMile : value;
}

std::string SpeedUnitText(SpeedUnit unit) {
    return unit == SpeedUnit::Mph ? "mph" : "km/h";
}

std::string SpeedUnitKey(SpeedUnit unit) {
    return unit == SpeedUnit::Mph ? "mph" : "kmh";
}

SpeedUnit SpeedUnitFromKey(const std::string& key) {
    return key == "mph" ? SpeedUnit::Mph : SpeedUnit::Kmh;
}
