#include "analysis/ThrustChartWidget.h"

#include <QMouseEvent>
#include <QPainter>

ThrustChartWidget::ThrustChartWidget(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("ThrustChart"));
    setMinimumSize(420, 300);
    setMouseTracking(true);
    setBackgroundRole(QPalette::Base);
    setAutoFillBackground(true);
}

void ThrustChartWidget::Show(std::optional<ThrustSetup> current,
                             std::optional<ThrustSetup> reference, SpeedUnit unit,
                             ForceUnit metricForce) {
    std::vector<ThrustSetup> others;
    if (reference)
        others.push_back(std::move(*reference));
    Show(std::move(current), std::move(others), unit, metricForce);
}

void ThrustChartWidget::Show(std::optional<ThrustSetup> current, std::vector<ThrustSetup> others,
                             SpeedUnit unit, ForceUnit metricForce) {
    m_current = std::move(current);
    m_others = std::move(others);
    m_unit = unit;
    m_force = ShownForceUnit(unit, metricForce);
    update();
}

std::optional<ThrustChartPainter> ThrustChartWidget::PainterFor(QSize size) const {
    if (!m_current)
        return std::nullopt;
    std::vector<const ThrustSetup*> others;
    for (const ThrustSetup& other : m_others)
        others.push_back(&other);
    return ThrustChartPainter(*m_current, std::move(others), m_unit, m_force, size);
}

std::vector<QString> ThrustChartWidget::PointerTexts(double kmh) const {
    const auto painter = PainterFor(size());
    return painter ? painter->PointerTexts(kmh) : std::vector<QString>();
}

QImage ThrustChartWidget::Render(QSize size) const {
    QImage image(size, QImage::Format_ARGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    if (const auto chart = PainterFor(size))
        chart->Paint(painter);
    return image;
}

void ThrustChartWidget::paintEvent(QPaintEvent*) {
    const auto chart = PainterFor(size());
    if (!chart)
        return;
    QPainter painter(this);
    chart->Paint(painter);
    if (m_pointerKmh)
        chart->PaintPointer(painter, *m_pointerKmh);
}

void ThrustChartWidget::mouseMoveEvent(QMouseEvent* event) {
    const auto chart = PainterFor(size());
    if (!chart)
        return;
    m_pointerKmh = chart->KmhAt(event->position().x());
    update();
}

void ThrustChartWidget::leaveEvent(QEvent*) {
    m_pointerKmh.reset();
    update();
}
