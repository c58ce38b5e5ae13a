#pragma once

#include <QColor>
#include <QImage>
#include <QString>
#include <QWidget>

#include <vector>

#include "core/SpeedUnit.h"
#include "ride/RideAnalysis.h"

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

// A setup's simulated lap: its speed at every metre of the track, drawn over the logged one.
struct SimulatedTrace {
    QString label;
    QColor colour;
    std::vector<double> speedKmh;
};

// The lowest and highest of `speedKmh`, evenly spread over `width` columns.
std::vector<TraceColumn> EvenColumns(const std::vector<double>& speedKmh, int width);

// The speed trace of the ride over distance: the current setup's gear as coloured bands under
// the line, each corner and straight's end marked and numbered as the table numbers it.
class RideTraceWidget : public QWidget {
    Q_OBJECT

public:
    explicit RideTraceWidget(QWidget* parent = nullptr);

    void Show(const RideResult* result, SpeedUnit unit);
    // The setups' simulated laps over the logged one; each stretched to the logged lap's length
    // (the track measured along the GPS positions and the logged distance differ a little).
    void ShowSimulated(std::vector<SimulatedTrace> traces);
    // The trace drawn at `size`, for the PNG export.
    QImage Render(QSize size) const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void Draw(QPainter& painter, QSize size) const;
    void DrawLegend(QPainter& painter, const QRect& plot,
                    const std::vector<TraceColumn>& columns) const;
    void DrawEvents(QPainter& painter, const QRect& plot, double topKmh) const;
    void DrawSimulated(QPainter& painter, const QRect& plot, double topKmh) const;

    const RideResult* m_result = nullptr;
    SpeedUnit m_unit = SpeedUnit::Kmh;
    std::vector<SimulatedTrace> m_simulated;
};
