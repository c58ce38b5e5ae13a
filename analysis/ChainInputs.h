#pragma once

#include <QWidget>

#include "core/BikeExtras.h"

class KeptSpinBox;
class QComboBox;
class QSpinBox;

// The chain as the rider describes it: size (or a pitch in mm), the links of the chain on the
// bike, and how far the axle may still move back and forward in the adjusters. A box left at
// its lowest value ("—") is not given. It shows the chain of the extras it is given and tells
// of every edit the rider makes; filling it never counts as an edit. What it gives back is the
// file's chain with the rider's edits, and nothing else changed.
class ChainInputs : public QWidget {
    Q_OBJECT

public:
    explicit ChainInputs(QWidget* parent = nullptr);

    void Show(const std::optional<ChainExtras>& chain);
    // The chain the boxes hold; nothing when no box is given.
    std::optional<ChainExtras> Chain() const;
    // The rider fits a chain of `links` and moves the axle `axleMoveMm` back (negative:
    // forward): the room left in the adjusters shrinks on that side and grows on the other.
    // Told as an edit.
    void FitChain(int links, double axleMoveMm);

signals:
    void Edited();

private:
    void OnSizeChosen();
    void Connect();

    QComboBox* m_size = nullptr;
    KeptSpinBox* m_pitch = nullptr;
    QSpinBox* m_links = nullptr;
    KeptSpinBox* m_back = nullptr;
    KeptSpinBox* m_forward = nullptr;
    // The file's size until the rider picks one: a size the box does not list stays.
    std::optional<std::string> m_keptSize;
    bool m_filling = false;
};
