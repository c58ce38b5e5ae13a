#pragma once

#include <QColor>
#include <QCoreApplication>
#include <QLineF>
#include <QRect>
#include <QSize>
#include <QString>
#include <QVector>

#include <functional>
#include <vector>

#include "core/SpeedUnit.h"
#include "ride/RideAnalysis.h"

class QPainter;

// One pixel column of the trace: the lowest and highest speed of the samples drawn there and
// the gear of the last of them. A lap holds far more samples than the trace has pixels, so the
// trace draws columns, never samples; the extremes stay, so no corner's bottom is lost.
struct TraceColumn {
    double lowKmh = 0.0;
    double highKmh = 0.0;
    int gear = 0;
};

// The samples' speeds over distance (from the first sample's), `width` columns wide; a column
// no sample falls in copies the one before, so the line has no gaps.
std::vector<TraceColumn> TraceColumns(const std::vector<RideSample>& samples,
                                      const std::vector<SetupMoment>& moments, int width);

// A setup's simulated lap: its speed at every metre of the track, drawn over the logged one,
// stretched to the logged lap's length (the track measured along the GPS positions and the
// logged distance differ a little).
struct SimulatedTrace {
    QString label;
    QColor colour;
    std::vector<double> speedKmh;
};

// The lowest and highest of `speedKmh`, evenly spread over `width` columns.
std::vector<TraceColumn> EvenColumns(const std::vector<double>& speedKmh, int width);

// The speed trace of the ride over distance: the current setup's gear as coloured bands under
// the line, each corner and straight's end marked and numbered as the table numbers it. It
// draws on any painter (the tab's widget, the PNG export, the printed sheet) in the painter's
// font, one column a unit of the painter's width, so the page and the screen thin the same way.
class RideTracePainter {
    Q_DECLARE_TR_FUNCTIONS(RideTracePainter)

public:
    // `result` and `simulated` must outlive the painter.
    RideTracePainter(const RideResult* result, SpeedUnit unit, QSize size,
                     const std::vector<SimulatedTrace>* simulated = nullptr);

    void Paint(QPainter& painter) const;

private:
    static QVector<QLineF> TraceLines(const QRect& plot, const std::vector<TraceColumn>& columns,
                                      const std::function<double(double)>& y);
    void DrawBands(QPainter& painter, const QRect& plot, const std::vector<TraceColumn>& columns,
                   const std::function<double(double)>& y) const;
    void DrawLegend(QPainter& painter, const QRect& plot,
                    const std::vector<TraceColumn>& columns) const;
    void DrawEvents(QPainter& painter, const QRect& plot, double topKmh) const;
    void DrawSimulated(QPainter& painter, const QRect& plot,
                       const std::function<double(double)>& y) const;

    const RideResult* m_result = nullptr;
    SpeedUnit m_unit = SpeedUnit::Kmh;
    QSize m_size;
    const std::vector<SimulatedTrace>* m_simulated = nullptr;
};
