#include <QClipboard>
#include <QGuiApplication>

#include "analysis/GearAnalysisWindow.h"
#include "analysis/ShiftChartWidget.h"
#include "core/GearTableFormats.h"
#include "framework/UserInterface.h"

// The window's comparisons and exports: everything it reads or writes besides the settings.

namespace {

std::string FileNameOf(const std::string& path) {
    const auto slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// The name a save dialog proposes: the bike's name, else "gearing", with the extension.
std::string ProposedName(const VehicleSpec& record, const char* extension) {
    std::string name = record.m_vehicleName.empty() ? std::string("gearing") : record.m_vehicleName;
    for (char& c : name) {
        if (c == '/')
            c = '_';
    }
    return name + extension;
}

} // namespace

bool GearAnalysisWindow::TakeReference(const std::string& path, const std::string& label) {
    const GearAnalysisSources::ReadResult read = m_sources.readGearingFile(path);
    if (!read.record) {
        m_ui.ShowMessage(read.error);
        return false;
    }
    m_reference = AnalyseGearing(*read.record, UnitToKmh(m_cruise, m_unit));
    const std::string& name = read.record->m_vehicleName;
    m_referenceName = (label.empty() ? name : label) + (name.empty() && label.empty() ? "" : " ") +
                      "(" + FileNameOf(path) + ")";
    Refresh();
    return true;
}

bool GearAnalysisWindow::CompareWithFile(const std::string& path) {
    return TakeReference(path, {});
}

bool GearAnalysisWindow::CompareWithSaved() {
    const std::string path =
        m_sources.savedDocumentPath ? m_sources.savedDocumentPath() : std::string();
    if (path.empty()) {
        m_ui.ShowMessage(
            tr("このﾄﾞｷｭﾒﾝﾄはまだ保存されていないので、保存版と比較できません。").toStdString());
        return false;
    }
    return TakeReference(path, tr("保存版").toStdString());
}

void GearAnalysisWindow::ClearReference() {
    m_reference.reset();
    m_referenceName.clear();
    Refresh();
}

bool GearAnalysisWindow::Report(const std::optional<std::string>& error) {
    if (error)
        m_ui.ShowMessage(*error);
    return !error;
}

void GearAnalysisWindow::CopyTable() {
    QGuiApplication::clipboard()->setText(QString::fromStdString(GearTableTsv(Table())));
}

bool GearAnalysisWindow::SaveCsv() {
    const FileDialogRequest request{tr("表をCSVで保存").toStdString(),
                                    ProposedName(m_current.calculated, ".csv"),
                                    tr("CSVファイル (*.csv)").toStdString(), ".csv"};
    const auto path = m_ui.ChooseFileToSave(request);
    return path && SaveCsvTo(*path);
}

bool GearAnalysisWindow::SavePng() {
    const FileDialogRequest request{tr("グラフをPNGで保存").toStdString(),
                                    ProposedName(m_current.calculated, ".png"),
                                    tr("PNG画像 (*.png)").toStdString(), ".png"};
    const auto path = m_ui.ChooseFileToSave(request);
    return path && SavePngTo(*path);
}

bool GearAnalysisWindow::SaveCsvTo(const std::string& path) {
    const std::string csv = GearTableCsv(Table());
    return Export(path, QByteArray::fromStdString(csv));
}

bool GearAnalysisWindow::SavePngTo(const std::string& path) {
    const std::optional<QByteArray> png = PngBytes(m_chart->Render(m_chart->size()));
    if (!png)
        return Report(m_sources.saveErrorText(CFileException::genericException, path));
    return Export(path, *png);
}

bool GearAnalysisWindow::Export(const std::string& path, const QByteArray& bytes) {
    const std::string document =
        m_sources.savedDocumentPath ? m_sources.savedDocumentPath() : std::string();
    return Report(WriteExportFile(path, bytes, m_sources.saveErrorText, document));
}
