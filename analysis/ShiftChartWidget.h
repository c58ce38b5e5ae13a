#pragma once

#include <QWidget>

#include <optional>
#include <string>
#include <vector>

#include "analysis/ShiftChartPainter.h"

// The shift chart in the gear-analysis window. Drawn afresh at the widget's size on every
// paint; with the pointer over the plot it shows the speed there and every listed gear's rpm.
class ShiftChartWidget : public QWidget {
    Q_OBJECT

public:
    explicit ShiftChartWidget(QWidget* parent = nullptr);

    // The gearings to draw, the current one first, and the texts that name them (SetupLabels).
    void SetSetups(std::vector<GearAnalysis> analyses, std::vector<std::string> labels,
                   SpeedUnit unit);

    const std::vector<std::string>& Labels() const { return m_labels; }
    std::string CurrentLabel() const { return m_labels.empty() ? std::string() : m_labels[0]; }
    // The first other setup's label; empty when there is none.
    std::string ReferenceLabel() const { return m_labels.size() < 2 ? std::string() : m_labels[1]; }

    // The chart at `size`, without the pointer, as the PNG export writes it.
    QImage Render(QSize size) const;

    // The pointer's texts at the last position over the plot; empty elsewhere.
    std::vector<QString> PointerTexts() const;

    QSize sizeHint() const override { return {640, 400}; }
    QSize minimumSizeHint() const override { return {320, 200}; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    ShiftChartPainter PainterFor(QSize size) const;

    std::vector<GearAnalysis> m_analyses{GearAnalysis()};
    std::vector<std::string> m_labels;
    SpeedUnit m_unit = SpeedUnit::Kmh;
    std::optional<QPoint> m_pointer;
};
