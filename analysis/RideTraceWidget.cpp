#include "analysis/RideTraceWidget.h"

#include <QPaintEvent>
#include <QPainter>

RideTraceWidget::RideTraceWidget(QWidget* parent) : QWidget(parent) {
    setMinimumHeight(160);
    setAccessibleName(tr("速度の推移"));
}

void RideTraceWidget::Show(const RideResult* result, SpeedUnit unit) {
    m_result = result;
    m_unit = unit;
    update();
}

void RideTraceWidget::ShowSimulated(std::vector<SimulatedTrace> traces) {
    m_simulated = std::move(traces);
    update();
}

QImage RideTraceWidget::Render(QSize size) const {
    QImage image(size, QImage::Format_ARGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    RideTracePainter(m_result, m_unit, size, &m_simulated).Paint(painter);
    return image;
}

void RideTraceWidget::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
    RideTracePainter(m_result, m_unit, size(), &m_simulated).Paint(painter);
}
