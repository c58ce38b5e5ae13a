#include <QMouseEvent>
#include <QPainter>

#include "chart/ChartPainter.h"
#include "form/CVexmorView.h"
#include "form/FormGeometry.h"
#include "framework/UserInterface.h"

void CVexmorView::ReadColors() {
    const ChartColors colors = m_profile != nullptr ? ReadChartColors(*m_profile) : ChartColors{};
    m_backColor = colors.back;
    m_lineColor = colors.line;
    m_dataColor = colors.data;
}

void CVexmorView::OnDestroy() {
    if (m_profile != nullptr) {
        WriteChartColors(*m_profile, ChartColors{m_backColor, m_lineColor, m_dataColor});
    }
}

void CVexmorView::DrawChart() {
    const QImage chart = ComposeChart(BuildChartLines(ChartInputsOf(m_spec, m_circumferenceKm)),
                                      ChartColors{m_backColor, m_lineColor, m_dataColor});
    QPainter painter(&Surface().Image());
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.drawImage(ChartPlotRect().topLeft(), chart);
    painter.end();
    Surface().Invalidate(ChartPlotRect());
}

void CVexmorView::DrawChartLabels() {
    // Plain black glyphs without smoothing, as the window's default text is drawn.
    QFont labelFont = font();
    labelFont.setStyleStrategy(QFont::NoAntialias);
    QPainter painter(&Surface().Image());
    painter.setFont(labelFont);
    painter.setPen(Qt::black);
    const QFontMetrics metrics(labelFont);
    QRect changed;
    for (const ChartLabel& label : BuildChartLabels()) {
        const QString text = QString::fromStdString(label.text);
        const QRect box(QPoint(label.topLeft.x, label.topLeft.y),
                        QSize(metrics.horizontalAdvance(text), metrics.height()));
        painter.drawText(box, Qt::AlignLeft | Qt::AlignTop | Qt::TextDontClip, text);
        changed |= box;
    }
    painter.end();
    Surface().Invalidate(changed);
}

void CVexmorView::mouseMoveEvent(QMouseEvent* event) {
    OnMouseMove(event->position().toPoint());
    CFormView::mouseMoveEvent(event);
}

void CVexmorView::OnMouseMove(QPoint point) {
    if (!IsOverChart(point)) {
        return; // the last crosshair stays until the chart is drawn again
    }
    DrawChart(); // wipes out the previous crosshair
    DrawCrosshair(Surface().Image(), point, m_backColor);
    Surface().Invalidate(ChartPlotRect().adjusted(0, 0, 1, 1));
}

void CVexmorView::ChooseColor(uint32_t& color) {
    if (const std::optional<uint32_t> chosen = m_ui.ChooseColor(color)) {
        color = *chosen;
    }
    DrawChart(); // chosen or cancelled, the chart is drawn again; the labels are not
}

void CVexmorView::OnOptionBackColor() {
    ChooseColor(m_backColor);
}

void CVexmorView::OnOptionLineColor() {
    ChooseColor(m_lineColor);
}

void CVexmorView::OnOptionDataColor() {
    ChooseColor(m_dataColor);
}
