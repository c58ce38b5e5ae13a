#pragma once

#include <QWidget>

#include <optional>
#include <vector>

#include "core/ForceUnit.h"
#include "core/PerformanceModel.h"
#include "core/SpeedUnit.h"

class QPainter;

// One setup as the thrust chart draws it: its model and what the model made of it.
struct ThrustSetup {
    PerformanceModel model;
    PerformanceResult result;
};

// Wheel thrust against road speed: one curve per gear in the shift chart's colours, the
// resistance, the shift points, and the top speed where thrust meets resistance. A reference
// setup is drawn dashed. The pointer reads off every gear's thrust at its speed. Thrust is in
// lbf when speeds are in mph, otherwise in the rider's choice of N or kgf.
class ThrustChartWidget : public QWidget {
    Q_OBJECT

public:
    explicit ThrustChartWidget(QWidget* parent = nullptr);

    void Show(std::optional<ThrustSetup> current, std::optional<ThrustSetup> reference,
              SpeedUnit unit, ForceUnit metricForce = ForceUnit::Newton);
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
    struct Frame;
    Frame FrameFor(QSize size) const;
    double Shown(double newtons) const;
    void Paint(QPainter& painter, QSize size) const;
    void PaintAxes(QPainter& painter, const Frame& frame) const;
    void PaintSetup(QPainter& painter, const Frame& frame, const ThrustSetup& setup,
                    bool dashed) const;
    void PaintGearLabels(QPainter& painter, const Frame& frame, const ThrustSetup& setup) const;
    void PaintMarks(QPainter& painter, const Frame& frame, const ThrustSetup& setup) const;
    void PaintPointer(QPainter& painter, const Frame& frame) const;

    std::optional<ThrustSetup> m_current;
    std::optional<ThrustSetup> m_reference;
    SpeedUnit m_unit = SpeedUnit::Kmh;
    ForceUnit m_force = ForceUnit::Newton;
    std::optional<double> m_pointerKmh;
};
