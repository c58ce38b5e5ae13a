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
#include "core/SprocketPair.h"

class AccelerationTab;
class ElidedLabel;
class QCheckBox;
class QComboBox;
class QDoubleSpinBox;
class QHBoxLayout;
class QLabel;
class QPrinter;
class QPushButton;
class QTabWidget;
class QTableWidget;
class ShiftChartWidget;
class SpeedometerTab;
class SprocketsTab;
class UserInterface;
struct GearingSheetContent;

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
    // A torque file's bytes (`bytes`), or the message (`error`) when it cannot be read.
    struct BytesResult {
        std::optional<std::string> bytes;
        std::string error;
    };
    std::function<BytesResult(const std::string& path)> readTorqueFile;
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
    // The comparison then follows the document (DocumentStored).
    bool CompareWithSaved();
    void ClearReference();
    // The document was replaced (New, Open) or saved: a comparison with its saved version
    // takes the file's contents now, or stops with a note when the document has no file.
    void DocumentStored();

    // Switching the unit converts the cruising speed to a whole number of the new unit;
    // switching back before it is changed restores the speed as it was.
    void SetUnit(SpeedUnit unit);
    // The cruising speed in the current unit. A speed that cannot be one (CruiseSpeedProblem)
    // is refused: the window keeps the last good one and says why. False when refused.
    bool SetCruise(double cruise);

    // Exports; each asks for a file name first (the save ones) and reports a failure.
    void CopyTable();
    bool SaveCsv();
    bool SavePng();
    // The same without the file dialog.
    bool SaveCsvTo(const std::string& path);
    bool SavePngTo(const std::string& path);

    // The gearing sheet: printed through the print dialog (Ctrl+P), or saved as a PDF after
    // the save dialog; each reports a failure.
    void Print();
    bool SavePdf();
    // The same without the dialogs.
    bool PrintTo(QPrinter& printer);
    bool SavePdfTo(const std::string& path);
    // What the sheet shows, as the window shows it now, dated today.
    GearingSheetContent SheetContent() const;
    // Shows the bike's extras on the pages that use them; not an edit.
    void SetExtras(const BikeExtras& extras);
    const BikeExtras& Extras() const { return m_extras; }
    QTabWidget* Tabs() const { return m_tabs; }
    // The planner's pages, made now when they were not yet.
    SprocketsTab* Sprockets();
    SpeedometerTab* Speedometer();
    AccelerationTab* Acceleration();
    // The acceleration page's table as CSV and its chart as PNG, through the one export path.
    bool SaveAccelerationCsvTo(const std::string& path);
    bool SaveAccelerationPngTo(const std::string& path);
    // Compares with the record as calculated with `pair`'s teeth (a pair chosen on the
    // Sprockets page); the comparison follows the record.
    void CompareWithPair(const SprocketPair& pair);
    // Whether the Gears page rolls on the measured roll-out of the extras (when there is one)
    // rather than on the tyre size; off, its figures are the main window's.
    void SetUseRollout(bool use);
    bool UsesRollout() const;

    // Its state for the settings file, `open` included.
    GearAnalysisSettings Settings(bool open) const;

    const GearAnalysis& Current() const { return m_current; }
    const std::optional<GearAnalysis>& Reference() const { return m_reference; }
    GearTable Table() const;
    std::vector<std::string> Notes() const;
    ShiftChartWidget* Chart() const { return m_chart; }
    // The line beside the comparison buttons: what is compared, or why nothing is.
    QString ReferenceText() const;
    // Why the last cruising speed typed was refused; empty when it was not.
    QString CruiseProblemText() const;

signals:
    // After every refresh of the table and the chart.
    void Refreshed();
    // The rider edited the extras on a page; `extras` is all of them as they stand now.
    void ExtrasEdited(const BikeExtras& extras);
    // The rider asked for `pair`'s teeth in the form's sprocket boxes.
    void ApplyPairRequested(const SprocketPair& pair);

private:
    void CreateControls();
    void CreateTabs(QWidget* gears);
    void CreatePlannerPages();
    void OnExtrasEdited();
    void FollowTabs();
    VehicleSpec OnRollout(const VehicleSpec& record) const;
    void ConnectAcceleration();
    QWidget* CreateToolRow();
    void AddUnitAndCruise(QHBoxLayout* layout);
    void AddComparisonButtons(QHBoxLayout* layout);
    QWidget* CreateExportRow();
    void AddPrintButtons(QHBoxLayout* row);
    void Refresh();
    void FillTable(const GearTable& table);
    void FitTableHeight();
    enum class ReferenceKind { None, File, Saved, Pair };
    bool TakeReference(const std::string& path, ReferenceKind kind);
    void ShowLabels();
    // The folder of the document's file, with a final '/', where the compare dialog starts.
    std::string DocumentFolder() const;
    void WidenForTable();
    bool Report(const std::optional<std::string>& error);
    // Every export goes through here: written whole, never over the open gearing file.
    bool Export(const std::string& path, const QByteArray& bytes);
    double CruiseKmh() const;

    UserInterface& m_ui;
    GearAnalysisSources m_sources;
    VehicleSpec m_typed;
    VehicleSpec m_calculated; // as the form calculated it
    SprocketPair m_referencePair;
    GearAnalysis m_current;
    std::optional<GearAnalysis> m_reference;
    std::string m_referenceName;
    std::string m_referencePath;
    ReferenceKind m_referenceKind = ReferenceKind::None;
    QString m_referenceNote; // why a comparison stopped by itself
    SpeedUnit m_unit = SpeedUnit::Kmh;
    double m_cruise = kDefaultCruiseSpeed;
    ForceUnit m_metricForce = ForceUnit::Newton; // the Acceleration page's thrust unit with km/h
    // The cruising speed before the last unit switch, restored by switching back to its unit
    // as long as the converted speed has not been changed.
    struct BeforeSwitch {
        SpeedUnit unit;
        double cruise;
        double converted;
    };
    std::optional<BeforeSwitch> m_beforeSwitch;

    QComboBox* m_unitBox = nullptr;
    QDoubleSpinBox* m_cruiseBox = nullptr;
    ElidedLabel* m_referenceLabel = nullptr;
    QLabel* m_cruiseProblem = nullptr;
    QPushButton* m_clearReference = nullptr;
    QTableWidget* m_table = nullptr;
    QLabel* m_notes = nullptr;
    ShiftChartWidget* m_chart = nullptr;

    BikeExtras m_extras;
    QTabWidget* m_tabs = nullptr;
    SprocketsTab* m_sprockets = nullptr;
    SpeedometerTab* m_speedometer = nullptr;
    AccelerationTab* m_acceleration = nullptr;
    QCheckBox* m_useRollout = nullptr;
};
