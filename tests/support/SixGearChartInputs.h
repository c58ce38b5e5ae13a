#pragma once

#include "chart/ChartGeometry.h"
#include "support/ExampleVehicles.h"

// The chart's inputs for the six-gear example (SetSixGears): its lines end on row 140.
inline ChartInputs SixGearChartInputs() {
    VehicleSpec s;
    SetSixGears(s);
    return ChartInputsOf(s, kSixGearCircumferenceKm);
}
