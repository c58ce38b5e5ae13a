#include "core/ForceUnit.h"

double NewtonsToUnit(double newtons, ForceUnit unit) {
    switch (unit) {
    case ForceUnit::KilogramForce:
        return newtons / kStandardGravity;
    case ForceUnit::PoundForce:
        return newtons / kNewtonsPerPoundForce;
    case ForceUnit::Newton:
        break;
    }
    return newtons;
}

std::string ForceUnitText(ForceUnit unit) {
    switch (unit) {
    case ForceUnit::KilogramForce:
        return "kgf";
    case ForceUnit::PoundForce:
        return "lbf";
    case ForceUnit::Newton:
        break;
    }
    return "N";
}

int ForceUnitDecimals(ForceUnit unit) {
    return unit == ForceUnit::KilogramForce ? 1 : 0;
}

ForceUnit ShownForceUnit(SpeedUnit speed, ForceUnit metric) {
    if (speed == SpeedUnit::Mph)
        return ForceUnit::PoundForce;
    return metric == ForceUnit::KilogramForce ? ForceUnit::KilogramForce : ForceUnit::Newton;
}

std::string MetricForceKey(ForceUnit metric) {
    return metric == ForceUnit::KilogramForce ? "kgf" : "n";
}

ForceUnit MetricForceFromKey(const std::string& key) {
    return key == "kgf" ? ForceUnit::KilogramForce : ForceUnit::Newton;
}
