#pragma once

#include <QCoreApplication>
#include <QRectF>
#include <QSize>
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

#include "core/ForceUnit.h"
#include "core/NiceScale.h"
#include "core/PerformanceModel.h"
#include "core/SpeedUnit.h"

class QFontMetricsF;
class QPainter;

// One setup as the thrust chart draws it: its model and what the model made of it.
struct ThrustSetup {
    PerformanceModel model;
    PerformanceResult result;
};

// Wheel thrust against road speed: one curve per gear in the shift chart's colours, the
// resistance, the shift points, and the top speed where thrust meets resistance; a reference
// setup is drawn dashed. Both axes carry their title and unit, a legend under the chart says
// what the grey, dotted and dashed lines are, and the texts in the plot (the gears' names, the
// top speed) are placed clear of the lines they name. Thrust is in the unit given (N, kgf, or lbf
// with mph). It draws on any painter (the window's widget, an image, the printed sheet) in the
// painter's font, so the chart is drawn by this code alone wherever it appears.
class ThrustChartPainter {
    Q_DECLARE_TR_FUNCTIONS(ThrustChartPainter)

public:
    ThrustChartPainter(const ThrustSetup& current, const ThrustSetup* reference, SpeedUnit unit,
                       ForceUnit force, QSize size);
    // Several compared setups: one is dashed in the gears' colours, several each in a colour
    // of their own (ShiftChartPainter::SetupColor).
    ThrustChartPainter(const ThrustSetup& current, std::vector<const ThrustSetup*> others,
                       SpeedUnit unit, ForceUnit force, QSize size);

    void Paint(QPainter& painter) const;
    // A line at road speed `kmh` with every gear's thrust there in a box beside it.
    void PaintPointer(QPainter& painter, double kmh) const;

    // The titles of the axes, each with its unit: road speed along the bottom, thrust up the side.
    QString SpeedAxisTitle() const;
    QString ThrustAxisTitle() const;
    // What the legend explains, in order: the resistance, the top speed's line and, beside
    // compared setups, their dashed curves.
    QStringList LegendTexts() const;
    // Where road speed `kmh` and a thrust of `newtons` are drawn.
    QPointF PointAt(double kmh, double newtons) const;
    const QRectF& Plot() const { return m_plot; }
    // Where the top speed's label goes for text measured by `metrics`: beside its line, never
    // across it; nothing without a top speed.
    std::optional<QRectF> TopSpeedLabelRect(const QFontMetricsF& metrics) const;
    // Where each gear's name goes (gear number, rectangle): near its largest thrust, clear of
    // every gear's curve and of each other where the plot has room for it.
    std::vector<std::pair<int, QRectF>> GearLabelRects(const QFontMetricsF& metrics) const;

    // The road speed in km/h at column `x`, or nothing outside the plot.
    std::optional<double> KmhAt(double x) const;
    // The pointer's texts at road speed `kmh`: the speed, then one line per gear of the
    // current setup.
    std::vector<QString> PointerTexts(double kmh) const;

private:
    QPointF At(double shownSpeed, double shownForce) const;
    double Shown(double newtons) const;
    QString ForceText() const;
    void PaintAxes(QPainter& painter) const;
    void PaintSetup(QPainter& painter, const ThrustSetup& setup, std::size_t index) const;
    void PaintGearLabels(QPainter& painter, const ThrustSetup& setup) const;
    void PaintMarks(QPainter& painter, const ThrustSetup& setup) const;
    void PaintLegend(QPainter& painter) const;
    bool CrossesCurve(const QRectF& rect) const;
    std::vector<QPointF> CurvePoints() const;

    const ThrustSetup& m_current;
    std::vector<const ThrustSetup*> m_others;
    SpeedUnit m_unit;
    ForceUnit m_force;
    QRectF m_plot;
    NiceScale m_speed;                  // in the shown unit
    NiceScale m_thrust;                 // in the shown force
    std::vector<QPointF> m_curvePoints; // every gear's curve, finely sampled, for placing texts
};
