#pragma once

#include <QWidget>

#include <functional>
#include <optional>
#include <string>

#include "analysis/ExportFile.h"
#include "analysis/GearAnalysisSettings.h"
#include "core/BikeExtras.h"
#include "core/GearAnalysis.h"
#include "core/GearTable.h"

class QComboBox;
class QDoubleSpinBox;
class QLabel;
class QPushButton;
class QTabWidget;
class QTableWidget;
class ShiftChartWidget;
class SpeedometerTab;
class SprocketsTab;
class UserInterface;

// What the window needs from the program around it, so that it reads no form and no file
// format itself: reading a gearing file, the path the document was last saved to, and the
// message of a failed save.
struct GearAnalysisSources {
    struct ReadResult {
        std::optional<VehicleSpec> record;
        std::string error; // the message to show when there is no record
    };
    std::function<ReadResult(const std::string& path)> readGearingFile;
    std::function<std::string()> savedDocumentPath; // empty: never saved
    SaveErrorText saveErrorText;
};

// The analysis window: beside the main window, never modal. Its Gears page shows the gear table,
// the plausibility notes and the shift chart of the record it was last given (Follow), in
// km/h or mph at a cruising speed the rider types, compared with a reference gearing when
// one is chosen; it copies the table, and saves it as CSV and the chart as PNG. Its other pages
// plan sprockets and chain and work out the speedometer's error, from the bike's extras.
class GearAnalysisWindow : public QWidget {
    Q_OBJECT

public:
    GearAnalysisWindow(UserInterface& ui, GearAnalysisSources sources,
                       const GearAnalysisSettings& settings, QWidget* parent = nullptr);

    // Shows `record`: `typed` as the form held it, `calculated` after the calculation.
    void Follow(const VehicleSpec& typed, const VehicleSpec& calculated);

    // Compares with the gearing file at `path`; false (the rider has been told) when it
    // cannot be read.
    bool CompareWithFile(const std::string& path);
    // Compares with the document as last saved; false when it never was or cannot be read.
    bool CompareWithSaved();
    void ClearReference();

    void SetUnit(SpeedUnit unit);
    // The cruising speed in the current unit.
    void SetCruise(double cruise);

    // Exports; each asks for a file name first (the save ones) and reports a failure.
    void CopyTable();
    bool SaveCsv();
    bool SavePng();
    // The same without the file dialog.
    bool SaveCsvTo(const std::string& path);
    bool SavePngTo(const std::string& path);

    // Shows the bike's extras on the pages that use them; not an edit.
    void SetExtras(const BikeExtras& extras);
    const BikeExtras& Extras() const { return m_extras; }
    QTabWidget* Tabs() const { return m_tabs; }
    // The planner's pages, made now when they were not yet.
    SprocketsTab* Sprockets();
    SpeedometerTab* Speedometer();

    // Its state for the settings file, `open` included.
    GearAnalysisSettings Settings(bool open) const;

    const GearAnalysis& Current() const { return m_current; }
    const std::optional<GearAnalysis>& Reference() const { return m_reference; }
    GearTable Table() const;
    std::vector<std::string> Notes() const;
    ShiftChartWidget* Chart() const { return m_chart; }

signals:
    // After every refresh of the table and the chart.
    void Refreshed();
    // The rider edited the extras on a page; `extras` is all of them as they stand now.
    void ExtrasEdited(const BikeExtras& extras);

private:
    void CreateControls();
    void CreateTabs(QWidget* gears);
    void CreatePlannerPages();
    void OnExtrasEdited();
    void FollowTabs(const VehicleSpec& calculated);
    QWidget* CreateToolRow();
    QWidget* CreateExportRow();
    void Refresh();
    void FillTable(const GearTable& table);
    void FitTableHeight();
    // `label` names the reference beside its file; empty: the bike's name.
    bool TakeReference(const std::string& path, const std::string& label);
    bool Report(const std::optional<std::string>& error);
    double CruiseKmh() const;

    UserInterface& m_ui;
    GearAnalysisSources m_sources;
    VehicleSpec m_typed;
    GearAnalysis m_current;
    std::optional<GearAnalysis> m_reference;
    std::string m_referenceName;
    SpeedUnit m_unit = SpeedUnit::Kmh;
    double m_cruise = kDefaultCruiseKmh;

    QComboBox* m_unitBox = nullptr;
    QDoubleSpinBox* m_cruiseBox = nullptr;
    QLabel* m_referenceLabel = nullptr;
    QPushButton* m_clearReference = nullptr;
    QTableWidget* m_table = nullptr;
    QLabel* m_notes = nullptr;
    ShiftChartWidget* m_chart = nullptr;

    BikeExtras m_extras;
    QTabWidget* m_tabs = nullptr;
    SprocketsTab* m_sprockets = nullptr;
    SpeedometerTab* m_speedometer = nullptr;
};
