#include <QClipboard>
#include <QGuiApplication>
#include <QLayout>
#include <QScreen>

#include "analysis/GearAnalysisWindow.h"
#include "analysis/GearsPage.h"
#include "analysis/ShiftChartWidget.h"
#include "core/GearTableFormats.h"
#include "framework/FilePath.h"
#include "framework/UserInterface.h"
#include "widgets/ElidedLabel.h"

// The window's comparisons and exports: everything it reads or writes besides the settings.

std::string GearAnalysisWindow::SavedPath() const {
    return m_sources.savedDocumentPath ? m_sources.savedDocumentPath() : std::string();
}

// Six setups at most: the rider is told instead of a setup silently left out.
bool GearAnalysisWindow::Added(bool added) {
    if (!added) {
        m_ui.ShowMessage(tr("比較できる設定は現在の車両を含めて%1つまでです。いずれかを外してから"
                            "追加してください。")
                             .arg(SetupList::kMostSetups)
                             .toStdString());
        return false;
    }
    m_referenceNote.clear();
    Refresh();
    // Each setup added may bring a longer label or figure: the window grows for it too.
    WidenForTable();
    return true;
}

bool GearAnalysisWindow::CompareWithFile(const std::string& path) {
    if (m_comparison.Setups().Full())
        return Added(false);
    const GearAnalysisSources::ReadResult read = m_sources.readGearingFile(path);
    if (!read.record) {
        m_ui.ShowMessage(read.error);
        return false;
    }
    return Added(
        m_comparison.Setups().AddFile(path, *read.record, read.extras, read.extrasProblem));
}

bool GearAnalysisWindow::CompareWithSaved() {
    const std::string path = SavedPath();
    if (path.empty()) {
        m_ui.ShowMessage(
            tr("このﾄﾞｷｭﾒﾝﾄはまだ保存されていないので、保存版と比較できません。").toStdString());
        return false;
    }
    if (!m_comparison.Setups().Find(SetupSource::Saved) && m_comparison.Setups().Full())
        return Added(false);
    const GearAnalysisSources::ReadResult read = m_sources.readGearingFile(path);
    if (!read.record) {
        m_ui.ShowMessage(read.error);
        return false;
    }
    return Added(m_comparison.Setups().SetSaved(path, *read.record));
}

void GearAnalysisWindow::ClearReference() {
    m_comparison.Setups().ClearOthers();
    m_referenceNote.clear();
    Refresh();
}

void GearAnalysisWindow::RemoveSetup(std::size_t index) {
    m_comparison.Setups().Remove(index);
    Refresh();
}

void GearAnalysisWindow::MoveSetup(std::size_t index, int step) {
    m_comparison.Setups().Move(index, step);
    Refresh();
}

void GearAnalysisWindow::ShowSetup(std::size_t index, bool shown) {
    m_comparison.Setups().SetShown(index, shown);
    Refresh();
}

// The saved version is always the document's: a file the document no longer is, or contents
// it no longer has, would be compared under its name.
void GearAnalysisWindow::DocumentStored() {
    const auto saved = m_comparison.Setups().Find(SetupSource::Saved);
    if (!saved)
        return;
    const std::string path = SavedPath();
    if (!path.empty()) {
        const GearAnalysisSources::ReadResult read = m_sources.readGearingFile(path);
        if (read.record && m_comparison.Setups().SetSaved(path, *read.record)) {
            Refresh();
            return;
        }
        if (!read.record)
            m_ui.ShowMessage(read.error);
    }
    m_comparison.Setups().Remove(*saved);
    if (path.empty())
        m_referenceNote = tr("無題の車両には保存版がないので、保存版との比較をやめました。");
    Refresh();
}

// Files and pairs were chosen for the bike that was open; they never follow the rider to the
// next one.
void GearAnalysisWindow::DocumentReplaced(const BikeExtras& extras) {
    for (std::size_t i = m_comparison.Setups().Count(); i > 1; --i) {
        if (m_comparison.Setups().At(i - 1).source != SetupSource::Saved)
            m_comparison.Setups().Remove(i - 1);
    }
    SetExtras(extras);
    Refresh();
}

std::optional<GearAnalysis> GearAnalysisWindow::Reference() const {
    if (m_comparison.ShownCount() < 2)
        return std::nullopt;
    return Analyses()[1];
}

QString GearAnalysisWindow::ReferenceText() const {
    if (m_comparison.ShownCount() < 2)
        return m_referenceNote;
    // Each with its file, which the label leaves out when the names already differ.
    QStringList labels;
    for (std::size_t k = 1; k < m_comparison.ShownCount(); ++k) {
        QString label = QString::fromStdString(Labels()[k]);
        const QString file = QString::fromStdString(FileNameOf(m_comparison.Shown(k).path));
        if (!file.isEmpty() && !label.contains(file))
            label += QStringLiteral(" [%1]").arg(file);
        labels << label;
    }
    return tr("比較対象: ") + labels.join(QStringLiteral(" / "));
}

// A comparison makes every cell longer: the window grows, as far as the screen allows, until
// the table needs no scroll bar across. Its width is then the one the settings keep.
void GearAnalysisWindow::WidenForTable() {
    layout()->activate();
    const int extra = m_gears->WidthMissing();
    if (extra <= 0)
        return;
    int widest = width() + extra;
    if (const QScreen* screen = this->screen())
        widest = std::min(widest, screen->availableGeometry().width());
    if (widest > width())
        resize(widest, height());
}

std::string GearAnalysisWindow::DocumentFolder() const {
    const std::string path = SavedPath();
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
                                    ProposedExportName(Current().calculated.m_vehicleName, ".csv"),
                                    tr("CSVファイル (*.csv)").toStdString(), ".csv"};
    const auto path = m_ui.ChooseFileToSave(request);
    return path && SaveCsvTo(*path);
}

bool GearAnalysisWindow::SavePng() {
    const FileDialogRequest request{tr("グラフをPNGで保存").toStdString(),
                                    ProposedExportName(Current().calculated.m_vehicleName, ".png"),
                                    tr("PNG画像 (*.png)").toStdString(), ".png"};
    const auto path = m_ui.ChooseFileToSave(request);
    return path && SavePngTo(*path);
}

bool GearAnalysisWindow::SaveCsvTo(const std::string& path) {
    const std::string csv = GearTableCsv(Table());
    return Export(path, QByteArray::fromStdString(csv));
}

bool GearAnalysisWindow::SavePngTo(const std::string& path) {
    const ShiftChartWidget* chart = Chart();
    const std::optional<QByteArray> png = PngBytes(chart->Render(chart->size()));
    if (!png)
        return Report(m_sources.saveErrorText(CFileException::genericException, path));
    return Export(path, *png);
}

bool GearAnalysisWindow::Export(const std::string& path, const QByteArray& bytes) {
    return Report(WriteExportFile(path, bytes, m_sources.saveErrorText, SavedPath()));
}
