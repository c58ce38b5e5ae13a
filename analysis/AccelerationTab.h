#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "analysis/AnalysisPage.h"
#include "core/BikeExtras.h"
#include "core/ForceUnit.h"
#include "core/GearAnalysis.h"
#include "core/PerformanceModel.h"
#include "core/SpeedUnit.h"

class AccelerationInputs;
class QComboBox;
class QLabel;
class QTableWidget;
class ThrustChartWidget;

// The analysis window's "Acceleration" page: the torque curve and the rider's figures, the
// wheel thrust in every gear against road speed, each gear's best shift, the real top speed
// and the run from standstill; beside them every other compared setup's, each run on its own
// engine and rider figures, with the differences against this bike. A compared setup without a
// torque curve says so; it never borrows this bike's. Without a torque curve of its own the
// page says what it needs.
class AccelerationTab : public AnalysisPage {
    Q_OBJECT

public:
    explicit AccelerationTab(QWidget* parent = nullptr);

    void ShowExtras(const BikeExtras& extras) override;
    // `extras` with the acceleration inputs as this page last held them whole; a sidecar
    // without them stays without until the rider edits them here.
    BikeExtras Apply(BikeExtras extras) const override;
    void FollowSetups(const Comparison& comparison) override;
    // Another compared setup: its gearing, its own acceleration inputs (none: no torque curve)
    // and its label.
    struct Other {
        GearAnalysis gearing;
        std::optional<PerformanceInputs> inputs;
        std::string label;
    };
    void Follow(const GearAnalysis& current, std::vector<Other> others, SpeedUnit unit);
    // The rider's choice for thrust with km/h (N or kgf); with mph it is lbf whatever it is.
    void SetMetricForce(ForceUnit metric);
    ForceUnit MetricForce() const { return m_metricForce; }
    QComboBox* ForceUnitBox() const { return m_forceBox; }
    // Reads a torque file's bytes into the curve; the message when it is refused.
    std::optional<std::string> ImportTorque(std::string_view bytes);

    const std::optional<PerformanceResult>& Result() const { return m_result; }
    // The first other setup's result, when it has one.
    std::optional<PerformanceResult> ReferenceResult() const;
    // Each other setup's result, or why it has none, in their order.
    const std::vector<std::variant<PerformanceResult, std::string>>& OtherResults() const {
        return m_otherResults;
    }
    // What the page needs or what is wrong; empty when it shows results.
    QString MessageText() const;
    // The notes about the curve (what an import decided, where it stops); empty when none.
    QString NotesText() const;
    AccelerationInputs* Inputs() const { return m_inputs; }
    QTableWidget* GearTable() const { return m_gears; }
    QTableWidget* Figures() const { return m_figures; }
    ThrustChartWidget* Chart() const { return m_chart; }
    // The per-gear table and the figures, as a CSV file holds them.
    std::string Csv() const;

signals:
    void MetricForceChosen(ForceUnit metric);
    void ImportRequested();
    void SaveCsvRequested();
    void SavePngRequested();

private:
    QWidget* CreateResults();
    QWidget* CreateForceSwitch(QWidget* parent);
    void OnInputsEdited();
    void Evaluate();
    void ShowMessage(const QString& text);
    void ShowNotes();
    void FillGears();
    void FillFigures();

    AccelerationInputs* m_inputs = nullptr;
    QLabel* m_message = nullptr;
    QLabel* m_notes = nullptr;
    QTableWidget* m_gears = nullptr;
    QTableWidget* m_figures = nullptr;
    ThrustChartWidget* m_chart = nullptr;
    QWidget* m_forceSwitch = nullptr;
    QComboBox* m_forceBox = nullptr;

    std::optional<PerformanceInputs> m_held;
    GearAnalysis m_current;
    std::vector<Other> m_others;
    SpeedUnit m_unit = SpeedUnit::Kmh;
    ForceUnit m_metricForce = ForceUnit::Newton;
    std::optional<PerformanceResult> m_result;
    std::vector<std::variant<PerformanceResult, std::string>> m_otherResults;
};
