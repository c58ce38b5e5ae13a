#pragma once

#include <QWidget>

#include <optional>
#include <string>

#include "analysis/ShiftChartPainter.h"

// The shift chart in the gear-analysis window. Drawn afresh at the widget's size on every
// paint; with the pointer over the plot it shows the speed there and every listed gear's rpm.
class ShiftChartWidget : public QWidget {
    Q_OBJECT

public:
    explicit ShiftChartWidget(QWidget* parent = nullptr);

    // The gearings to draw; `reference` may be empty.
    void SetAnalyses(const GearAnalysis& current, const std::optional<GearAnalysis>& reference,
                     SpeedUnit unit);

    // The texts that name the gearings (SetupLabels); until set, the bikes' names.
    void SetLabels(const std::string& current, const std::string& reference);
    const std::string& CurrentLabel() const { return m_currentLabel; }
    const std::string& ReferenceLabel() const { return m_referenceLabel; }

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

    GearAnalysis m_current;
    std::optional<GearAnalysis> m_reference;
    SpeedUnit m_unit = SpeedUnit::Kmh;
    std::optional<QPoint> m_pointer;
    bool m_hasLabels = false;
    std::string m_currentLabel;
    std::string m_referenceLabel;
};
