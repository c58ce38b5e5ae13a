#include <QAction>
#include <QHBoxLayout>
#include <QKeySequence>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QPushButton>

#include "analysis/GearAnalysisWindow.h"
#include "analysis/GearingSheet.h"
#include "framework/UserInterface.h"

// The window's gearing sheet: printed, or saved as a PDF through the exports' safe path.

void GearAnalysisWindow::AddPrintButtons(QHBoxLayout* row) {
    auto* print = new QPushButton(tr("印刷(&I)..."), row->parentWidget());
    auto* pdf = new QPushButton(tr("PDFで保存(&E)..."), row->parentWidget());
    const QKeySequence keys(QKeySequence::Print);
    print->setToolTip(keys.toString(QKeySequence::NativeText));
    row->addWidget(print);
    row->addWidget(pdf);
    auto* printAction = new QAction(this);
    printAction->setShortcut(keys);
    addAction(printAction);
    connect(printAction, &QAction::triggered, this, [this] { Print(); });
    connect(print, &QPushButton::clicked, printAction, &QAction::trigger);
    connect(pdf, &QPushButton::clicked, this, [this] { SavePdf(); });
}

GearingSheetContent GearAnalysisWindow::SheetContent() const {
    GearingSheetContent content;
    content.current = m_current;
    // Every shown setup, each with its own acceleration inputs; the first is the reference.
    content.labels = m_labels;
    const std::vector<std::size_t> shown = m_setups.ShownIndexes();
    for (std::size_t k = 1; k < m_analyses.size() && k < shown.size(); ++k) {
        const std::optional<PerformanceInputs>& inputs = m_setups.At(shown[k]).extras.performance;
        if (k == 1) {
            content.reference = m_analyses[k];
            content.referenceName = m_labels[k];
            content.referencePerformance = inputs;
        } else {
            content.moreReferences.push_back({m_analyses[k], m_labels[k], inputs});
        }
    }
    content.unit = m_unit;
    content.cruise = m_cruise;
    content.notes = Notes();
    content.performance = m_extras.performance;
    content.metricForce = m_metricForce;
    content.file = SavedPath();
    content.date = QDate::currentDate();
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
                                    ProposedExportName(m_current.calculated.m_vehicleName, ".pdf"),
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
