#include "analysis/ShiftChartWidget.h"

#include <QMouseEvent>
#include <QPainter>

ShiftChartWidget::ShiftChartWidget(QWidget* parent) : QWidget(parent) {
    setMouseTracking(true);
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAccessibleName(tr("シフトチャート"));
}

void ShiftChartWidget::SetSetups(std::vector<GearAnalysis> analyses,
                                 std::vector<std::string> labels, SpeedUnit unit) {
    m_analyses = std::move(analyses);
    if (m_analyses.empty())
        m_analyses.emplace_back();
    m_labels = std::move(labels);
    m_unit = unit;
    update();
}

ShiftChartPainter ShiftChartWidget::PainterFor(QSize size) const {
    std::vector<const GearAnalysis*> others;
    for (std::size_t k = 1; k < m_analyses.size(); ++k)
        others.push_back(&m_analyses[k]);
    ShiftChartPainter painter(m_analyses.front(), others, m_unit, size, font());
    painter.SetLabels(m_labels);
    return painter;
}

QImage ShiftChartWidget::Render(QSize size) const {
    return PainterFor(size).Render();
}

std::vector<QString> ShiftChartWidget::PointerTexts() const {
    const ShiftChartPainter painter = PainterFor(size());
    const auto kmh = m_pointer ? painter.KmhAt(*m_pointer) : std::nullopt;
    return kmh ? painter.PointerTexts(*kmh) : std::vector<QString>();
}

void ShiftChartWidget::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const ShiftChartPainter chart = PainterFor(size());
    chart.Paint(painter);
    if (m_pointer)
        chart.PaintPointer(painter, *m_pointer);
}

void ShiftChartWidget::mouseMoveEvent(QMouseEvent* event) {
    m_pointer = event->position().toPoint();
    update();
}

void ShiftChartWidget::leaveEvent(QEvent*) {
    m_pointer.reset();
    update();
}
