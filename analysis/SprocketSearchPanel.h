#pragma once

#include <QWidget>

#include <vector>

#include "core/SpeedUnit.h"
#include "core/SprocketSearch.h"

class QComboBox;
class QDoubleSpinBox;
class QListWidget;

// The search over every pair a rider can buy (kSearchFronts × kSearchRears, not only the grid
// shown): a target as a final-ratio change in %, a top speed at the rev limit or an engine
// speed at the cruising speed in top gear, with a tolerance; the pairs that meet it listed
// closest first, those that fit the current chain before those that need another. Choosing
// what to search for starts from the current pair's figure and that kind's default tolerance.
class SprocketSearchPanel : public QWidget {
    Q_OBJECT

public:
    explicit SprocketSearchPanel(QWidget* parent = nullptr);

    // `pairs` are those searched; `current` is the bike's pair among them.
    void Show(const std::vector<PairFigures>& pairs, const SprocketPair& current, SpeedUnit unit);
    const std::vector<PairFigures>& Results() const { return m_results; }
    // The target as the boxes hold it, speeds in km/h.
    SprocketTarget Target() const;
    void SetTarget(SprocketTarget::Kind kind, double value, double tolerance);

signals:
    void PairClicked(const SprocketPair& pair);

private:
    void Search();
    void ShowUnits();
    void ResetTarget();

    QComboBox* m_kind = nullptr;
    QDoubleSpinBox* m_value = nullptr;
    QDoubleSpinBox* m_tolerance = nullptr;
    QListWidget* m_list = nullptr;
    std::vector<PairFigures> m_pairs;
    std::vector<PairFigures> m_results;
    SprocketPair m_current;
    SpeedUnit m_unit = SpeedUnit::Kmh;
};
