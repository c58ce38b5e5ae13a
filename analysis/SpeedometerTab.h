#pragma once

#include <QWidget>

#include "core/BikeExtras.h"
#include "core/VehicleSpec.h"

class SpeedometerInputs;

// The analysis window's "Speedometer" page: where the dash takes its speed, how it reads
// against GPS, and what it will read after a change of sprockets or rear tyre.
class SpeedometerTab : public QWidget {
    Q_OBJECT

public:
    explicit SpeedometerTab(QWidget* parent = nullptr);

    void ShowExtras(const BikeExtras& extras);
    // `extras` with the speedometer and the roll-out as this page holds them.
    BikeExtras Apply(BikeExtras extras) const;
    void Follow(const VehicleSpec& calculated);

signals:
    void Edited();

private:
    SpeedometerInputs* m_inputs = nullptr;
    VehicleSpec m_calculated;
};
