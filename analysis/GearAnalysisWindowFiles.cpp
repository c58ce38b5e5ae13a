#include <QClipboard>
#include <QGuiApplication>
#include <QHeaderView>
#include <QLabel>
#include <QLayout>
#include <QScreen>
#include <QScrollBar>
#include <QTableWidget>

#include "analysis/GearAnalysisWindow.h"
#include "analysis/ShiftChartWidget.h"
#include "core/GearTableFormats.h"
#include "core/SetupLabels.h"
#include "framework/FilePath.h"
#include "framework/UserInterface.h"
#include "widgets/ElidedLabel.h"

// The window's comparisons and exports: everything it reads or writes besides the settings.

bool GearAnalysisWindow::TakeReference(const std::string& path, ReferenceKind kind) {
    const GearAnalysisSources::ReadResult read = m_sources.readGearingFile(path);
    if (!read.record) {
        m_ui.ShowMessage(read.error);
        return false;
    }
    const bool started = !m_reference.has_value();
    m_reference = AnalyseGearing(*read.record, UnitToKmh(m_cruise, m_unit));
    m_referenceKind = kind;
    m_referencePath = path;
    m_referenceNote.clear();
    const std::string label = kind == ReferenceKind::Saved ? tr("保存版").toStdString() : "";
    const std::string& name = read.record->m_vehicleName;
    m_referenceName = (label.empty() ? name : label) + (name.empty() && label.empty() ? "" : " ") +
                      "(" + FileNameOf(path) + ")";
    Refresh();
    if (started)
        WidenForTable();
    return true;
}

bool GearAnalysisWindow::CompareWithFile(const std::string& path) {
    return TakeReference(path, ReferenceKind::File);
}

bool GearAnalysisWindow::CompareWithSaved() {
    const std::string path =
        m_sources.savedDocumentPath ? m_sources.savedDocumentPath() : std::string();
    if (path.empty()) {
        m_ui.ShowMessage(
            tr("このﾄﾞｷｭﾒﾝﾄはまだ保存されていないので、保存版と比較できません。").toStdString());
        return false;
    }
    return TakeReference(path, ReferenceKind::Saved);
}

void GearAnalysisWindow::ClearReference() {
    m_reference.reset();
    m_referenceKind = ReferenceKind::None;
    m_referencePath.clear();
    m_referenceName.clear();
    m_referenceNote.clear();
    Refresh();
}

// The saved version is always the document's: a file the document no longer is, or contents
// it no longer has, would be compared under its name.
void GearAnalysisWindow::DocumentStored() {
    if (m_referenceKind != ReferenceKind::Saved)
        return;
    const std::string path =
        m_sources.savedDocumentPath ? m_sources.savedDocumentPath() : std::string();
    if (!path.empty() && TakeReference(path, ReferenceKind::Saved))
        return;
    ClearReference();
    if (path.empty())
        m_referenceNote = tr("無題の車両には保存版がないので、保存版との比較をやめました。");
    m_referenceLabel->SetFullText(ReferenceText());
}

QString GearAnalysisWindow::ReferenceText() const {
    if (!m_reference)
        return m_referenceNote;
    return tr("比較対象: ") + QString::fromStdString(m_referenceName);
}

// The chart names each gearing by what tells it from the other (SetupLabels).
void GearAnalysisWindow::ShowLabels() {
    const VehicleSpec& current = m_current.calculated;
    if (!m_reference) {
        m_chart->SetLabels(current.m_vehicleName, {});
        return;
    }
    const VehicleSpec& reference = m_reference->calculated;
    const std::string documentFile =
        FileNameOf(m_sources.savedDocumentPath ? m_sources.savedDocumentPath() : std::string());
    const std::string referenceSource =
        m_referenceKind == ReferenceKind::Saved  ? tr("保存版").toStdString()
        : m_referenceKind == ReferenceKind::Pair ? tr("選んだ組み合わせ").toStdString()
                                                 : FileNameOf(m_referencePath);
    const bool ownFile = m_referenceKind == ReferenceKind::File && !documentFile.empty() &&
                         documentFile != referenceSource;
    const SetupLabelPair labels =
        SetupLabels({current.m_vehicleName, ownFile ? documentFile : tr("現在").toStdString(),
                     current.m_driveTeeth, current.m_drivenTeeth},
                    {reference.m_vehicleName, referenceSource, reference.m_driveTeeth,
                     reference.m_drivenTeeth});
    m_chart->SetLabels(labels.current, labels.reference);
}

// A comparison makes every cell longer: the window grows, as far as the screen allows, until
// the table needs no scroll bar across. Its width is then the one the settings keep.
void GearAnalysisWindow::WidenForTable() {
    layout()->activate();
    const int needed = m_table->horizontalHeader()->length() + 2 * m_table->frameWidth() +
                       (m_table->verticalScrollBar()->isVisible()
                            ? m_table->verticalScrollBar()->sizeHint().width()
                            : 0);
    const int extra = needed - m_table->width();
    if (extra <= 0)
        return;
    int widest = width() + extra;
    if (const QScreen* screen = this->screen())
        widest = std::min(widest, screen->availableGeometry().width());
    if (widest > width())
        resize(widest, height());
}

std::string GearAnalysisWindow::DocumentFolder() const {
    const std::string path =
        m_sources.savedDocumentPath ? m_sources.savedDocumentPath() : std::string();
    const auto slash = path.find_last_of('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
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
                                    ProposedExportName(m_current.calculated.m_vehicleName, ".csv"),
                                    tr("CSVファイル (*.csv)").toStdString(), ".csv"};
    const auto path = m_ui.ChooseFileToSave(request);
    return path && SaveCsvTo(*path);
}

bool GearAnalysisWindow::SavePng() {
    const FileDialogRequest request{tr("グラフをPNGで保存").toStdString(),
                                    ProposedExportName(m_current.calculated.m_vehicleName, ".png"),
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
