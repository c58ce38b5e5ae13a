#include "analysis/ShiftChartWidget.h"

#include <QMouseEvent>
#include <QPainter>

ShiftChartWidget::ShiftChartWidget(QWidget* parent) : QWidget(parent) {
    setMouseTracking(true);
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAccessibleName(QStringLiteral("シフトチャート"));
}

void ShiftChartWidget::SetAnalyses(const GearAnalysis& current,
                                   const std::optional<GearAnalysis>& reference, SpeedUnit unit) {
    m_current = current;
    m_reference = reference;
    m_unit = unit;
    update();
}

ShiftChartPainter ShiftChartWidget::PainterFor(QSize size) const {
    return ShiftChartPainter(m_current, m_reference ? &*m_reference : nullptr, m_unit, size,
                             font());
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
