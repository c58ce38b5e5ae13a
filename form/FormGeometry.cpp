/*
 * Places the chart at fixed pixels, measures its labels with the label font, and sizes the form as
 * the template in pixels grown to cover that extent plus a margin.
 */
#include "form/FormGeometry.h"

#include <QFontMetrics>

#include "chart/ChartGeometry.h"
#include "form/MainFormTemplate.h"
#include "widgets/DialogFont.h"

namespace {

// The template keeps its group boxes 5 units from its edges; the chart gets the same margin.
constexpr int kMarginDlu = 5;

} // namespace

QRect ChartPlotRect() {
    return QRect(kPlotClientLeft, kPlotClientTop, kPlotWidth, kPlotHeight);
}

QRect ChartExtent(const QFontMetrics& labelMetrics) {
    QRect extent = ChartPlotRect();
    for (const ChartLabel& label : BuildChartLabels()) {
        const QString text = QString::fromStdString(label.text);
        extent |= QRect(QPoint(label.topLeft.x, label.topLeft.y),
                        QSize(labelMetrics.horizontalAdvance(text), labelMetrics.height()));
    }
    return extent;
}

QSize MainFormSize(const DialogUnits& units, const QFontMetrics& labelMetrics) {
    const DialogTemplate& form = MainFormTemplate();
    const QRect chart = ChartExtent(labelMetrics);
    // right() and bottom() are the last pixels inside, hence the +1: an extent ending at column
    // 864 with a 5-unit margin of, say, 8 pixels needs a width of 873.
    const QSize chartWithMargin(chart.right() + 1 + units.X(kMarginDlu),
                                chart.bottom() + 1 + units.Y(kMarginDlu));
    return QSize(units.X(form.width), units.Y(form.height)).expandedTo(chartWithMargin);
}
