#pragma once

#include <vector>

#include "core/GearAnalysis.h"

// The lines of a shift chart in road speed (km/h) and engine speed (rpm): each listed gear
// from the speed at which it is entered, shifting up at the rev limit (1st from standstill),
// up to the rev limit. The drop at a shift is the vertical from one gear's end to the next
// gear's start. A gear whose points are not all finite is left out.
struct ShiftChartLine {
    int gear = 0;
    double fromKmh = 0.0;
    double fromRpm = 0.0;
    double toKmh = 0.0;
    double toRpm = 0.0;
};

std::vector<ShiftChartLine> ShiftChartLines(const GearAnalysis& analysis);

// The largest speed and rpm the lines reach (0 when there are none), for the axes.
struct ShiftChartExtent {
    double kmh = 0.0;
    double rpm = 0.0;
};
ShiftChartExtent ExtentOf(const std::vector<ShiftChartLine>& lines);
