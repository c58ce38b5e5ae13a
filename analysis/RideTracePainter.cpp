#include "analysis/RideTracePainter.h"

#include <QImage>
#include <QPaintEngine>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

#include "analysis/ShiftChartPainter.h"
#include "core/GearAnalysis.h"

namespace {

constexpr int kLeft = 48;
constexpr int kRight = 12;
constexpr int kTop = 24;
constexpr int kBottom = 28;

double Length(const std::vector<RideSample>& samples) {
    return samples.size() < 2 ? 0.0 : samples.back().distanceM - samples.front().distanceM;
}

// A round step for the grid: 1, 2 or 5 times a power of ten, about `span / lines` wide.
double GridStep(double span, int lines) {
    const double rough = std::max(span / lines, 1e-9);
    const double power = std::pow(10.0, std::floor(std::log10(rough)));
    for (const double m : {1.0, 2.0, 5.0}) {
        if (m * power >= rough)
            return m * power;
    }
    return 10.0 * power;
}

} // namespace

std::vector<TraceColumn> TraceColumns(const std::vector<RideSample>& samples,
                                      const std::vector<SetupMoment>& moments, int width) {
    std::vector<TraceColumn> columns;
    const double length = Length(samples);
    if (width <= 0 || samples.empty())
        return columns;
    columns.resize(static_cast<std::size_t>(width));
    std::vector<bool> filled(columns.size(), false);
    const double start = samples.front().distanceM;
    for (std::size_t i = 0; i < samples.size(); ++i) {
        const double share = length > 0 ? (samples[i].distanceM - start) / length : 0.0;
        const auto x = static_cast<std::size_t>(std::clamp(share * width, 0.0, double(width - 1)));
        TraceColumn& column = columns[x];
        const double speed = samples[i].speedKmh;
        column.lowKmh = filled[x] ? std::min(column.lowKmh, speed) : speed;
        column.highKmh = filled[x] ? std::max(column.highKmh, speed) : speed;
        column.gear = i < moments.size() ? moments[i].gear : 0;
        filled[x] = true;
    }
    for (std::size_t x = 1; x < columns.size(); ++x) {
        if (!filled[x])
            columns[x] = columns[x - 1];
    }
    return columns;
}

std::vector<TraceColumn> EvenColumns(const std::vector<double>& speedKmh, int width) {
    std::vector<TraceColumn> columns;
    if (width <= 0 || speedKmh.empty())
        return columns;
    columns.resize(static_cast<std::size_t>(width));
    std::vector<bool> filled(columns.size(), false);
    const double last = double(std::max<std::size_t>(speedKmh.size() - 1, 1));
    for (std::size_t i = 0; i < speedKmh.size(); ++i) {
        const auto x =
            static_cast<std::size_t>(std::clamp(double(i) / last * width, 0.0, double(width - 1)));
        TraceColumn& column = columns[x];
        column.lowKmh = filled[x] ? std::min(column.lowKmh, speedKmh[i]) : speedKmh[i];
        column.highKmh = filled[x] ? std::max(column.highKmh, speedKmh[i]) : speedKmh[i];
        filled[x] = true;
    }
    for (std::size_t x = 1; x < columns.size(); ++x) {
        if (!filled[x])
            columns[x] = columns[x - 1];
    }
    return columns;
}

RideTracePainter::RideTracePainter(const RideResult* result, SpeedUnit unit, QSize size,
                                   const std::vector<SimulatedTrace>* simulated)
    : m_result(result), m_unit(unit), m_size(size), m_simulated(simulated) {}

void RideTracePainter::Paint(QPainter& painter) const {
    const QSize size = m_size;
    const QRect plot(kLeft, kTop, size.width() - kLeft - kRight, size.height() - kTop - kBottom);
    if (!m_result || m_result->samples.size() < 2 || plot.width() < 10 || plot.height() < 10) {
        painter.drawText(QRect(QPoint(0, 0), size), Qt::AlignCenter, tr("走行ログがありません"));
        return;
    }
    const auto& samples = m_result->samples;
    double top = 0.0;
    for (const RideSample& s : samples)
        top = std::max(top, s.speedKmh);
    if (m_simulated) {
        for (const SimulatedTrace& trace : *m_simulated) {
            for (const double v : trace.speedKmh)
                top = std::max(top, v);
        }
    }
    const double topUnit = std::max(10.0, KmhToUnit(top, m_unit) * 1.1);
    const double topKmh = top > 0 ? top * 1.1 : 10.0;
    const auto y = [&](double kmh) { return plot.bottom() - kmh / topKmh * plot.height(); };
    // Grid and scales.
    painter.setPen(QColor(220, 220, 220));
    const double speedStep = GridStep(topUnit, 5);
    for (double v = 0; v <= topUnit; v += speedStep) {
        const double py = plot.bottom() - v / topUnit * plot.height();
        painter.setPen(QColor(220, 220, 220));
        painter.drawLine(QPointF(plot.left(), py), QPointF(plot.right(), py));
        painter.setPen(Qt::black);
        painter.drawText(QRectF(0, py - 8, kLeft - 4, 16), Qt::AlignRight | Qt::AlignVCenter,
                         QString::number(v));
    }
    const double length = Length(samples);
    const double distanceStep = GridStep(length, 8);
    for (double d = 0; d <= length; d += distanceStep) {
        const double px = plot.left() + d / length * plot.width();
        painter.setPen(QColor(220, 220, 220));
        painter.drawLine(QPointF(px, plot.top()), QPointF(px, plot.bottom()));
        painter.setPen(Qt::black);
        painter.drawText(QRectF(px - 40, plot.bottom() + 2, 80, 14), Qt::AlignCenter,
                         QString::number(d));
    }
    painter.drawText(QRect(plot.left(), plot.bottom() + 14, plot.width(), 14), Qt::AlignRight,
                     tr("距離 (m)"));
    painter.drawText(QRect(2, 0, kLeft + 100, kTop), Qt::AlignLeft | Qt::AlignTop,
                     QString::fromStdString(SpeedUnitText(m_unit)));
    // The gear bands, then the line, one pixel column at a time.
    const std::vector<TraceColumn> columns = TraceColumns(
        samples, m_result->moments.empty() ? std::vector<SetupMoment>{} : m_result->moments.front(),
        plot.width());
    DrawBands(painter, plot, columns, y);
    painter.setPen(QPen(Qt::black, 1.5));
    // One call for every column's line: a call a column costs more than the lines.
    painter.drawLines(TraceLines(plot, columns, y));
    DrawSimulated(painter, plot, y);
    painter.setPen(Qt::gray);
    painter.drawRect(plot);
    DrawLegend(painter, plot, columns);
    DrawEvents(painter, plot, topKmh);
}

// Each column's lowest to highest speed, and a line from the middle of the one before.
QVector<QLineF> RideTracePainter::TraceLines(const QRect& plot,
                                             const std::vector<TraceColumn>& columns,
                                             const std::function<double(double)>& y) {
    QVector<QLineF> lines;
    lines.reserve(qsizetype(2 * columns.size()));
    for (std::size_t x = 0; x < columns.size(); ++x) {
        const double px = plot.left() + double(x);
        const TraceColumn& c = columns[x];
        lines << QLineF(px, y(c.lowKmh), px, y(c.highKmh));
        if (x > 0) {
            const TraceColumn& b = columns[x - 1];
            lines << QLineF(px - 1, y((b.lowKmh + b.highKmh) / 2), px,
                            y((c.lowKmh + c.highKmh) / 2));
        }
    }
    return lines;
}

// The gear under the line. On a raster (the screen, a PNG) a column is a whole pixel: the bands
// are set pixel by pixel in an image drawn once, as the painter would spend a frame's time on a
// tall fill a column. On paper each run of columns in one gear is one shape, which shows no seams
// where a column is no whole device pixel.
void RideTracePainter::DrawBands(QPainter& painter, const QRect& plot,
                                 const std::vector<TraceColumn>& columns,
                                 const std::function<double(double)>& y) const {
    const double bottom = plot.bottom();
    if (painter.paintEngine() && painter.paintEngine()->type() == QPaintEngine::Raster) {
        QImage layer(int(columns.size()), plot.height(), QImage::Format_ARGB32_Premultiplied);
        layer.fill(Qt::transparent);
        for (std::size_t x = 0; x < columns.size(); ++x) {
            if (columns[x].gear <= 0)
                continue;
            QColor color = ShiftChartPainter::GearColor(columns[x].gear);
            color.setAlpha(70);
            const QRgb pixel = qPremultiply(color.rgba());
            const int top =
                std::clamp(int(std::lround(y(columns[x].lowKmh))) - plot.top(), 0, plot.height());
            for (int row = top; row < plot.height(); ++row)
                reinterpret_cast<QRgb*>(layer.scanLine(row))[x] = pixel;
        }
        painter.drawImage(plot.left(), plot.top(), layer);
        return;
    }
    std::size_t start = 0;
    while (start < columns.size()) {
        std::size_t end = start;
        while (end < columns.size() && columns[end].gear == columns[start].gear)
            ++end;
        if (columns[start].gear > 0) {
            QPainterPath band(QPointF(plot.left() + double(start), bottom));
            for (std::size_t x = start; x < end; ++x) {
                band.lineTo(plot.left() + double(x), y(columns[x].lowKmh));
                band.lineTo(plot.left() + double(x) + 1.0, y(columns[x].lowKmh));
            }
            band.lineTo(plot.left() + double(end), bottom);
            band.closeSubpath();
            QColor color = ShiftChartPainter::GearColor(columns[start].gear);
            color.setAlpha(70);
            painter.fillPath(band, color);
        }
        start = end;
    }
}

// The gears the bands show, each with its colour, above the plot on the right.
void RideTracePainter::DrawLegend(QPainter& painter, const QRect& plot,
                                  const std::vector<TraceColumn>& columns) const {
    int highest = 0;
    for (const TraceColumn& c : columns)
        highest = std::max(highest, c.gear);
    int x = plot.right() - 4;
    for (int gear = highest; gear >= 1; --gear) {
        const QString name = QString::fromStdString(GearName(gear));
        const int width = painter.fontMetrics().horizontalAdvance(name) + 18;
        x -= width;
        QColor band = ShiftChartPainter::GearColor(gear);
        band.setAlpha(110);
        painter.fillRect(QRect(x, plot.top() - 18, 12, 12), band);
        painter.setPen(Qt::black);
        painter.drawText(QRect(x + 14, plot.top() - 20, width - 14, 16),
                         Qt::AlignLeft | Qt::AlignVCenter, name);
    }
}

// Each event as a dot numbered as the table numbers it: corners below the line in blue,
// straights' ends above it in red.
void RideTracePainter::DrawEvents(QPainter& painter, const QRect& plot, double topKmh) const {
    const double length = Length(m_result->samples);
    for (std::size_t e = 0; e < m_result->events.size(); ++e) {
        const RideEventRow& event = m_result->events[e];
        const bool corner = event.kind == RideEventKind::Corner;
        const QPointF at(plot.left() + event.distanceM / length * plot.width(),
                         plot.bottom() - event.speedKmh / topKmh * plot.height());
        const QColor color = corner ? QColor(0, 90, 200) : QColor(200, 30, 30);
        painter.setPen(color);
        painter.setBrush(color);
        painter.drawEllipse(at, 3.5, 3.5);
        const QRectF label(at.x() - 15, corner ? at.y() + 4 : at.y() - 18, 30, 14);
        painter.drawText(label, Qt::AlignCenter, QString::number(e + 1));
    }
    painter.setBrush(Qt::NoBrush);
}

// Each setup's simulated lap as a thin line in the setup's colour over the logged one, and
// their names above the plot on the left, the logged line first.
void RideTracePainter::DrawSimulated(QPainter& painter, const QRect& plot,
                                     const std::function<double(double)>& y) const {
    if (!m_simulated || m_simulated->empty())
        return;
    int legendX = plot.left() + 40;
    const auto legend = [&](const QString& name, const QPen& pen) {
        painter.setPen(pen);
        painter.drawLine(legendX, plot.top() - 12, legendX + 16, plot.top() - 12);
        painter.setPen(Qt::black);
        const int width = painter.fontMetrics().horizontalAdvance(name);
        painter.drawText(QRect(legendX + 20, plot.top() - 20, width + 2, 16),
                         Qt::AlignLeft | Qt::AlignVCenter, name);
        legendX += width + 32;
    };
    legend(tr("記録"), QPen(Qt::black, 1.5));
    for (const SimulatedTrace& trace : *m_simulated) {
        const QPen pen(trace.colour, 1.2);
        painter.setPen(pen);
        painter.drawLines(TraceLines(plot, EvenColumns(trace.speedKmh, plot.width()), y));
        legend(trace.label, pen);
    }
}
