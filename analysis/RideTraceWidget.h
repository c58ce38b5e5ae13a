#pragma once

#include <QImage>
#include <QWidget>

#include "analysis/RideTracePainter.h"
#include "core/SpeedUnit.h"
#include "ride/RideAnalysis.h"

// The Ride tab's speed trace (RideTracePainter) as a widget.
class RideTraceWidget : public QWidget {
    Q_OBJECT

public:
    explicit RideTraceWidget(QWidget* parent = nullptr);

    void Show(const RideResult* result, SpeedUnit unit);
    // The setups' simulated laps over the logged one.
    void ShowSimulated(std::vector<SimulatedTrace> traces);
    // The trace drawn at `size`, for the PNG export.
    QImage Render(QSize size) const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    const RideResult* m_result = nullptr;
    SpeedUnit m_unit = SpeedUnit::Kmh;
    std::vector<SimulatedTrace> m_simulated;
};
