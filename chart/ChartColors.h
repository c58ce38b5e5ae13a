#pragma once

#include "framework/ColorRef.h"

class CProfile;

// The three colours of the chart, as the view keeps them and the settings file stores them
// (section "Vexmor", signed decimals).
struct ChartColors {
    COLORREF back = 0;        // black background; the crosshair is its inverse
    COLORREF line = 16711680; // blue grid
    COLORREF data = 65535;    // yellow gear lines
};

// Missing keys, sections or files give the defaults above.
ChartColors ReadChartColors(const CProfile& profile);

// Writes BackColor, LineColor and DataColor, in that order. A failed write is not reported:
// the colours of this run are then lost.
void WriteChartColors(CProfile& profile, const ChartColors& colors);
