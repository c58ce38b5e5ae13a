#pragma once

#include <QRect>
#include <QSize>

class DialogUnits;
class QFontMetrics;

// Where the speed chart sits on the main form: fixed client pixels, whatever the dialog
// font makes of the template, so the form must be large enough to show it.

// The plot, client columns 385 to 864 and rows 15 to 354.
QRect ChartPlotRect();

// The plot and its axis labels written with `labelMetrics`.
QRect ChartExtent(const QFontMetrics& labelMetrics);

// The template's size in pixels, enlarged where needed to show the chart extent with the
// template's own 5-unit margin beyond it.
QSize MainFormSize(const DialogUnits& units, const QFontMetrics& labelMetrics);
