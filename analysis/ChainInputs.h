#pragma once

#include <QWidget>

#include "core/BikeExtras.h"

class QComboBox;
class QDoubleSpinBox;
class QSpinBox;

// The chain as the rider describes it: size (or a pitch in mm), the links of the chain on the
// bike, and how far the axle may still move back and forward in the adjusters. A box left at
// its lowest value ("—") is not given. It shows the chain of the extras it is given and tells
// of every edit the rider makes; filling it never counts as an edit.
class ChainInputs : public QWidget {
    Q_OBJECT

public:
    explicit ChainInputs(QWidget* parent = nullptr);

    void Show(const std::optional<ChainExtras>& chain);
    // The chain the boxes hold; nothing when no box is given.
    std::optional<ChainExtras> Chain() const;

signals:
    void Edited();

private:
    void OnSizeChosen();
    void Connect();

    QComboBox* m_size = nullptr;
    QDoubleSpinBox* m_pitch = nullptr;
    QSpinBox* m_links = nullptr;
    QDoubleSpinBox* m_back = nullptr;
    QDoubleSpinBox* m_forward = nullptr;
    bool m_filling = false;
};
