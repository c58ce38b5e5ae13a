#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>

#include "analysis/GearAnalysisWindow.h"
#include "analysis/GearingSheet.h"
#include "analysis/RideTab.h"
#include "framework/UserInterface.h"

// The window's gearing sheet: printed, or saved as a PDF through the exports' safe path.

GearingSheetContent GearAnalysisWindow::SheetContent() const {
    GearingSheetContent content;
    const Comparison& compared = m_comparison;
    content.current = compared.Current();
    // Every shown setup, each with its own acceleration inputs; the first is the reference.
    content.labels = compared.Labels();
    for (std::size_t k = 1; k < compared.ShownCount(); ++k) {
        const std::optional<PerformanceInputs>& inputs = compared.Shown(k).extras.performance;
        const GearAnalysis& analysis = compared.Analyses()[k];
        const std::string& label = compared.Labels()[k];
        if (k == 1) {
            content.reference = analysis;
            content.referenceName = label;
            content.referencePerformance = inputs;
        } else {
            content.moreReferences.push_back({analysis, label, inputs});
        }
    }
    content.unit = compared.Cruise().Unit();
    content.cruise = compared.Cruise().Cruise();
    content.notes = Notes();
    content.performance = m_extras.performance;
    content.metricForce = m_metricForce;
    content.file = SavedPath();
    content.date = QDate::currentDate();
    // The ride as the Ride tab shows it: its lap, its setups.
    if (m_ride && !m_ride->Result().samples.empty())
        content.ride = GearingSheetContent::Ride{m_ride->Result(), m_ride->Labels(),
                                                 m_ride->LoadedPath().value_or(std::string()),
                                                 m_ride->LapTimes()};
    return content;
}

void GearAnalysisWindow::Print() {
    // Without a printer the dialog could only print to a file, which Save as PDF does better.
    if (QPrinterInfo::availablePrinters().isEmpty()) {
        m_ui.ShowMessage(
            tr("プリンタが見つかりません。「PDFで保存」でPDFにしてから印刷してください。")
                .toStdString());
        return;
    }
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageLayout(
        GearingSheet::Layout(GearingSheet::PageFor(printer.pageLayout().pageSize())));
    const GearingSheet sheet(SheetContent());
    printer.setDocName(sheet.Title());
    QPrintDialog dialog(&printer, this);
    dialog.setMinMax(1, sheet.PageCount());
    // A file printed from the dialog would not go through the safe writer; Save as PDF does.
    dialog.setOption(QAbstractPrintDialog::PrintToFile, false);
    if (dialog.exec() == QDialog::Accepted)
        PrintTo(printer);
}

bool GearAnalysisWindow::PrintTo(QPrinter& printer) {
    if (GearingSheet(SheetContent()).Print(printer))
        return true;
    return Report(tr("印刷できませんでした。").toStdString());
}

bool GearAnalysisWindow::SavePdf() {
    const FileDialogRequest request{tr("PDFで保存").toStdString(),
                                    ProposedExportName(Current().calculated.m_vehicleName, ".pdf"),
                                    tr("PDFファイル (*.pdf)").toStdString(), ".pdf"};
    const auto path = m_ui.ChooseFileToSave(request);
    return path && SavePdfTo(*path);
}

bool GearAnalysisWindow::SavePdfTo(const std::string& path) {
    const std::optional<QByteArray> pdf =
        GearingSheet(SheetContent()).Pdf(GearingSheet::DefaultPage());
    if (!pdf)
        return Report(GearingSheet::PdfFailedText().toStdString());
    return Export(path, *pdf);
}
