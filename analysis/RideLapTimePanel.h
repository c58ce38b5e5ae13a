#pragma once

#include <QWidget>

#include <string>
#include <vector>

#include "core/SpeedUnit.h"
#include "ride/RideLapTimes.h"

class QLabel;
class QTableWidget;

// The ride's lap ridden by every shown setup in the simulation: which is fastest here, how far
// the model is from the logged lap, and a row a setup with its lap time, its difference from
// the current setup and, a column a straight, what it gains or loses there and its top speed.
class RideLapTimePanel : public QWidget {
    Q_OBJECT

public:
    explicit RideLapTimePanel(QWidget* parent = nullptr);

    void Show(const RideLapTimes& times, SpeedUnit unit);
    // Nothing to simulate: no log, or no lap in it.
    void Clear();

    // Which setup is fastest and how far to trust it: the page shows it where it stays in sight.
    QLabel* Summary() const { return m_summary; }
    QTableWidget* Laps() const { return m_laps; }

private:
    void ShowTable(const RideLapTimes& times, SpeedUnit unit);

    QLabel* m_summary = nullptr;
    QTableWidget* m_laps = nullptr;
};
