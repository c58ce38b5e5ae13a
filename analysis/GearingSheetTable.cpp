#include <QFontMetricsF>
#include <QPainter>

#include <algorithm>

#include "analysis/GearingSheet.h"

// The sheet's gear table: a header row of titles broken before their unit, then one row per
// gear with the numbers to the right. With a comparison, each number carries each other
// setup's figure and the change on a smaller line of its own, as the window's cells do.

namespace {

constexpr double kPad = 4;
constexpr double kGearColumnShare = 0.07;
constexpr int kHeaderPixels = 9;
constexpr int kValuePixels = 12;
constexpr int kReferencePixels = 9;
const QColor kGrid(0xbb, 0xbb, 0xbb);
const QColor kHeaderFill(0xee, 0xee, 0xee);
const QColor kStripe(0xf7, 0xf7, 0xf7);
const QColor kMuted(0x55, 0x55, 0x55);
constexpr int kWrap = Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap;

QString Utf8(const std::string& text) {
    return QString::fromStdString(text);
}

QSizeF WrappedSize(const QFontMetricsF& metrics, const QString& text, double width) {
    return metrics.boundingRect(QRectF(0, 0, width, 1e6), kWrap, text).size();
}

double WrappedHeight(const QFontMetricsF& metrics, const QString& text, double width) {
    return WrappedSize(metrics, text, width).height();
}

// The narrowest width that wraps `text` into no more lines than `width` does, without a
// word sticking out, so a title that must break does so near its middle rather than
// leaving one character on a line.
double BalancedWidth(const QFontMetricsF& metrics, const QString& text, double width) {
    const double height = WrappedHeight(metrics, text, width);
    const auto holds = [&](double w) {
        const QSizeF size = WrappedSize(metrics, text, w);
        return size.height() <= height && size.width() <= w;
    };
    double fits = width;
    double fails = width / 3;
    while (fits - fails > 1) {
        const double middle = (fits + fails) / 2;
        (holds(middle) ? fits : fails) = middle;
    }
    return fits;
}

} // namespace

// The first column holds the gear's name and is narrow; the others share the rest.
std::vector<QRectF> GearingSheet::TableColumns(QRectF area, int count) {
    std::vector<QRectF> columns;
    const double gear = area.width() * kGearColumnShare;
    const double other = (area.width() - gear) / std::max(1, count - 1);
    double x = area.left();
    for (int c = 0; c < count; ++c) {
        const double width = c == 0 ? gear : other;
        columns.emplace_back(x, area.top(), width, area.height());
        x += width;
    }
    return columns;
}

double GearingSheet::PaintTable(QPainter& painter, QRectF area) const {
    const std::vector<QRectF> columns = TableColumns(area, int(m_table.Headers().size()));
    QStringList headers;
    for (const std::string& header : m_table.Headers())
        headers << Utf8(header);
    const double headerHeight = PaintTableHeader(painter, area, columns, headers);
    // A line for the value and one for each compared setup's figure.
    const double rowHeight =
        QFontMetricsF(Font(kValuePixels)).height() +
        double(m_table.OtherCount()) * QFontMetricsF(Font(kReferencePixels)).height() + 2 * kPad;
    const int rows = std::max<int>(1, int(m_table.Rows().size()));
    const QRectF body(area.left(), area.top() + headerHeight, area.width(), rows * rowHeight);
    PaintTableRows(painter, body, columns, rowHeight);

    const QRectF whole(area.topLeft(), body.bottomRight());
    PaintTableGrid(painter, whole, body.top(), m_table.Rows().empty() ? 0 : rows, rowHeight,
                   columns);
    return whole.height();
}

// A table of plain texts in the gear table's look: one line per row, numbers to the right.
double GearingSheet::PaintTextTable(QPainter& painter, QRectF area, const QStringList& headers,
                                    const std::vector<QStringList>& rows) const {
    const std::vector<QRectF> columns = TableColumns(area, int(headers.size()));
    const double headerHeight = PaintTableHeader(painter, area, columns, headers);
    const double rowHeight = QFontMetricsF(Font(kValuePixels)).height() + 2 * kPad;
    const QRectF body(area.left(), area.top() + headerHeight, area.width(),
                      std::max<double>(1, rows.size()) * rowHeight);
    painter.setFont(Font(kValuePixels));
    for (std::size_t r = 0; r < rows.size(); ++r) {
        const double y = body.top() + r * rowHeight;
        if (r % 2 == 1)
            painter.fillRect(QRectF(body.left(), y, body.width(), rowHeight), kStripe);
        painter.setPen(Qt::black);
        for (std::size_t c = 0; c < columns.size() && c < std::size_t(rows[r].size()); ++c)
            painter.drawText(QRectF(columns[c].left() + kPad, y + kPad,
                                    columns[c].width() - 2 * kPad, rowHeight - 2 * kPad),
                             (c == 0 ? Qt::AlignHCenter : Qt::AlignRight) | Qt::AlignVCenter,
                             rows[r][qsizetype(c)]);
    }
    const QRectF whole(area.topLeft(), body.bottomRight());
    PaintTableGrid(painter, whole, body.top(), int(rows.size()), rowHeight, columns);
    return whole.height();
}

// The frame, a line above every row, and the column lines unless there are no rows (the
// band then holds one message across the table).
void GearingSheet::PaintTableGrid(QPainter& painter, QRectF whole, double bodyTop, int rows,
                                  double rowHeight, const std::vector<QRectF>& columns) {
    painter.setPen(QPen(kGrid, 0.75));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(whole);
    for (int r = 0; r < std::max(rows, 1); ++r) {
        const double y = bodyTop + r * rowHeight;
        painter.drawLine(QPointF(whole.left(), y), QPointF(whole.right(), y));
    }
    for (std::size_t c = 1; c < columns.size() && rows > 0; ++c)
        painter.drawLine(QPointF(columns[c].left(), whole.top()),
                         QPointF(columns[c].left(), whole.bottom()));
}

// The titles on a grey band, each broken before its unit; returns the band's height.
double GearingSheet::PaintTableHeader(QPainter& painter, QRectF area,
                                      const std::vector<QRectF>& columns,
                                      const QStringList& headers) const {
    const QFont font = Font(kHeaderPixels, true);
    const QFontMetricsF metrics(font);
    QStringList titles;
    double height = 0;
    for (std::size_t c = 0; c < columns.size(); ++c) {
        titles << QString(headers.value(qsizetype(c)))
                      .replace(QStringLiteral(" ("), QStringLiteral("\n("));
        height =
            std::max(height, WrappedHeight(metrics, titles.back(), columns[c].width() - 2 * kPad));
    }
    height += 2 * kPad;
    painter.fillRect(QRectF(area.left(), area.top(), area.width(), height), kHeaderFill);
    painter.setFont(font);
    painter.setPen(Qt::black);
    for (std::size_t c = 0; c < columns.size(); ++c) {
        const double room = columns[c].width() - 2 * kPad;
        const double width = BalancedWidth(metrics, titles[c], room);
        const double textHeight = WrappedHeight(metrics, titles[c], width);
        painter.drawText(QRectF(columns[c].center().x() - width / 2,
                                area.top() + (height - textHeight) / 2, width, textHeight),
                         kWrap, titles[c]);
    }
    return height;
}

void GearingSheet::PaintTableRows(QPainter& painter, QRectF body,
                                  const std::vector<QRectF>& columns, double rowHeight) const {
    const QFont valueFont = Font(kValuePixels);
    const QFont referenceFont = Font(kReferencePixels);
    painter.setPen(Qt::black);
    if (m_table.Rows().empty()) {
        painter.setFont(valueFont);
        painter.drawText(body, Qt::AlignCenter, Utf8(GearTable::NoGearText()));
        return;
    }
    double y = body.top();
    for (std::size_t r = 0; r < m_table.Rows().size(); ++r, y += rowHeight) {
        if (r % 2 == 1)
            painter.fillRect(QRectF(body.left(), y, body.width(), rowHeight), kStripe);
        const auto& cells = m_table.Rows()[r];
        for (std::size_t c = 0; c < cells.size() && c < columns.size(); ++c) {
            const QRectF cell(columns[c].left() + kPad, y + kPad, columns[c].width() - 2 * kPad,
                              rowHeight - 2 * kPad);
            const Qt::Alignment align = c == GearTable::Gear ? Qt::AlignHCenter : Qt::AlignRight;
            // The cell's value, then each compared setup's figure on a line of its own, in
            // the setups' order.
            painter.setFont(valueFont);
            painter.setPen(Qt::black);
            painter.drawText(cell, align | Qt::AlignTop, Utf8(cells[c].value));
            painter.setFont(referenceFont);
            painter.setPen(kMuted);
            const double valueHeight = QFontMetricsF(valueFont).height();
            const double line = QFontMetricsF(referenceFont).height();
            for (std::size_t k = 0; k < cells[c].others.size(); ++k) {
                const GearTable::Other& other = cells[c].others[k];
                if (other.value.empty())
                    continue;
                const QString text = Utf8(GearTable::CombinedText({{}, {other}, false}, ""));
                painter.drawText(QRectF(cell.left(), cell.top() + valueHeight + double(k) * line,
                                        cell.width(), line),
                                 align | Qt::AlignVCenter, text);
            }
        }
    }
}
