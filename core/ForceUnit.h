#pragma once

#include <string>

#include "core/SpeedUnit.h"
#include "core/Units.h"

// The unit a rider reads wheel thrust in. The model works in newtons; a force is turned into
// the chosen unit only for its text. Pound-force goes with mph; with km/h the rider chooses
// between newtons and kilogram-force.
enum class ForceUnit { Newton, KilogramForce, PoundForce };

// A force in N, in `unit`.
double NewtonsToUnit(double newtons, ForceUnit unit);

// "N", "kgf" or "lbf".
std::string ForceUnitText(ForceUnit unit);

// The decimals a thrust is shown with: 1 for kgf, whose unit is ten times the newton, so that
// its texts are as fine as the newton's; 0 for N and lbf.
int ForceUnitDecimals(ForceUnit unit);

// The unit thrust is shown in: lbf when speeds are in mph, otherwise `metric` (N or kgf; a
// `metric` of lbf reads as N).
ForceUnit ShownForceUnit(SpeedUnit speed, ForceUnit metric);

// The settings file's word for a metric choice ("n", "kgf") and back; anything else reads as N.
std::string MetricForceKey(ForceUnit metric);
ForceUnit MetricForceFromKey(const std::string& key);
