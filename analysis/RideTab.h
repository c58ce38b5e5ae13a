#pragma once

#include <QString>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "analysis/AnalysisPage.h"
#include "core/SpeedUnit.h"
#include "ride/RideAnalysis.h"
#include "ride/RideLapTimes.h"
#include "ride/RideLog.h"

class KeptSpinBox;
class QComboBox;
class QLabel;
class QPushButton;
class QTableWidget;
class RideLapTimePanel;
class RideTraceWidget;

// The Ride page: a ride log replayed in every shown setup. The log comes from the window (it
// reads no file itself); the page shows the lap chosen as a speed trace, its corners and
// straights' ends with each setup's gear and rpm there, and what each setup makes of the lap.
// What it edits: the log the sidecar keeps, the rider's pull floor for a bike without a torque
// curve, and the ride's roll-out taken as the measured one.
class RideTab : public AnalysisPage {
    Q_OBJECT

public:
    explicit RideTab(QWidget* parent = nullptr);

    void ShowExtras(const BikeExtras& extras) override;
    BikeExtras Apply(BikeExtras extras) const override;
    void FollowSetups(const Comparison& comparison) override;

    // Shows `log`, read from the file the sidecar keeps as `keptPath`. `imported`: the rider
    // chose it now, an edit, with `columns` the mapping it was read with (ColumnsText) when it
    // is a CSV of no known logger.
    void ShowLog(RideLog log, const std::string& keptPath, bool imported,
                 const std::optional<std::string>& columns = std::nullopt);
    // The kept columns did not read the log, which was then read with the guess (shown, or its
    // problem): said under the log; the columns stay kept until the rider imports it again.
    void ShowColumnsNotUsed(const std::string& why);
    // The log the sidecar names could not be read: said on the page, nothing else changes.
    void ShowLogProblem(const std::string& message);
    // The sidecar's path of the log shown (or that could not be read); none before any.
    const std::optional<std::string>& LoadedPath() const { return m_loadedPath; }
    const std::optional<std::string>& KeptColumns() const { return m_keptColumns; }

    const RideResult& Result() const { return m_result; }
    const RideLapTimes& LapTimes() const { return m_lapTimes; }
    // The lap shown, made ready for the simulation; none without a log.
    const std::shared_ptr<const PreparedRideLap>& PreparedLap() const { return m_prepared; }
    // The setups' names as the tables head them, in the result's order.
    const std::vector<std::string>& Labels() const { return m_labels; }
    // The corners-and-straights table as CSV, as the table shows it.
    std::string Csv() const;

    QComboBox* LapBox() const { return m_lapBox; }
    QLabel* LogLabel() const { return m_logLabel; }
    QLabel* RuleLabel() const { return m_ruleLabel; }
    QLabel* PullLabel() const { return m_pullLabel; }
    KeptSpinBox* PullFloorBox() const { return m_pullFloor; }
    QTableWidget* Events() const { return m_events; }
    QTableWidget* Stats() const { return m_stats; }
    QTableWidget* Histogram() const { return m_histogram; }
    QPushButton* RolloutButton() const { return m_rolloutButton; }
    RideTraceWidget* Trace() const { return m_trace; }
    RideLapTimePanel* LapTimePanel() const { return m_lapTimePanel; }

signals:
    void ImportRequested();
    void SaveCsvRequested();
    void SavePngRequested();
    // The rider took the ride's roll-out as the tyre's measured one.
    void RolloutChosen(double rolloutMm);
    // Another log or lap is shown: the lap the simulation rides (none when there is no log).
    void LapPrepared(std::shared_ptr<const PreparedRideLap> lap);

private:
    QWidget* CreateToolRow();
    QWidget* CreatePullFloorBox(QWidget* row);
    void ShowLaps();
    void Analyse();
    void ShowEvents();
    void ShowStats();
    void ShowHistogram();
    void ShowRollout();
    void PrepareLap();
    void SimulateLaps();
    void ShowPullRule();
    std::optional<double> PullFloor() const;

    std::optional<RideLog> m_log;
    std::optional<std::string> m_loadedPath;
    std::optional<std::string> m_keptPath;    // what Apply writes: the sidecar's, or the import's
    std::optional<std::string> m_keptColumns; // likewise
    std::optional<double> m_tyreRolloutMm;
    std::vector<RideSetup> m_setups;
    std::vector<std::string> m_labels;
    SpeedUnit m_unit = SpeedUnit::Kmh;
    RideResult m_result;
    int m_logVersion = 0; // a new one for every log shown, so its lap is prepared again
    std::optional<std::pair<int, int>> m_preparedFor; // the log version and the lap box's entry
    std::shared_ptr<const PreparedRideLap> m_prepared;
    RideLapTimes m_lapTimes;

    QLabel* m_logLabel = nullptr;
    QComboBox* m_lapBox = nullptr;
    QLabel* m_ruleLabel = nullptr;
    QLabel* m_pullLabel = nullptr;
    KeptSpinBox* m_pullFloor = nullptr;
    QLabel* m_rolloutLabel = nullptr;
    QPushButton* m_rolloutButton = nullptr;
    QPushButton* m_csvButton = nullptr;
    QPushButton* m_pngButton = nullptr;
    RideTraceWidget* m_trace = nullptr;
    RideLapTimePanel* m_lapTimePanel = nullptr;
    QTableWidget* m_events = nullptr;
    QTableWidget* m_stats = nullptr;
    QTableWidget* m_histogram = nullptr;
};
