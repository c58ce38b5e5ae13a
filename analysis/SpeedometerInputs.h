#pragma once

#include <QWidget>

#include "core/BikeExtras.h"

class KeptSpinBox;
class QComboBox;
class QTableWidget;

// What the rider knows of the speedometer and the rear tyre as it rolls: where the dash takes
// its speed, readings of the dash against a GPS, and a measured roll-out (one wheel turn on
// the ground, rider seated). Filling it never counts as an edit; every edit is told, and changes
// only the figure edited.
class SpeedometerInputs : public QWidget {
    Q_OBJECT

public:
    explicit SpeedometerInputs(QWidget* parent = nullptr);

    void Show(const BikeExtras& extras);
    // `extras` with the speedometer and the roll-out as the boxes hold them.
    BikeExtras Apply(BikeExtras extras) const;

signals:
    void Edited();

private:
    QWidget* CreateCalibration();
    void AddRow(double dash, double gps);
    std::vector<CalibrationPoint> Points() const;
    void OnEdited();

    QComboBox* m_sensor = nullptr;
    QTableWidget* m_points = nullptr;
    KeptSpinBox* m_rollout = nullptr;
    bool m_filling = false;
};
