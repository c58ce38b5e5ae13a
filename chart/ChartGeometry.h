#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/VehicleSpec.h"

// The speed chart as plain primitives: engine speed (rpm, downward y) against road speed
// (km/h, rightward x), one straight line per gear over a horizontal grid.
//
// Plot coordinates: the 480 × 340 chart area, x to the right and y downward; the origin
// (0 km/h, 0 rpm) is the plot point (0, 340), one row below the lowest row. 50 rpm per
// pixel vertically, 1.5 pixels per km/h horizontally.
// Client coordinates: the form's client area, where plot (0, 0) lies at (385, 15). The
// axis labels sit outside the plot and are given in client coordinates.

inline constexpr int kPlotWidth = 480;
inline constexpr int kPlotHeight = 340;
inline constexpr int kPlotClientLeft = 385;
inline constexpr int kPlotClientTop = 15;

struct ChartPoint {
    int32_t x = 0;
    int32_t y = 0;
    bool operator==(const ChartPoint&) const = default;
};

enum class ChartLineRole { Grid, Data };

// Drawn from `from` toward `to`: the start pixel is painted, the end pixel left out.
struct ChartLine {
    ChartPoint from;
    ChartPoint to;
    ChartLineRole role = ChartLineRole::Grid;
    bool operator==(const ChartLine&) const = default;
};

struct ChartLabel {
    std::string text;   // ASCII digits
    ChartPoint topLeft; // client coordinates
    bool operator==(const ChartLabel&) const = default;
};

// What the gear lines are drawn from: the view's record after its last calculation.
struct ChartInputs {
    double gears[6] = {}; // 1st to 6th; 0 or NaN means the gear is absent
    double primaryRatio = 0.0;
    double secondaryRatio = 0.0;
    double revLimit = 0.0;
    double circumferenceKm = 0.0;
};

// The chart's inputs from a record after its calculation.
ChartInputs ChartInputsOf(const VehicleSpec& record, double circumferenceKm);

// Truncates toward zero into a 64-bit integer, where NaN, infinities and values beyond its
// range all become INT64_MIN, and keeps the low 32 bits. A coordinate that is not finite
// therefore comes out as 0.
int32_t ToPixel(double value);

// The 16 grid lines from 1000 rpm up to 16000 rpm, then one line for each gear that has a
// ratio, 1st to 6th.
std::vector<ChartLine> BuildChartLines(const ChartInputs& inputs);

// The 34 axis labels: "0" at the origin, 17 engine-speed labels, 16 road-speed labels.
std::vector<ChartLabel> BuildChartLabels();
