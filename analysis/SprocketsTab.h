#pragma once

#include <memory>
#include <optional>

#include "analysis/AnalysisPage.h"
#include "core/BikeExtras.h"
#include "core/CruiseSpeed.h"
#include "core/SpeedUnit.h"
#include "core/SprocketGrid.h"
#include "core/VehicleSpec.h"
#include "ride/RideLapTimes.h"

class ChainInputs;
class LapTimeRankPanel;
class QLabel;
class QPushButton;
class QSpinBox;
class SprocketGridView;
class SprocketSearchPanel;

// The analysis window's "Sprockets & chain" page: the chain as the rider describes it, the
// grid of sprocket pairs around the form's current pair, and the search over it. A pair
// clicked is chosen: the Gears page compares it, the Speedometer page works it out, and it
// can be put into the form, with the chain it needs and the axle moved.
class SprocketsTab : public AnalysisPage {
    Q_OBJECT

public:
    explicit SprocketsTab(QWidget* parent = nullptr);

    void ShowExtras(const BikeExtras& extras) override;
    // `extras` with the chain as this page holds it.
    BikeExtras Apply(BikeExtras extras) const override;
    void FollowSetups(const Comparison& comparison) override;
    void Follow(const VehicleSpec& calculated, SpeedUnit unit, double cruiseKmh);

    // The form's pair; nothing when its sprocket boxes hold no whole counts.
    const std::optional<SprocketPair>& Current() const { return m_current; }
    const std::optional<SprocketPair>& Chosen() const { return m_chosen; }
    void Choose(const SprocketPair& pair);
    // No pair is chosen any more (it is no longer compared).
    void ForgetChoice();
    void SetRanges(const TeethRange& fronts, const TeethRange& rears);
    const std::vector<PairFigures>& Pairs() const { return m_pairs; }
    SprocketGridView* Grid() const { return m_grid; }
    SprocketSearchPanel* Search() const { return m_search; }
    LapTimeRankPanel* Rank() const { return m_rank; }
    // The ride's lap the grid's pairs can be ranked on (none: no ride imported).
    void SetRideLap(std::shared_ptr<const PreparedRideLap> lap);
    QString StatusText() const;

signals:
    // The rider chose a pair (grid or search list).
    void PairChosen(const SprocketPair& pair);
    void ApplyToFormRequested(const SprocketPair& pair);

private:
    QWidget* CreateRangeRow();
    QWidget* CreateChoiceRow();
    void Rebuild();
    void ResetRanges();
    void ShowChoice();
    void ApplyChosen();
    std::optional<ChainSetup> ChainSetupOf() const;
    void OfferPairsToRank();

    ChainInputs* m_chain = nullptr;
    QSpinBox* m_frontFrom = nullptr;
    QSpinBox* m_frontTo = nullptr;
    QSpinBox* m_rearFrom = nullptr;
    QSpinBox* m_rearTo = nullptr;
    QLabel* m_status = nullptr;
    SprocketGridView* m_grid = nullptr;
    QLabel* m_choice = nullptr;
    QPushButton* m_apply = nullptr;
    SprocketSearchPanel* m_search = nullptr;
    LapTimeRankPanel* m_rank = nullptr;
    QWidget* m_body = nullptr;
    VehicleSpec m_calculated;
    SpeedUnit m_unit = SpeedUnit::Kmh;
    double m_cruiseKmh = kDefaultCruiseSpeed;
    std::optional<SprocketPair> m_current;
    std::optional<SprocketPair> m_chosen;
    std::vector<PairFigures> m_pairs;
    bool m_filling = false;
};
