#include "analysis/SprocketsTab.h"

#include <QLabel>
#include <QVBoxLayout>

#include "analysis/ChainInputs.h"

SprocketsTab::SprocketsTab(QWidget* parent) : QWidget(parent) {
    auto* layout = new QVBoxLayout(this);
    m_chain = new ChainInputs(this);
    m_status = new QLabel(this);
    m_status->setWordWrap(true);
    layout->addWidget(m_chain);
    layout->addWidget(m_status);
    layout->addStretch(1);
    connect(m_chain, &ChainInputs::Edited, this, &SprocketsTab::Edited);
}

void SprocketsTab::ShowExtras(const BikeExtras& extras) {
    m_chain->Show(extras.chain);
}

BikeExtras SprocketsTab::Apply(BikeExtras extras) const {
    extras.chain = m_chain->Chain();
    return extras;
}

void SprocketsTab::Follow(const VehicleSpec& calculated) {
    m_calculated = calculated;
}
