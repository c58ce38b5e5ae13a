#include <QTabWidget>

#include "analysis/ColumnMappingDialog.h"
#include "analysis/GearAnalysisWindow.h"
#include "analysis/RideTab.h"
#include "analysis/RideTraceWidget.h"
#include "core/VisibleText.h"
#include "framework/UserInterface.h"
#include "ride/LogFormat.h"

// The Ride page's files: the log it shows (read through the window's sources, its path kept in
// the sidecar beside the bike) and its exports, which go through the window's one export path.

void GearAnalysisWindow::ConnectRide() {
    connect(m_ride, &RideTab::ImportRequested, this, [this] {
        const FileDialogRequest request{
            tr("走行ログを読み込む").toStdString(), DocumentFolder(),
            tr("走行ログ (*.csv *.txt *.gpx *.nmea *.nma *.log);;すべてのファイル (*)")
                .toStdString(),
            ".csv"};
        if (const auto path = m_ui.ChooseFileToOpen(request))
            ImportRideLog(*path);
    });
    connect(m_ride, &RideTab::SaveCsvRequested, this, [this] {
        const FileDialogRequest request{
            tr("表をCSVで保存").toStdString(),
            ProposedExportName(Current().calculated.m_vehicleName, ".csv"),
            tr("CSVファイル (*.csv)").toStdString(), ".csv"};
        if (const auto path = m_ui.ChooseFileToSave(request))
            SaveRideCsvTo(*path);
    });
    connect(m_ride, &RideTab::SavePngRequested, this, [this] {
        const FileDialogRequest request{
            tr("グラフをPNGで保存").toStdString(),
            ProposedExportName(Current().calculated.m_vehicleName, ".png"),
            tr("PNG画像 (*.png)").toStdString(), ".png"};
        if (const auto path = m_ui.ChooseFileToSave(request))
            SaveRidePngTo(*path);
    });
    // The ride's roll-out becomes the tyre's measured one, an edit like one typed on the
    // Speedometer page, which shows it at once.
    connect(m_ride, &RideTab::RolloutChosen, this, [this](double rolloutMm) {
        for (AnalysisPage* page : Pages())
            m_extras = page->Apply(m_extras);
        m_extras.tyreRolloutMm = rolloutMm;
        for (AnalysisPage* page : Pages())
            page->ShowExtras(m_extras);
        if (UsesRollout())
            Refresh();
        emit ExtrasEdited(m_extras);
    });
}

RideTab* GearAnalysisWindow::Ride() {
    CreatePlannerPages();
    return m_ride;
}

bool GearAnalysisWindow::ImportRideLog(const std::string& path) {
    if (!m_sources.readRideLogBytes)
        return false;
    auto bytes = m_sources.readRideLogBytes(path);
    if (auto* error = std::get_if<RideLogError>(&bytes))
        return Report(error->message);
    const std::string& text = std::get<std::string>(bytes);
    RideLogOptions options;
    std::optional<std::string> columns;
    // A CSV of no known logger: the rider says where its figures are, from the first guess.
    if (DetectLogFormat(text) == LogFormat::Csv) {
        const auto mapping = ChooseColumns(text, path);
        if (!mapping)
            return false;
        options = {LogFormat::Csv, *mapping, false};
        columns = ColumnsText(*mapping);
    }
    auto read = ReadRideLog(text, path, options);
    if (auto* error = std::get_if<RideLogError>(&read))
        return Report(error->message);
    Ride()->ShowLog(std::get<RideLog>(std::move(read)), KeptRidePath(path), true, columns);
    return true;
}

std::optional<ColumnMapping> GearAnalysisWindow::ChooseColumns(const std::string& bytes,
                                                               const std::string& path) {
    ColumnMapping guess = GuessColumnMapping(bytes);
    // The same log imported again starts from the columns the rider chose for it before.
    if (m_extras.rideColumns && m_extras.rideLog && ResolvedRidePath(*m_extras.rideLog) == path) {
        const auto kept = ParseColumnsText(*m_extras.rideColumns, guess);
        if (const auto* mapping = std::get_if<ColumnMapping>(&kept))
            guess = *mapping;
    }
    if (m_chooseColumns)
        return m_chooseColumns(bytes, path, guess);
    ColumnMappingDialog dialog(bytes, path, guess, this);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.Mapping();
}

// A log read through a column mapping is read with the kept mapping again. A mapping that does
// not parse, or no longer reads the log (the file was replaced), gives way to the guess, and the
// page says so; the mapping stays kept, so nothing the rider wrote is lost.
void GearAnalysisWindow::OpenKeptRideLog() {
    if (!m_ride || !m_extras.rideLog || m_ride->LoadedPath() == m_extras.rideLog ||
        !m_sources.readRideLog)
        return;
    const std::string kept = *m_extras.rideLog;
    const std::string path = ResolvedRidePath(kept);
    std::optional<std::string> columnsProblem;
    RideLogOptions options;
    if (const auto& columns = m_extras.rideColumns) {
        auto mapping = ParseColumnsText(*columns);
        if (std::holds_alternative<std::string>(mapping))
            columnsProblem = *columns;
        else
            options = {LogFormat::Csv, std::get<ColumnMapping>(mapping),
                       !ColumnsTextNamesLayout(*columns)};
    }
    auto read = m_sources.readRideLog(path, options);
    if (auto* error = std::get_if<RideLogError>(&read); error && options.columns) {
        columnsProblem = *m_extras.rideColumns + ": " + error->message;
        read = m_sources.readRideLog(path, {});
    }
    if (auto* error = std::get_if<RideLogError>(&read))
        m_ride->ShowLogProblem(error->message);
    else
        m_ride->ShowLog(std::get<RideLog>(std::move(read)), kept, false);
    if (columnsProblem)
        m_ride->ShowColumnsNotUsed(VisibleText(*columnsProblem));
}

// Relative to the bike file's folder when the log is in it or below, so that a folder of a
// bike and its rides can move as one.
std::string GearAnalysisWindow::KeptRidePath(const std::string& path) const {
    const std::string folder = DocumentFolder();
    if (!folder.empty() && path.size() > folder.size() && path.starts_with(folder))
        return path.substr(folder.size());
    return path;
}

std::string GearAnalysisWindow::ResolvedRidePath(const std::string& kept) const {
    if (kept.starts_with('/'))
        return kept;
    return DocumentFolder() + kept;
}

bool GearAnalysisWindow::SaveRideCsvTo(const std::string& path) {
    return Export(path, QByteArray::fromStdString(Ride()->Csv()));
}

bool GearAnalysisWindow::SaveRidePngTo(const std::string& path) {
    RideTraceWidget* trace = Ride()->Trace();
    const std::optional<QByteArray> png =
        PngBytes(trace->Render(trace->size().expandedTo(QSize(1000, 400))));
    if (!png)
        return Report(m_sources.saveErrorText(CFileException::genericException, path));
    return Export(path, *png);
}
