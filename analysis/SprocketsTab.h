#pragma once

#include <QWidget>

#include "core/BikeExtras.h"
#include "core/VehicleSpec.h"

class ChainInputs;
class QLabel;

// The analysis window's "Sprockets & chain" page: the chain as the rider describes it, and
// the sprocket pairs around the form's current pair.
class SprocketsTab : public QWidget {
    Q_OBJECT

public:
    explicit SprocketsTab(QWidget* parent = nullptr);

    void ShowExtras(const BikeExtras& extras);
    // `extras` with the chain as this page holds it.
    BikeExtras Apply(BikeExtras extras) const;
    void Follow(const VehicleSpec& calculated);

signals:
    void Edited();

private:
    ChainInputs* m_chain = nullptr;
    QLabel* m_status = nullptr;
    VehicleSpec m_calculated;
};
