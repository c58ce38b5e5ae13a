#pragma once

#include <QWidget>

#include <optional>
#include <vector>

#include "analysis/ThrustChartPainter.h"
#include "core/ForceUnit.h"
#include "core/PerformanceModel.h"
#include "core/SpeedUnit.h"

class QPainter;

// The thrust chart (ThrustChartPainter) on the acceleration page, drawn afresh at the widget's
// size. The pointer reads off every gear's thrust at its speed. Thrust is in lbf when speeds are
// in mph, otherwise in the rider's choice of N or kgf.
class ThrustChartWidget : public QWidget {
    Q_OBJECT

public:
    explicit ThrustChartWidget(QWidget* parent = nullptr);

    void Show(std::optional<ThrustSetup> current, std::optional<ThrustSetup> reference,
              SpeedUnit unit, ForceUnit metricForce = ForceUnit::Newton);
    // Every compared setup that has a result, in their order.
    void Show(std::optional<ThrustSetup> current, std::vector<ThrustSetup> others, SpeedUnit unit,
              ForceUnit metricForce = ForceUnit::Newton);
    // The unit thrust is shown in now.
    ForceUnit ThrustUnit() const { return m_force; }
    // The pointer's texts at road speed `kmh`: one line per gear of the current setup.
    std::vector<QString> PointerTexts(double kmh) const;
    QImage Render(QSize size) const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    // Nothing while there is no current setup.
    std::optional<ThrustChartPainter> PainterFor(QSize size) const;

    std::optional<ThrustSetup> m_current;
    std::vector<ThrustSetup> m_others;
    SpeedUnit m_unit = SpeedUnit::Kmh;
    ForceUnit m_force = ForceUnit::Newton;
    std::optional<double> m_pointerKmh;
};
