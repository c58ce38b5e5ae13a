#include "analysis/KeptSpinBox.h"

#include <utility>

KeptSpinBox::KeptSpinBox(QWidget* parent) : QDoubleSpinBox(parent) {
    connect(this, &QDoubleSpinBox::valueChanged, this, [this] {
        if (!m_showing)
            m_kept.reset();
    });
}

void KeptSpinBox::ShowKept(double value) {
    const bool showing = std::exchange(m_showing, true);
    setValue(value);
    m_showing = showing;
    m_kept = value;
}
