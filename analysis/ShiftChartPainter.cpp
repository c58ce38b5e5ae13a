#include "analysis/ShiftChartPainter.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

#include "core/NumberFormat.h"
#include "core/TextTranslation.h"
#include "core/TopSpeedCalculator.h"

namespace {

constexpr double kRpmHeadroom = 1.05; // the rev limit never sits on the top edge
constexpr int kTargetTicks = 6;

QString Utf8(const std::string& text) {
    return QString::fromStdString(text);
}

QString TickText(double value, double step) {
    // Steps of 2.5 × 10^k need one decimal more than the step's own magnitude shows.
    const int decimals = step >= 1 ? 0 : static_cast<int>(std::ceil(-std::log10(step) + 0.3));
    return Utf8(FormatFixed(value, decimals));
}

QString RpmText(double rpm) {
    return Utf8(std::isfinite(rpm) ? FormatFixed(rpm, 0) : std::string(kUnknownSpeedText));
}

} // namespace

ShiftChartPainter::ShiftChartPainter(const GearAnalysis& current, const GearAnalysis* reference,
                                     SpeedUnit unit, QSize size, const QFont& font)
    : ShiftChartPainter(current,
                        reference != nullptr ? std::vector<const GearAnalysis*>{reference}
                                             : std::vector<const GearAnalysis*>{},
                        unit, size, font) {}

ShiftChartPainter::ShiftChartPainter(const GearAnalysis& current,
                                     const std::vector<const GearAnalysis*>& others, SpeedUnit unit,
                                     QSize size, const QFont& font)
    : m_current(current), m_others(others), m_unit(unit), m_size(size), m_font(font),
      m_lines(ShiftChartLines(current)) {
    ShiftChartExtent extent = ExtentOf(m_lines);
    m_labels.push_back(current.calculated.m_vehicleName);
    for (const GearAnalysis* other : others) {
        m_otherLines.push_back(ShiftChartLines(*other));
        const ShiftChartExtent theirs = ExtentOf(m_otherLines.back());
        extent.kmh = std::max(extent.kmh, theirs.kmh);
        extent.rpm = std::max(extent.rpm, theirs.rpm);
        m_labels.push_back(other->calculated.m_vehicleName);
    }
    m_speedScale = NiceScale::For(KmhToUnit(extent.kmh, unit), kTargetTicks);
    m_rpmScale = NiceScale::For(extent.rpm * kRpmHeadroom, kTargetTicks);

    const QFontMetrics metrics(m_font);
    const int line = metrics.height();
    const int left =
        metrics.horizontalAdvance(TickText(m_rpmScale.top, m_rpmScale.step)) + line * 2;
    m_plot =
        QRect(QPoint(left, line * 2), QPoint(size.width() - line * 2, size.height() - line * 3));
}

QColor ShiftChartPainter::GearColor(int gear) {
    static const QColor kColors[] = {QColor(0x1f, 0x77, 0xb4), QColor(0xe6, 0x6a, 0x00),
                                     QColor(0x2c, 0xa0, 0x2c), QColor(0xd6, 0x27, 0x28),
                                     QColor(0x94, 0x67, 0xbd), QColor(0x8c, 0x56, 0x4b)};
    return kColors[std::clamp(gear, 1, 6) - 1];
}

QColor ShiftChartPainter::SetupColor(std::size_t index) {
    // Okabe and Ito's palette without its yellow, which is lost on white paper.
    static const QColor kColors[] = {QColor(0xe6, 0x9f, 0x00), QColor(0x56, 0xb4, 0xe9),
                                     QColor(0x00, 0x9e, 0x73), QColor(0x00, 0x72, 0xb2),
                                     QColor(0xd5, 0x5e, 0x00), QColor(0xcc, 0x79, 0xa7)};
    return kColors[(std::max<std::size_t>(index, 1) - 1) % std::size(kColors)];
}

// One other gearing keeps the gears' colours; several are told apart by their own colour and
// a dash pattern of their own, so they stay apart in a grey print too.
QPen ShiftChartPainter::OtherPen(std::size_t setup, int gear) const {
    if (m_others.size() == 1) {
        QColor color = GearColor(gear);
        color.setAlpha(170);
        return QPen(color, 1.5, Qt::DashLine, Qt::RoundCap, Qt::RoundJoin);
    }
    static const Qt::PenStyle kStyles[] = {Qt::DashLine, Qt::DotLine, Qt::DashDotLine,
                                           Qt::DashDotDotLine, Qt::DashLine};
    return QPen(SetupColor(setup), 2.0, kStyles[(setup - 1) % std::size(kStyles)], Qt::RoundCap,
                Qt::RoundJoin);
}

QPointF ShiftChartPainter::PointOf(double kmh, double rpm) const {
    const double x = KmhToUnit(kmh, m_unit) / m_speedScale.top;
    const double y = rpm / m_rpmScale.top;
    return {m_plot.left() + x * m_plot.width(), m_plot.bottom() - y * m_plot.height()};
}

std::optional<double> ShiftChartPainter::KmhAt(QPoint point) const {
    if (!m_plot.contains(point))
        return std::nullopt;
    const double share = double(point.x() - m_plot.left()) / m_plot.width();
    return UnitToKmh(share * m_speedScale.top, m_unit);
}

QImage ShiftChartPainter::Render() const {
    QImage image(m_size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    QPainter painter(&image);
    Paint(painter);
    return image;
}

void ShiftChartPainter::Paint(QPainter& painter) const {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.setFont(m_font);
    painter.fillRect(QRect(QPoint(0, 0), m_size), Qt::white);
    PaintGrid(painter);
    PaintAxisTitles(painter);
    painter.save();
    painter.setClipRect(m_plot.adjusted(-2, -2, 2, 2));
    for (std::size_t k = m_otherLines.size(); k > 0; --k)
        PaintLines(painter, m_otherLines[k - 1], k);
    PaintLines(painter, m_lines, 0);
    painter.restore();
    PaintLabels(painter);
    if (m_lines.empty()) {
        // No gear with a ratio, or speeds that cannot be worked out (a zero ratio or tyre).
        painter.setPen(QColor(0x66, 0x66, 0x66));
        painter.drawText(
            m_plot, Qt::AlignCenter | Qt::TextWordWrap,
            Utf8(Translate("ShiftChartPainter", "速度を求められるギアがないので、線はありません")));
    }
    painter.restore();
}

void ShiftChartPainter::PaintGrid(QPainter& painter) const {
    const QFontMetrics metrics(m_font);
    const int gap = metrics.height() / 3;
    const QPen grid(QColor(0xdd, 0xdd, 0xdd), 1);
    const QPen text(QColor(0x33, 0x33, 0x33));
    for (double tick : m_speedScale.ticks) {
        const double x = m_plot.left() + tick / m_speedScale.top * m_plot.width();
        painter.setPen(grid);
        painter.drawLine(QPointF(x, m_plot.top()), QPointF(x, m_plot.bottom()));
        painter.setPen(text);
        const QString label = TickText(tick, m_speedScale.step);
        painter.drawText(QRectF(x - 50, m_plot.bottom() + gap, 100, metrics.height()),
                         Qt::AlignHCenter | Qt::AlignTop, label);
    }
    for (double tick : m_rpmScale.ticks) {
        const double y = m_plot.bottom() - tick / m_rpmScale.top * m_plot.height();
        painter.setPen(grid);
        painter.drawLine(QPointF(m_plot.left(), y), QPointF(m_plot.right(), y));
        painter.setPen(text);
        const QString label = TickText(tick, m_rpmScale.step);
        painter.drawText(
            QRectF(0, y - metrics.height() / 2.0, m_plot.left() - gap, metrics.height()),
            Qt::AlignRight | Qt::AlignVCenter, label);
    }
    painter.setPen(QPen(QColor(0x55, 0x55, 0x55), 1));
    painter.drawLine(m_plot.bottomLeft(), m_plot.bottomRight());
    painter.drawLine(m_plot.bottomLeft(), m_plot.topLeft());
}

void ShiftChartPainter::PaintAxisTitles(QPainter& painter) const {
    const QFontMetrics metrics(m_font);
    painter.setPen(Qt::black);
    const QString speedTitle =
        Utf8(Translate("ShiftChartPainter", "車速 (%1)")).arg(Utf8(SpeedUnitText(m_unit)));
    painter.drawText(QRect(m_plot.left(), m_size.height() - metrics.height() - metrics.height() / 3,
                           m_plot.width(), metrics.height()),
                     Qt::AlignHCenter, speedTitle);
    painter.save();
    painter.translate(metrics.height() / 3, m_plot.center().y());
    painter.rotate(-90);
    painter.drawText(QRect(-m_plot.height() / 2, 0, m_plot.height(), metrics.height()),
                     Qt::AlignHCenter | Qt::AlignTop,
                     Utf8(Translate("ShiftChartPainter", "エンジン回転数 (rpm)")));
    painter.restore();
    PaintLegend(painter);
}

// The current gearing's name at the left above the plot; with one other, its name with a
// dashed sample at the right, each in at most half the width (the window offers the whole
// names as the chart's tool tip). Several others stand in a row each with its own sample,
// sharing the width.
void ShiftChartPainter::PaintLegend(QPainter& painter) const {
    const QFontMetrics metrics(m_font);
    const int y = metrics.height();
    const int nameWidth = m_plot.width() / int(m_others.size() > 1 ? m_others.size() + 1 : 2);
    painter.setPen(Qt::black);
    painter.drawText(QPoint(m_plot.left(), y),
                     metrics.elidedText(Utf8(m_labels[0]), Qt::ElideRight, nameWidth - 8));
    if (m_others.size() == 1) {
        const int right = m_plot.right();
        const QString legend = metrics.elidedText(
            Utf8(Translate("ShiftChartPainter", "比較対象: ")) + Utf8(m_labels[1]), Qt::ElideRight,
            nameWidth - 48);
        const int textWidth = metrics.horizontalAdvance(legend);
        painter.setPen(QPen(Qt::black, 1.5, Qt::DashLine));
        painter.drawLine(QPointF(right - textWidth - 40, y - 4),
                         QPointF(right - textWidth - 8, y - 4));
        painter.setPen(Qt::black);
        painter.drawText(QPoint(right - textWidth, y), legend);
        return;
    }
    for (std::size_t k = 1; k < m_labels.size(); ++k) {
        const int left = m_plot.left() + int(k) * nameWidth;
        QPen pen = OtherPen(k, 1);
        painter.setPen(pen);
        painter.drawLine(QPointF(left, y - 4), QPointF(left + 24, y - 4));
        painter.setPen(Qt::black);
        painter.drawText(QPoint(left + 28, y),
                         metrics.elidedText(Utf8(m_labels[k]), Qt::ElideRight, nameWidth - 36));
    }
}

void ShiftChartPainter::SetLabels(std::vector<std::string> labels) {
    if (labels.size() == m_labels.size())
        m_labels = std::move(labels);
}

void ShiftChartPainter::SetLabels(std::string current, std::string reference) {
    if (m_others.empty())
        SetLabels(std::vector{std::move(current)});
    else
        SetLabels(std::vector{std::move(current), std::move(reference)});
}

void ShiftChartPainter::PaintLines(QPainter& painter, const std::vector<ShiftChartLine>& lines,
                                   std::size_t setup) const {
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const ShiftChartLine& line = lines[i];
        QPainterPath path;
        if (i == 0) {
            path.moveTo(PointOf(line.fromKmh, line.fromRpm));
        } else {
            // The drop at the shift: down from where the previous gear ended.
            path.moveTo(PointOf(line.fromKmh, lines[i - 1].toRpm));
            path.lineTo(PointOf(line.fromKmh, line.fromRpm));
        }
        path.lineTo(PointOf(line.toKmh, line.toRpm));
        painter.setPen(
            setup == 0 ? QPen(GearColor(line.gear), 2.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin)
                       : OtherPen(setup, line.gear));
        painter.setBrush(Qt::NoBrush);
        painter.drawPath(path);
    }
}

void ShiftChartPainter::PaintLabels(QPainter& painter) const {
    QFont bold = m_font;
    bold.setBold(true);
    painter.setFont(bold);
    const QFontMetrics metrics(bold);
    for (const ShiftChartLine& line : m_lines) {
        const QPointF end = PointOf(line.toKmh, line.toRpm);
        if (!m_plot.adjusted(-1, -1, 1, 1).contains(end.toPoint()))
            continue;
        const QString label = Utf8(GearName(line.gear));
        const double width = metrics.horizontalAdvance(label);
        const double x =
            std::clamp(end.x() - width / 2, double(m_plot.left()), m_plot.right() - width);
        painter.setPen(GearColor(line.gear));
        painter.drawText(QPointF(x, end.y() - metrics.descent() - 3), label);
    }
    painter.setFont(m_font);
}

std::vector<QString> ShiftChartPainter::PointerTexts(double kmh) const {
    std::vector<QString> texts;
    texts.push_back(QStringLiteral("%1 %2").arg(Utf8(FormatFixed(KmhToUnit(kmh, m_unit), 1)),
                                                Utf8(SpeedUnitText(m_unit))));
    for (const GearRow& row : m_current.rows) {
        const double rpm = m_current.RpmAt(row, kmh);
        // Past the rev limit this gear cannot run at this speed; the rider sees which can.
        const bool over = rpm > m_current.calculated.m_revLimit;
        texts.push_back(
            QStringLiteral("%1 %2 rpm%3")
                .arg(Utf8(GearName(row.gear)))
                .arg(RpmText(rpm),
                     over ? Utf8(Translate("ShiftChartPainter", " (レブリミット超)")) : QString()));
    }
    return texts;
}

void ShiftChartPainter::PaintPointer(QPainter& painter, QPoint pointer) const {
    const std::optional<double> kmh = KmhAt(pointer);
    if (!kmh)
        return;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setFont(m_font);
    painter.setPen(QPen(QColor(0x44, 0x44, 0x44), 1, Qt::DotLine));
    painter.drawLine(QPointF(pointer.x() + 0.5, m_plot.top()),
                     QPointF(pointer.x() + 0.5, m_plot.bottom()));
    for (const GearRow& row : m_current.rows) {
        const double rpm = m_current.RpmAt(row, *kmh);
        if (std::isfinite(rpm) && rpm >= 0 && rpm <= m_rpmScale.top) {
            painter.setPen(Qt::NoPen);
            painter.setBrush(GearColor(row.gear));
            painter.drawEllipse(PointOf(*kmh, rpm), 3, 3);
        }
    }
    const std::vector<QString> texts = PointerTexts(*kmh);
    const QFontMetrics metrics(m_font);
    int width = 0;
    for (const QString& text : texts)
        width = std::max(width, metrics.horizontalAdvance(text));
    const int pad = metrics.height() / 3;
    QRect box(0, 0, width + pad * 2, int(texts.size()) * metrics.height() + pad * 2);
    box.moveTopLeft(QPoint(pointer.x() + 10, m_plot.top() + 4));
    if (box.right() > m_plot.right())
        box.moveRight(pointer.x() - 10);
    painter.setPen(QColor(0x99, 0x99, 0x99));
    painter.setBrush(QColor(255, 255, 255, 235));
    painter.drawRect(box);
    for (std::size_t i = 0; i < texts.size(); ++i) {
        painter.setPen(i == 0 ? QColor(Qt::black) : GearColor(m_current.rows[i - 1].gear));
        painter.drawText(QRect(box.left() + pad, box.top() + pad + int(i) * metrics.height(), width,
                               metrics.height()),
                         Qt::AlignLeft | Qt::AlignVCenter, texts[i]);
    }
    painter.restore();
}
