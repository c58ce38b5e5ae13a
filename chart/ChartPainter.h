#pragma once

#include <QImage>
#include <QPoint>

#include "chart/ChartColors.h"
#include "chart/ChartGeometry.h"

// The chart composed off screen: a 480 × 340 image filled with the background, the grid lines
// and then the gear lines drawn over it in list order, each without its end pixel and
// clipped to the image. Copied to the window in one piece, so it never shows half drawn.
QImage ComposeChart(const std::vector<ChartLine>& lines, const ChartColors& colors);

// The crosshair colour: the background's inverse, as an integer subtraction on the COLORREF.
COLORREF CrosshairColor(COLORREF back);

// True when a client point lies on the chart's pixels, all four bounds inclusive.
bool IsOverChart(QPoint client);

// Draws the crosshair for a pointer over the chart onto a client-area image: the vertical line
// from the chart's bottom row up toward its top, the horizontal one across its full width.
void DrawCrosshair(QImage& client, QPoint pointer, COLORREF back);

// Draws a line on a client-area image as every line of the window is drawn (LineRaster.h):
// start pixel painted, end pixel left out, clipped to the image.
void DrawClientLine(QImage& image, QPoint from, QPoint to, COLORREF color);
