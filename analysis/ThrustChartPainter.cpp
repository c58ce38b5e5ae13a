#include "analysis/ThrustChartPainter.h"

#include <QFontMetrics>
#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>

#include "analysis/ShiftChartPainter.h"
#include "core/GearAnalysis.h"
#include "core/Units.h"

namespace {

constexpr int kSamples = 240;
constexpr double kThrustHeadroom = 1.08;
constexpr double kMsPerKmh = 1.0 / kKmhPerMs;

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

ThrustChartPainter::ThrustChartPainter(const ThrustSetup& current, const ThrustSetup* reference,
                                       SpeedUnit unit, ForceUnit force, QSize size)
    : ThrustChartPainter(current,
                         reference != nullptr ? std::vector<const ThrustSetup*>{reference}
                                              : std::vector<const ThrustSetup*>{},
                         unit, force, size) {}

ThrustChartPainter::ThrustChartPainter(const ThrustSetup& current,
                                       std::vector<const ThrustSetup*> others, SpeedUnit unit,
                                       ForceUnit force, QSize size)
    : m_current(current), m_others(std::move(others)), m_unit(unit), m_force(force) {
    double endKmh = EndKmh(current);
    double thrust = LargestThrust(current);
    for (const ThrustSetup* other : m_others) {
        endKmh = std::max(endKmh, EndKmh(*other));
        thrust = std::max(thrust, LargestThrust(*other));
    }
    m_speed = NiceScale::For(KmhToUnit(endKmh, m_unit));
    // Headroom above the largest thrust, so that the name drawn above a peak at the top of the
    // scale stays inside the chart.
    m_thrust = NiceScale::For(Shown(thrust) * kThrustHeadroom);
    // Room on the left for the thrust's ticks and its title, below for the speed's ticks, its
    // title and the legend.
    m_plot = QRectF(84, 16, std::max(10, size.width() - 100), std::max(10, size.height() - 80));
    m_curvePoints = CurvePoints();
}

QString ThrustChartPainter::SpeedAxisTitle() const {
    return tr("車速 (%1)").arg(QString::fromStdString(SpeedUnitText(m_unit)));
}

QString ThrustChartPainter::ThrustAxisTitle() const {
    return tr("駆動力 (%1)").arg(ForceText());
}

QStringList ThrustChartPainter::LegendTexts() const {
    QStringList texts{tr("走行抵抗 (空気と転がり)"), tr("最高速")};
    if (!m_others.empty())
        texts << tr("比較する設定 (破線)");
    return texts;
}

QPointF ThrustChartPainter::PointAt(double kmh, double newtons) const {
    return At(KmhToUnit(kmh, m_unit), Shown(newtons));
}

// Four samples to a drawn segment, so that a text the drawn line crosses covers one of them.
std::vector<QPointF> ThrustChartPainter::CurvePoints() const {
    constexpr int kFine = kSamples * 4;
    const double endKmh = UnitToKmh(m_speed.top, m_unit);
    std::vector<QPointF> points;
    std::vector<const ThrustSetup*> setups{&m_current};
    setups.insert(setups.end(), m_others.begin(), m_others.end());
    for (const ThrustSetup* setup : setups) {
        for (std::size_t gear = 0; gear < setup->model.GearCount(); ++gear) {
            for (int i = 0; i <= kFine; ++i) {
                const double kmh = endKmh * i / kFine;
                const double newtons = setup->model.ThrustN(gear, kmh * kMsPerKmh);
                if (newtons > 0)
                    points.push_back(PointAt(kmh, newtons));
            }
        }
    }
    return points;
}

bool ThrustChartPainter::CrossesCurve(const QRectF& rect) const {
    return std::any_of(m_curvePoints.begin(), m_curvePoints.end(),
                       [&rect](const QPointF& p) { return rect.contains(p); });
}

std::optional<QRectF> ThrustChartPainter::TopSpeedLabelRect(const QFontMetricsF& metrics) const {
    if (m_current.result.topSpeed.gear == 0)
        return std::nullopt;
    const double top = KmhToUnit(m_current.result.topSpeed.kmh, m_unit);
    const QString text = tr("最高速 %1").arg(top, 0, 'f', 1);
    const QSizeF size(metrics.horizontalAdvance(text) + 4, metrics.height());
    const double lineX = At(top, 0).x();
    constexpr double kGap = 6;
    // Left of the line as a rule; right of it where the left has no room.
    double left = lineX - kGap - size.width();
    if (left < m_plot.left() + 2)
        left = lineX + kGap;
    return QRectF(QPointF(left, m_plot.top() + 4), size);
}

std::vector<std::pair<int, QRectF>>
ThrustChartPainter::GearLabelRects(const QFontMetricsF& metrics) const {
    std::vector<std::pair<int, QRectF>> rects;
    for (const GearThrustPeak& peak : m_current.result.peaks) {
        const QString name = QString::fromStdString(GearName(peak.gear));
        const QSizeF size(metrics.horizontalAdvance(name) + 2, metrics.height());
        const QPointF at = PointAt(peak.speedKmh, peak.thrustN);
        // Straight above the peak first, then ever further above it, then beside and below:
        // the first place that no curve crosses and no other name takes.
        std::optional<QRectF> chosen;
        const QRectF first(at.x() - size.width() / 2, at.y() - 4 - size.height(), size.width(),
                           size.height());
        for (double dy = 0; !chosen && dy <= m_plot.height(); dy += 3) {
            for (const double dx : {0.0, -size.width(), size.width(), -2 * size.width()}) {
                for (const double sign : {-1.0, 1.0}) {
                    QRectF candidate = first.translated(dx, sign * dy);
                    if (sign > 0)
                        candidate.moveTop(at.y() + 4 + dy);
                    const bool onAnother =
                        std::any_of(rects.begin(), rects.end(), [&candidate](const auto& placed) {
                            return placed.second.intersects(candidate);
                        });
                    if (m_plot.contains(candidate) && !onAnother && !CrossesCurve(candidate)) {
                        chosen = candidate;
                        break;
                    }
                }
                if (chosen)
                    break;
            }
        }
        rects.emplace_back(peak.gear, chosen.value_or(first));
    }
    return rects;
}

double ThrustChartPainter::Shown(double newtons) const {
    return NewtonsToUnit(newtons, m_force);
}

QString ThrustChartPainter::ForceText() const {
    return QString::fromStdString(ForceUnitText(m_force));
}

QPointF ThrustChartPainter::At(double shownSpeed, double shownForce) const {
    return {m_plot.left() + m_plot.width() * shownSpeed / m_speed.top,
            m_plot.bottom() - m_plot.height() * std::min(shownForce / m_thrust.top, 1.05)};
}

std::optional<double> ThrustChartPainter::KmhAt(double x) const {
    if (x < m_plot.left() || x > m_plot.right())
        return std::nullopt;
    return UnitToKmh((x - m_plot.left()) / m_plot.width() * m_speed.top, m_unit);
}

std::vector<QString> ThrustChartPainter::PointerTexts(double kmh) const {
    std::vector<QString> texts;
    texts.push_back(QStringLiteral("%1 %2")
                        .arg(KmhToUnit(kmh, m_unit), 0, 'f', 0)
                        .arg(QString::fromStdString(SpeedUnitText(m_unit))));
    for (std::size_t i = 0; i < m_current.model.GearCount(); ++i) {
        const double force = Shown(m_current.model.ThrustN(i, kmh * kMsPerKmh));
        texts.push_back(QStringLiteral("%1: %2 %3")
                            .arg(QString::fromStdString(GearName(m_current.model.GearNumber(i))))
                            .arg(force, 0, 'f', ForceUnitDecimals(m_force))
                            .arg(ForceText()));
    }
    return texts;
}

void ThrustChartPainter::Paint(QPainter& painter) const {
    painter.setRenderHint(QPainter::Antialiasing);
    PaintAxes(painter);
    painter.save();
    painter.setClipRect(m_plot.adjusted(-4, -4, 4, 4));
    for (std::size_t k = m_others.size(); k > 0; --k)
        PaintSetup(painter, *m_others[k - 1], k);
    PaintSetup(painter, m_current, 0);
    PaintMarks(painter, m_current);
    PaintGearLabels(painter, m_current);
    painter.restore();
    PaintLegend(painter);
}

void ThrustChartPainter::PaintAxes(QPainter& painter) const {
    painter.setPen(QPen(QColor(220, 220, 220), 1));
    for (double tick : m_speed.ticks)
        painter.drawLine(At(tick, 0), At(tick, m_thrust.top));
    for (double tick : m_thrust.ticks)
        painter.drawLine(At(0, tick), At(m_speed.top, tick));
    painter.setPen(Qt::black);
    painter.drawRect(m_plot);
    for (double tick : m_speed.ticks)
        painter.drawText(QRectF(At(tick, 0) + QPointF(-30, 4), QSizeF(60, 16)), Qt::AlignCenter,
                         QString::number(tick));
    for (double tick : m_thrust.ticks)
        painter.drawText(QRectF(At(0, tick) + QPointF(-62, -8), QSizeF(56, 16)),
                         Qt::AlignRight | Qt::AlignVCenter, QString::number(tick));
    painter.drawText(QRectF(m_plot.left(), m_plot.bottom() + 22, m_plot.width(), 18),
                     Qt::AlignHCenter | Qt::AlignTop, SpeedAxisTitle());
    // The thrust's title runs up the left edge.
    painter.save();
    painter.translate(4, m_plot.center().y());
    painter.rotate(-90);
    painter.drawText(QRectF(-m_plot.height() / 2, 0, m_plot.height(), 18),
                     Qt::AlignHCenter | Qt::AlignTop, ThrustAxisTitle());
    painter.restore();
}

// One entry per kind of line that the gears' colours do not explain: a short stretch of the line
// and its name.
void ThrustChartPainter::PaintLegend(QPainter& painter) const {
    const QStringList texts = LegendTexts();
    const QPen pens[] = {QPen(Qt::darkGray, 2), QPen(Qt::red, 1.5, Qt::DotLine),
                         QPen(Qt::black, 1.5, Qt::DashLine)};
    const QFontMetricsF metrics(painter.font());
    double x = m_plot.left();
    const double y = m_plot.bottom() + 48;
    for (qsizetype i = 0; i < texts.size(); ++i) {
        painter.setPen(pens[i]);
        painter.drawLine(QPointF(x, y), QPointF(x + 24, y));
        painter.setPen(Qt::black);
        const double width = metrics.horizontalAdvance(texts[i]);
        painter.drawText(QRectF(x + 30, y - metrics.height() / 2, width + 2, metrics.height()),
                         Qt::AlignLeft | Qt::AlignVCenter, texts[i]);
        x += 30 + width + 18;
    }
}

// The current setup solid, one other dashed in the same colours, several others each in its
// own colour, as the shift chart draws them.
void ThrustChartPainter::PaintSetup(QPainter& painter, const ThrustSetup& setup,
                                    std::size_t index) const {
    const bool dashed = index > 0;
    const Qt::PenStyle style = dashed ? Qt::DashLine : Qt::SolidLine;
    const bool ownColour = m_others.size() > 1 && dashed;
    const double endKmh = UnitToKmh(m_speed.top, m_unit);
    auto curve = [&](auto force) {
        QPainterPath path;
        bool drawing = false;
        for (int i = 0; i <= kSamples; ++i) {
            const double kmh = endKmh * i / kSamples;
            const double newtons = force(kmh * kMsPerKmh);
            const QPointF at = At(KmhToUnit(kmh, m_unit), Shown(newtons));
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
        painter.setPen(QPen(ownColour ? ShiftChartPainter::SetupColor(index)
                                      : ShiftChartPainter::GearColor(setup.model.GearNumber(i)),
                            2, style));
        curve([&](double ms) { return setup.model.ThrustN(i, ms); });
    }
    painter.setPen(QPen(ownColour ? ShiftChartPainter::SetupColor(index) : QColor(Qt::darkGray),
                        dashed ? 1 : 2, style));
    curve([&](double ms) { return setup.model.ResistanceN(ms); });
}

// Each gear's name near its largest thrust, in its colour, where no curve runs through it.
void ThrustChartPainter::PaintGearLabels(QPainter& painter, const ThrustSetup&) const {
    for (const auto& [gear, rect] : GearLabelRects(QFontMetricsF(painter.font()))) {
        painter.setPen(ShiftChartPainter::GearColor(gear));
        painter.drawText(rect, Qt::AlignCenter, QString::fromStdString(GearName(gear)));
    }
}

void ThrustChartPainter::PaintMarks(QPainter& painter, const ThrustSetup& setup) const {
    painter.setPen(QPen(Qt::black, 1.5));
    painter.setBrush(Qt::white);
    // The shifts are the gears' in order, each but the last.
    for (std::size_t i = 0; i < setup.result.shifts.size(); ++i) {
        const double kmh = setup.result.shifts[i].speedKmh;
        const double force = setup.model.ThrustN(i, kmh * kMsPerKmh);
        painter.drawEllipse(At(KmhToUnit(kmh, m_unit), Shown(force)), 4, 4);
    }
    painter.setBrush(Qt::NoBrush);
    if (setup.result.topSpeed.gear == 0)
        return;
    const double top = KmhToUnit(setup.result.topSpeed.kmh, m_unit);
    painter.setPen(QPen(Qt::red, 1.5, Qt::DotLine));
    painter.drawLine(At(top, 0), At(top, m_thrust.top));
    if (const auto label = TopSpeedLabelRect(QFontMetricsF(painter.font()))) {
        painter.setPen(Qt::red);
        painter.drawText(*label, Qt::AlignCenter, tr("最高速 %1").arg(top, 0, 'f', 1));
    }
}

void ThrustChartPainter::PaintPointer(QPainter& painter, double kmh) const {
    const double shown = KmhToUnit(kmh, m_unit);
    painter.setPen(QPen(Qt::gray, 1));
    painter.drawLine(At(shown, 0), At(shown, m_thrust.top));
    const std::vector<QString> texts = PointerTexts(kmh);
    const QFontMetrics metrics = painter.fontMetrics();
    QRectF box(At(shown, m_thrust.top) + QPointF(8, 4),
               QSizeF(150, metrics.height() * texts.size() + 8));
    if (box.right() > m_plot.right())
        box.moveRight(At(shown, 0).x() - 8);
    painter.fillRect(box, QColor(255, 255, 255, 230));
    painter.setPen(Qt::black);
    painter.drawRect(box);
    for (std::size_t i = 0; i < texts.size(); ++i)
        painter.drawText(box.adjusted(6, 4 + metrics.height() * i, 0, 0), texts[i]);
}
