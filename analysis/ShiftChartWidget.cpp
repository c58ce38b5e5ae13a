#include "analysis/ShiftChartWidget.h"

#include <QMouseEvent>
#include <QPainter>

ShiftChartWidget::ShiftChartWidget(QWidget* parent) : QWidget(parent) {
    setMouseTracking(true);
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAccessibleName(tr("シフトチャート"));
}

void ShiftChartWidget::SetAnalyses(const GearAnalysis& current,
                                   const std::optional<GearAnalysis>& reference, SpeedUnit unit) {
    m_current = current;
    m_reference = reference;
    m_unit = unit;
    update();
}

void ShiftChartWidget::SetLabels(const std::string& current, const std::string& reference) {
    m_hasLabels = true;
    m_currentLabel = current;
    m_referenceLabel = reference;
    update();
}

ShiftChartPainter ShiftChartWidget::PainterFor(QSize size) const {
    ShiftChartPainter painter(m_current, m_reference ? &*m_reference : nullptr, m_unit, size,
                              font());
    if (m_hasLabels)
        painter.SetLabels(m_currentLabel, m_referenceLabel);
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
