#include "analysis/ThrustChartWidget.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>

#include "analysis/ShiftChartPainter.h"
#include "core/GearAnalysis.h"
#include "core/NiceScale.h"

namespace {

constexpr int kSamples = 240;
constexpr double kMsPerKmh = 1.0 / 3.6;

// Past the top speed and the last shift, so both show with room around them.
double EndKmh(const ThrustSetup& setup) {
    double end = setup.result.topSpeed.kmh;
    for (const GearShiftPoint& shift : setup.result.shifts)
        end = std::max(end, shift.speedKmh);
    return end * 1.1;
}

double LargestThrust(const ThrustSetup& setup) {
    double largest = 0;
    for (const GearThrustPeak& peak : setup.result.peaks)
        largest = std::max(largest, peak.thrustN);
    return largest;
}

} // namespace

struct ThrustChartWidget::Frame {
    QRectF plot;
    NiceScale speed;  // in the shown unit
    NiceScale thrust; // in the shown force
    QPointF At(double shownSpeed, double shownForce) const {
        return {plot.left() + plot.width() * shownSpeed / speed.top,
                plot.bottom() - plot.height() * std::min(shownForce / thrust.top, 1.05)};
    }
};

ThrustChartWidget::ThrustChartWidget(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("ThrustChart"));
    setMinimumSize(420, 300);
    setMouseTracking(true);
    setBackgroundRole(QPalette::Base);
    setAutoFillBackground(true);
}

void ThrustChartWidget::Show(std::optional<ThrustSetup> current,
                             std::optional<ThrustSetup> reference, SpeedUnit unit,
                             ForceUnit metricForce) {
    m_current = std::move(current);
    m_reference = std::move(reference);
    m_unit = unit;
    m_force = ShownForceUnit(unit, metricForce);
    update();
}

double ThrustChartWidget::Shown(double newtons) const {
    return NewtonsToUnit(newtons, m_force);
}

std::vector<QString> ThrustChartWidget::PointerTexts(double kmh) const {
    std::vector<QString> texts;
    if (!m_current)
        return texts;
    const QString unit = QString::fromStdString(ForceUnitText(m_force));
    texts.push_back(QStringLiteral("%1 %2")
                        .arg(KmhToUnit(kmh, m_unit), 0, 'f', 0)
                        .arg(QString::fromStdString(SpeedUnitText(m_unit))));
    for (std::size_t i = 0; i < m_current->model.GearCount(); ++i) {
        const double force = Shown(m_current->model.ThrustN(i, kmh * kMsPerKmh));
        texts.push_back(QStringLiteral("%1: %2 %3")
                            .arg(QString::fromStdString(GearName(m_current->model.GearNumber(i))))
                            .arg(force, 0, 'f', ForceUnitDecimals(m_force))
                            .arg(unit));
    }
    return texts;
}

ThrustChartWidget::Frame ThrustChartWidget::FrameFor(QSize size) const {
    double endKmh = 0, thrust = 0;
    for (const auto* setup : {&m_current, &m_reference})
        if (*setup) {
            endKmh = std::max(endKmh, EndKmh(**setup));
            thrust = std::max(thrust, LargestThrust(**setup));
        }
    Frame frame;
    frame.speed = NiceScale::For(KmhToUnit(endKmh, m_unit));
    frame.thrust = NiceScale::For(Shown(thrust));
    frame.plot = QRectF(64, 16, std::max(10, size.width() - 80), std::max(10, size.height() - 56));
    return frame;
}

QImage ThrustChartWidget::Render(QSize size) const {
    QImage image(size, QImage::Format_ARGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    Paint(painter, size);
    return image;
}

void ThrustChartWidget::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    Paint(painter, size());
}

void ThrustChartWidget::Paint(QPainter& painter, QSize size) const {
    painter.setRenderHint(QPainter::Antialiasing);
    if (!m_current)
        return;
    const Frame frame = FrameFor(size);
    PaintAxes(painter, frame);
    painter.save();
    painter.setClipRect(frame.plot.adjusted(-4, -4, 4, 4));
    if (m_reference)
        PaintSetup(painter, frame, *m_reference, true);
    PaintSetup(painter, frame, *m_current, false);
    PaintMarks(painter, frame, *m_current);
    painter.restore();
    PaintPointer(painter, frame);
}

void ThrustChartWidget::PaintAxes(QPainter& painter, const Frame& frame) const {
    painter.setPen(QPen(QColor(220, 220, 220), 1));
    for (double tick : frame.speed.ticks)
        painter.drawLine(frame.At(tick, 0), frame.At(tick, frame.thrust.top));
    for (double tick : frame.thrust.ticks)
        painter.drawLine(frame.At(0, tick), frame.At(frame.speed.top, tick));
    painter.setPen(Qt::black);
    painter.drawRect(frame.plot);
    for (double tick : frame.speed.ticks)
        painter.drawText(QRectF(frame.At(tick, 0) + QPointF(-30, 4), QSizeF(60, 16)),
                         Qt::AlignCenter, QString::number(tick));
    for (double tick : frame.thrust.ticks)
        painter.drawText(QRectF(frame.At(0, tick) + QPointF(-62, -8), QSizeF(56, 16)),
                         Qt::AlignRight | Qt::AlignVCenter, QString::number(tick));
    const QString force = QString::fromStdString(ForceUnitText(m_force));
    painter.drawText(
        QRectF(frame.plot.left(), frame.plot.bottom() + 20, frame.plot.width(), 16), Qt::AlignRight,
        tr("速度 (%1) / 駆動力 (%2)").arg(QString::fromStdString(SpeedUnitText(m_unit)), force));
}

void ThrustChartWidget::PaintSetup(QPainter& painter, const Frame& frame, const ThrustSetup& setup,
                                   bool dashed) const {
    const Qt::PenStyle style = dashed ? Qt::DashLine : Qt::SolidLine;
    const double endKmh = UnitToKmh(frame.speed.top, m_unit);
    auto curve = [&](auto force) {
        QPainterPath path;
        bool drawing = false;
        for (int i = 0; i <= kSamples; ++i) {
            const double kmh = endKmh * i / kSamples;
            const double newtons = force(kmh * kMsPerKmh);
            const QPointF at = frame.At(KmhToUnit(kmh, m_unit), Shown(newtons));
            if (newtons <= 0)
                drawing = false;
            else if (drawing)
                path.lineTo(at);
            else
                path.moveTo(at), drawing = true;
        }
        painter.drawPath(path);
    };
    for (std::size_t i = 0; i < setup.model.GearCount(); ++i) {
        painter.setPen(QPen(ShiftChartPainter::GearColor(setup.model.GearNumber(i)), 2, style));
        curve([&](double ms) { return setup.model.ThrustN(i, ms); });
    }
    painter.setPen(QPen(Qt::darkGray, 2, style));
    curve([&](double ms) { return setup.model.ResistanceN(ms); });
    if (!dashed)
        PaintGearLabels(painter, frame, setup);
}

// Each gear's name above its largest thrust, in its colour.
void ThrustChartWidget::PaintGearLabels(QPainter& painter, const Frame& frame,
                                        const ThrustSetup& setup) const {
    for (const GearThrustPeak& peak : setup.result.peaks) {
        painter.setPen(ShiftChartPainter::GearColor(peak.gear));
        const QPointF at = frame.At(KmhToUnit(peak.speedKmh, m_unit), Shown(peak.thrustN));
        painter.drawText(at + QPointF(-12, -6), QString::fromStdString(GearName(peak.gear)));
    }
}

void ThrustChartWidget::PaintMarks(QPainter& painter, const Frame& frame,
                                   const ThrustSetup& setup) const {
    painter.setPen(QPen(Qt::black, 1.5));
    painter.setBrush(Qt::white);
    // The shifts are the gears' in order, each but the last.
    for (std::size_t i = 0; i < setup.result.shifts.size(); ++i) {
        const double kmh = setup.result.shifts[i].speedKmh;
        const double force = setup.model.ThrustN(i, kmh * kMsPerKmh);
        painter.drawEllipse(frame.At(KmhToUnit(kmh, m_unit), Shown(force)), 4, 4);
    }
    painter.setBrush(Qt::NoBrush);
    if (setup.result.topSpeed.gear == 0)
        return;
    const double top = KmhToUnit(setup.result.topSpeed.kmh, m_unit);
    painter.setPen(QPen(Qt::red, 1.5, Qt::DotLine));
    painter.drawLine(frame.At(top, 0), frame.At(top, frame.thrust.top));
    painter.drawText(frame.At(top, frame.thrust.top) + QPointF(-70, 14),
                     tr("最高速 %1").arg(top, 0, 'f', 1));
}

void ThrustChartWidget::PaintPointer(QPainter& painter, const Frame& frame) const {
    if (!m_pointerKmh)
        return;
    const double shown = KmhToUnit(*m_pointerKmh, m_unit);
    painter.setPen(QPen(Qt::gray, 1));
    painter.drawLine(frame.At(shown, 0), frame.At(shown, frame.thrust.top));
    const std::vector<QString> texts = PointerTexts(*m_pointerKmh);
    const QFontMetrics metrics = painter.fontMetrics();
    QRectF box(frame.At(shown, frame.thrust.top) + QPointF(8, 4),
               QSizeF(150, metrics.height() * texts.size() + 8));
    if (box.right() > frame.plot.right())
        box.moveRight(frame.At(shown, 0).x() - 8);
    painter.fillRect(box, QColor(255, 255, 255, 230));
    painter.setPen(Qt::black);
    painter.drawRect(box);
    for (std::size_t i = 0; i < texts.size(); ++i)
        painter.drawText(box.adjusted(6, 4 + metrics.height() * i, 0, 0), texts[i]);
}

void ThrustChartWidget::mouseMoveEvent(QMouseEvent* event) {
    if (!m_current)
        return;
    const Frame frame = FrameFor(size());
    const double x = event->position().x();
    if (x < frame.plot.left() || x > frame.plot.right())
        m_pointerKmh.reset();
    else
        m_pointerKmh =
            UnitToKmh((x - frame.plot.left()) / frame.plot.width() * frame.speed.top, m_unit);
    update();
}

void ThrustChartWidget::leaveEvent(QEvent*) {
    m_pointerKmh.reset();
    update();
}
