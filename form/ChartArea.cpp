/*
 * Draws the speed chart on the view's surface. Draw asks the inputs callback for the current
 * record, composes the chart off screen and copies it over the plot rectangle, and DrawLabels
 * writes the axis labels. Each repaints only what it touched. Pointer moves and colour choices
 * redraw through Draw alone, so only the view's paint writes the labels.
 */
#include "form/ChartArea.h"

#include <QFontMetrics>
#include <QPainter>

#include "chart/ChartPainter.h"
#include "form/FormGeometry.h"
#include "framework/UserInterface.h"
#include "widgets/ClientSurface.h"

ChartArea::ChartArea(ClientSurface& surface, UserInterface& ui, CProfile* profile,
                     std::function<ChartInputs()> inputs)
    : m_surface(surface), m_ui(ui), m_profile(profile), m_inputs(std::move(inputs)),
      m_colors(profile != nullptr ? ReadChartColors(*profile) : ChartColors{}) {}

void ChartArea::StoreColors() const {
    if (m_profile != nullptr) {
        WriteChartColors(*m_profile, m_colors);
    }
}

void ChartArea::Draw() {
    const QImage chart = ComposeChart(BuildChartLines(m_inputs()), m_colors);
    QPainter painter(&m_surface.Image());
    // Source mode copies the composed pixels as they are, replacing the previous chart and any
    // crosshair instead of blending over them.
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.drawImage(ChartPlotRect().topLeft(), chart);
    painter.end();
    m_surface.Invalidate(ChartPlotRect());
}

void ChartArea::DrawLabels(const QFont& font) {
    // Plain black glyphs without smoothing, as the window's default text is drawn.
    QFont labelFont = font;
    labelFont.setStyleStrategy(QFont::NoAntialias);
    QPainter painter(&m_surface.Image());
    painter.setFont(labelFont);
    painter.setPen(Qt::black);
    const QFontMetrics metrics(labelFont);
    QRect changed;
    for (const ChartLabel& label : BuildChartLabels()) {
        const QString text = QString::fromStdString(label.text);
        const QRect box(QPoint(label.topLeft.x, label.topLeft.y),
                        QSize(metrics.horizontalAdvance(text), metrics.height()));
        painter.drawText(box, Qt::AlignLeft | Qt::AlignTop | Qt::TextDontClip, text);
        // The invalidated area is the union of every label box, so one repaint covers all the
        // labels.
        changed |= box;
    }
    painter.end();
    m_surface.Invalidate(changed);
}

void ChartArea::OnMouseMove(QPoint point) {
    if (!IsOverChart(point)) {
        return; // the last crosshair stays until the chart is drawn again
    }
    Draw(); // wipes out the previous crosshair
    DrawCrosshair(m_surface.Image(), point, m_colors.back);
    m_surface.Invalidate(ChartPlotRect().adjusted(0, 0, 1, 1));
}

void ChartArea::ChooseColor(COLORREF& color) {
    if (const std::optional<uint32_t> chosen = m_ui.ChooseColor(color)) {
        // A cancelled dialog leaves the colour as it was; a chosen one replaces it in m_colors,
        // which StoreColors later writes.
        color = *chosen;
    }
    Draw(); // the labels are not drawn again
}
