#pragma once

#include <QString>

#include <string>
#include <vector>

#include "analysis/AnalysisPage.h"
#include "core/GearTable.h"

class QCheckBox;
class QLabel;
class QTableWidget;
class ShiftChartWidget;

// The analysis window's "Gears" page: the gear table of every shown setup, the notes on the
// open bike's figures and the shift chart, with the switch that rolls them on the measured
// roll-out. With other setups each gear is a group of rows, one per setup.
class GearsPage : public AnalysisPage {
    Q_OBJECT

public:
    // `commandRow` (the window's export and print buttons) goes below the chart.
    explicit GearsPage(QWidget* commandRow, QWidget* parent = nullptr);

    // The page edits none of the extras.
    void ShowExtras(const BikeExtras&) override {}
    BikeExtras Apply(BikeExtras extras) const override { return extras; }
    void FollowSetups(const Comparison& comparison) override;

    // Whether the rider chose the measured roll-out; it is used only when there is a sound one.
    bool RolloutChosen() const;
    void SetRolloutChosen(bool chosen);

    QTableWidget* TableWidget() const { return m_table; }
    ShiftChartWidget* Chart() const { return m_chart; }
    // How much wider the table must be to need no scroll bar across; 0 when it fits.
    int WidthMissing();

signals:
    void RolloutToggled();

private:
    void FillTable(const GearTable& table, const std::vector<std::string>& labels);
    void FillComparedTable(const GearTable& table, const std::vector<std::string>& labels);
    void FitTableHeight();
    void ShowNotes(const std::vector<std::string>& notes);

    QCheckBox* m_useRollout = nullptr;
    QTableWidget* m_table = nullptr;
    QLabel* m_notes = nullptr;
    ShiftChartWidget* m_chart = nullptr;
};
