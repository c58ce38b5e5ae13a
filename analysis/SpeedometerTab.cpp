#include "analysis/SpeedometerTab.h"

#include <QVBoxLayout>

#include "analysis/SpeedometerInputs.h"

SpeedometerTab::SpeedometerTab(QWidget* parent) : QWidget(parent) {
    auto* layout = new QVBoxLayout(this);
    m_inputs = new SpeedometerInputs(this);
    layout->addWidget(m_inputs);
    layout->addStretch(1);
    connect(m_inputs, &SpeedometerInputs::Edited, this, &SpeedometerTab::Edited);
}

void SpeedometerTab::ShowExtras(const BikeExtras& extras) {
    m_inputs->Show(extras);
}

BikeExtras SpeedometerTab::Apply(BikeExtras extras) const {
    return m_inputs->Apply(std::move(extras));
}

void SpeedometerTab::Follow(const VehicleSpec& calculated) {
    m_calculated = calculated;
}
