#pragma once

#include <QWidget>

#include <functional>
#include <optional>
#include <string>
#include <variant>

#include "analysis/ExportFile.h"
#include "analysis/GearAnalysisSettings.h"
#include "core/BikeExtras.h"
#include "core/Comparison.h"
#include "core/GearAnalysis.h"
#include "core/GearTable.h"
#include "core/SprocketPair.h"
#include "framework/CommandTable.h"
#include "ride/RideLogReader.h"

class AccelerationTab;
class AnalysisPage;
class ElidedLabel;
class GearsPage;
class QComboBox;
class QDoubleSpinBox;
class QHBoxLayout;
class QLabel;
class QListWidget;
class QPrinter;
class QPushButton;
class QTabWidget;
class RideTab;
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
        std::string error;         // the message to show when there is no record
        BikeExtras extras;         // the file's own, from its sidecar
        std::string extrasProblem; // why its sidecar could not be read; empty when it could
    };
    std::function<ReadResult(const std::string& path)> readGearingFile;
    std::function<std::string()> savedDocumentPath; // empty: never saved
    // A torque file's bytes (`bytes`), or the message (`error`) when it cannot be read.
    struct BytesResult {
        std::optional<std::string> bytes;
        std::string error;
    };
    std::function<BytesResult(const std::string& path)> readTorqueFile;
    // A ride log read (ReadRideLogFile), or why it cannot be.
    std::function<std::variant<RideLog, RideLogError>(const std::string& path,
                                                      const RideLogOptions& options)>
        readRideLog;
    // A ride log's bytes (ReadRideLogBytes), for a log whose columns the rider names.
    std::function<std::variant<std::string, RideLogError>(const std::string& path)>
        readRideLogBytes;
    SaveErrorText saveErrorText;
};

// The analysis window: beside the main window, never modal. It is a shell around four pages
// (AnalysisPage: gears, sprockets and chain, speedometer, acceleration): it keeps the one
// Comparison they all follow (the record it was last given, up to five other setups, the unit
// and the cruising speed), the row that sets the unit, the speed and what is compared, the
// list of compared setups, and its commands (AnalysisCommands: comparing, exports, the sheet).
class GearAnalysisWindow : public QWidget {
    Q_OBJECT

public:
    GearAnalysisWindow(UserInterface& ui, GearAnalysisSources sources,
                       const GearAnalysisSettings& settings, QWidget* parent = nullptr);

    // Shows `record`: `typed` as the form held it, `calculated` after the calculation.
    void Follow(const VehicleSpec& typed, const VehicleSpec& calculated);

    // Asks for a gearing file and compares with it.
    void ChooseFileToCompare();
    // Adds the gearing file at `path`, with its own sidecar, to the compared setups; false
    // (the rider has been told) when it cannot be read or six setups are compared already.
    bool CompareWithFile(const std::string& path);
    // Adds the document as last saved; false when it never was or cannot be read. It then
    // follows the document (DocumentStored).
    bool CompareWithSaved();
    // Stops comparing: the open bike alone.
    void ClearReference();
    // The document was saved, or replaced (New, Open): the saved version takes the file's
    // contents now, or leaves with a note when the document has no file.
    void DocumentStored();
    // The document was replaced (New, Open): the setups compared with the bike that was open
    // leave with it (the saved version follows the document), and `extras` are shown.
    void DocumentReplaced(const BikeExtras& extras);
    // The compared setups, the open bike first.
    const SetupList& Setups() const { return m_comparison.Setups(); }
    const Comparison& Compared() const { return m_comparison; }
    void RemoveSetup(std::size_t index);
    void MoveSetup(std::size_t index, int step);
    void ShowSetup(std::size_t index, bool shown);
    // The shown setups' analyses and labels, the open bike's first.
    const std::vector<GearAnalysis>& Analyses() const { return m_comparison.Analyses(); }
    const std::vector<std::string>& Labels() const { return m_comparison.Labels(); }
    QListWidget* SetupListWidget() const { return m_setupList; }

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
    GearsPage* Gears() const { return m_gears; }
    // The window's dispatch table: every button and key of the window sends through it.
    const CommandTable& Commands() const { return m_commands; }
    // The planner's pages, made now when they were not yet.
    SprocketsTab* Sprockets();
    SpeedometerTab* Speedometer();
    AccelerationTab* Acceleration();
    RideTab* Ride();
    // Reads the ride log at `path` onto the Ride page and keeps it in the sidecar; false (the
    // rider has been told) when it cannot be read.
    bool ImportRideLog(const std::string& path);
    // Asks the rider where a CSV of no known logger keeps its figures, starting from `guess`;
    // none when the rider cancels. A dialog unless a test sets its own.
    using ColumnChooser = std::function<std::optional<ColumnMapping>(
        const std::string& bytes, const std::string& name, const ColumnMapping& guess)>;
    void SetColumnChooser(ColumnChooser chooser) { m_chooseColumns = std::move(chooser); }
    bool SaveRideCsvTo(const std::string& path);
    bool SaveRidePngTo(const std::string& path);
    // The acceleration page's table as CSV and its chart as PNG, through the one export path.
    bool SaveAccelerationCsvTo(const std::string& path);
    bool SaveAccelerationPngTo(const std::string& path);
    // Adds the open bike on `pair`'s teeth (a pair chosen on the Sprockets page) to the
    // compared setups, or takes it out when it is there; it follows the record.
    void CompareWithPair(const SprocketPair& pair);
    // Whether the Gears page rolls on the measured roll-out of the extras (when there is one)
    // rather than on the tyre size; off, its figures are the main window's.
    void SetUseRollout(bool use);
    bool UsesRollout() const;

    // Its state for the settings file, `open` included.
    GearAnalysisSettings Settings(bool open) const;

    const GearAnalysis& Current() const { return m_comparison.Current(); }
    // The first shown other setup, or nothing.
    std::optional<GearAnalysis> Reference() const;
    GearTable Table() const { return m_comparison.Table(); }
    std::vector<std::string> Notes() const { return m_comparison.Notes(); }
    ShiftChartWidget* Chart() const;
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
    void CreateTabs();
    void CreatePlannerPages();
    void OnExtrasEdited();
    void FollowExtrasAlone();
    void ConnectAcceleration();
    void ConnectRide();
    // Opens the log the sidecar keeps, once, when the Ride page does not show it yet.
    void OpenKeptRideLog();
    std::optional<ColumnMapping> ChooseColumns(const std::string& bytes, const std::string& path);
    std::string KeptRidePath(const std::string& path) const;
    std::string ResolvedRidePath(const std::string& kept) const;
    QWidget* CreateToolRow();
    void AddUnitAndCruise(QHBoxLayout* layout);
    void AddComparisonButtons(QHBoxLayout* layout);
    QWidget* CreateExportRow();
    void BindCommandKeys();
    QPushButton* CommandButton(int id, QWidget* parent);
    void RunCommand(int id);
    void UpdateCommandButtons();
    void Refresh();
    QWidget* CreateSetupRow();
    void ShowSetupList();
    bool Added(bool added);
    std::string SavedPath() const;
    // The folder of the document's file, with a final '/', where the compare dialog starts.
    std::string DocumentFolder() const;
    void WidenForTable();
    bool Report(const std::optional<std::string>& error);
    // Every export goes through here: written whole, never over the open gearing file.
    bool Export(const std::string& path, const QByteArray& bytes);
    // The pages made so far, the Gears page first.
    std::vector<AnalysisPage*> Pages() const;

    UserInterface& m_ui;
    GearAnalysisSources m_sources;
    Comparison m_comparison;
    QString m_referenceNote;                     // why a comparison stopped by itself
    ForceUnit m_metricForce = ForceUnit::Newton; // the Acceleration page's thrust unit with km/h
    CommandTable m_commands;
    std::vector<std::pair<int, QPushButton*>> m_commandButtons;

    QComboBox* m_unitBox = nullptr;
    QDoubleSpinBox* m_cruiseBox = nullptr;
    ElidedLabel* m_referenceLabel = nullptr;
    QLabel* m_cruiseProblem = nullptr;
    QListWidget* m_setupList = nullptr;
    QWidget* m_setupRow = nullptr;

    BikeExtras m_extras;
    QTabWidget* m_tabs = nullptr;
    GearsPage* m_gears = nullptr;
    SprocketsTab* m_sprockets = nullptr;
    SpeedometerTab* m_speedometer = nullptr;
    AccelerationTab* m_acceleration = nullptr;
    RideTab* m_ride = nullptr;
    ColumnChooser m_chooseColumns;
};
