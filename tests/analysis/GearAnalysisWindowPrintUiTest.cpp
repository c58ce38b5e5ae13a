#include <QPageRanges>
#include <QPrinter>
#include <QPrinterInfo>
#include <QTableWidget>
#include <QTest>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <variant>

#include "analysis/AccelerationInputs.h"
#include "analysis/AccelerationTab.h"
#include "analysis/GearAnalysisWindow.h"
#include "analysis/GearingSheet.h"
#include "core/PerformanceModel.h"
#include "document/CVexmorDoc.h"
#include "framework/FileErrorMessages.h"
#include "support/AnalysisWindowFixture.h"
#include "support/ExamplePerformance.h"
#include "support/ExampleVehicles.h"
#include "support/PdfTools.h"

namespace {

BikeExtras WithTorqueCurve() {
    BikeExtras extras;
    extras.performance.emplace();
    extras.performance->torque = TwinTorque();
    return extras;
}

std::string Contents(const std::string& path) {
    std::ostringstream bytes;
    bytes << std::ifstream(path, std::ios::binary).rdbuf();
    return bytes.str();
}

class GearAnalysisWindowPrintTest : public AnalysisWindowTest {
protected:
    GearAnalysisWindow m_window{m_ui, Sources(), GearAnalysisSettings()};

    PdfFacts Printed(const QPageRanges& pages = {}) {
        QPrinter printer(QPrinter::HighResolution);
        printer.setPageRanges(pages);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(Path(QStringLiteral("printed.pdf")));
        printer.setPageLayout(GearingSheet::Layout(QPageSize(QPageSize::A4)));
        EXPECT_TRUE(m_window.PrintTo(printer));
        return ReadPdf(Path(QStringLiteral("printed.pdf")));
    }

    static void ExpectText(const PdfFacts& pdf, std::initializer_list<const char*> texts) {
        for (const char* text : texts)
            EXPECT_TRUE(pdf.text.contains(QString::fromUtf8(text))) << text << " is not in\n"
                                                                    << pdf.text.toStdString();
    }
};

TEST_F(GearAnalysisWindowPrintTest, SavesTheSheetAsOnePdfPageThroughTheSaveDialog) {
    m_savedPath = Save(SixGearBike(), QStringLiteral("six.vxm"));
    m_window.Follow(SixGearBike(), SixGearBike());
    const std::string pdf = Path(QStringLiteral("sheet.pdf")).toStdString();
    m_ui.chosenPaths = {pdf};
    ASSERT_TRUE(m_window.SavePdf());
    ASSERT_EQ(m_ui.fileDialogs.size(), 1u);
    EXPECT_EQ(m_ui.fileDialogs[0].proposedPath, "SIX.pdf");
    EXPECT_EQ(m_ui.fileDialogs[0].filterExtension, ".pdf");
    const PdfFacts facts = ReadPdf(QString::fromStdString(pdf));
    ASSERT_TRUE(facts.parses);
    EXPECT_EQ(facts.pages, 1);
    EXPECT_EQ(facts.pageSize, GearingSheet::DefaultPage().id() == QPageSize::Letter
                                  ? QStringLiteral("612 x 792 pts (letter)")
                                  : QStringLiteral("595 x 842 pts (A4)"));
    ExpectText(facts, {"SIX", "six.vxm", "282.6"});
    EXPECT_TRUE(m_ui.messages.empty());
}

TEST_F(GearAnalysisWindowPrintTest, TheSheetShowsTheComparisonAndUnitTheWindowShows) {
    m_window.Follow(SixGearBike(), SixGearBike());
    ASSERT_TRUE(m_window.CompareWithFile(Save(SixGearBike(3.0, "OTHER"), QStringLiteral("o.vxm"))));
    m_window.SetUnit(SpeedUnit::Mph);
    m_window.SetCruise(60);
    const std::string pdf = Path(QStringLiteral("compared.pdf")).toStdString();
    ASSERT_TRUE(m_window.SavePdfTo(pdf));
    // 6th gear at the rev limit in mph, then the reference's and the change.
    ExpectText(ReadPdf(QString::fromStdString(pdf)),
               {"OTHER", "175.6", "146.3", "+20.0%", "60 mph", "(未保存)"});
}

TEST_F(GearAnalysisWindowPrintTest, AFailedPdfIsReportedAndLeavesTheTargetAsItWas) {
    m_window.Follow(SixGearBike(), SixGearBike());
    const std::string folder = Path(QStringLiteral("folder.pdf")).toStdString();
    std::filesystem::create_directory(folder);
    EXPECT_FALSE(m_window.SavePdfTo(folder));
    EXPECT_EQ(m_ui.messages.size(), 1u);
    EXPECT_TRUE(std::filesystem::is_directory(folder));
    m_ui.chosenPaths = {std::nullopt};
    EXPECT_FALSE(m_window.SavePdf()); // a cancelled dialog writes nothing and says nothing
    EXPECT_EQ(m_ui.messages.size(), 1u);
}

// The longer sheet goes through the same export path: the open gearing file and a folder are
// refused and left as they were.
TEST_F(GearAnalysisWindowPrintTest, TheTwoPageSheetIsRefusedTheSameBadTargets) {
    m_savedPath = Save(SixGearBike(), QStringLiteral("six.vxm"));
    const std::string before = Contents(m_savedPath);
    m_window.Follow(SixGearBike(), SixGearBike());
    m_window.SetExtras(WithTorqueCurve());
    const std::string folder = Path(QStringLiteral("folder.pdf")).toStdString();
    std::filesystem::create_directory(folder);
    for (const std::string& target : {folder, m_savedPath})
        EXPECT_FALSE(m_window.SavePdfTo(target)) << target;
    EXPECT_EQ(m_ui.messages.size(), 2u);
    EXPECT_TRUE(std::filesystem::is_directory(folder));
    EXPECT_EQ(Contents(m_savedPath), before);
}

TEST_F(GearAnalysisWindowPrintTest, PrintsTheSameSheetOnThePrinterItIsGiven) {
    m_window.Follow(SixGearBike(), SixGearBike());
    const PdfFacts facts = Printed();
    EXPECT_EQ(facts.pages, 1);
    ExpectText(facts, {"SIX", "282.6", "エンジン回転数"});
}

// The bike's torque curve adds the acceleration page, printed and saved alike, with the
// figures the window's acceleration page works out.
TEST_F(GearAnalysisWindowPrintTest, ATorqueCurveAddsTheAccelerationPageToPrintAndPdf) {
    m_window.Follow(SixGearBike(), SixGearBike());
    m_window.SetExtras(WithTorqueCurve());
    const PerformanceResult expected =
        std::get<PerformanceModel>(
            PerformanceModel::Build(m_window.Current(), *WithTorqueCurve().performance))
            .Evaluate();
    const QString t100 = QString::number(*expected.run.t100S, 'f', 2) + QStringLiteral(" s");
    const std::string pdf = Path(QStringLiteral("sheet.pdf")).toStdString();
    ASSERT_TRUE(m_window.SavePdfTo(pdf));
    for (const PdfFacts& facts : {ReadPdf(QString::fromStdString(pdf)), Printed()}) {
        EXPECT_EQ(facts.pages, 2);
        ExpectText(facts, {"282.6", "加速"});
        EXPECT_TRUE(facts.text.contains(t100)) << t100.toStdString();
    }
}

// The print dialog's page range picks the pages; either one alone is a whole page.
TEST_F(GearAnalysisWindowPrintTest, PrintsOnlyThePagesThePrintDialogChose) {
    m_window.Follow(SixGearBike(), SixGearBike());
    m_window.SetExtras(WithTorqueCurve());
    struct Case {
        int page;
        const char* shown;
        const char* left;
    };
    for (const Case& c :
         {Case{1, "エンジン回転数", "0–100 km/h"}, Case{2, "0–100 km/h", "エンジン回転数"}}) {
        QPageRanges pages;
        pages.addPage(c.page);
        const PdfFacts facts = Printed(pages);
        EXPECT_EQ(facts.pages, 1) << c.page;
        EXPECT_TRUE(facts.text.contains(QString::fromUtf8(c.shown))) << c.page;
        EXPECT_FALSE(facts.text.contains(QString::fromUtf8(c.left))) << c.page;
    }
}

// The sheet prints the curve as last edited whole on the acceleration page; a half-typed row
// that makes no curve leaves the last whole one.
TEST_F(GearAnalysisWindowPrintTest, TheSheetFollowsTheCurveAsEditedOnTheAccelerationPage) {
    m_window.Follow(SixGearBike(), SixGearBike());
    m_window.SetExtras(WithTorqueCurve());
    QTableWidget* torque = m_window.Acceleration()->Inputs()->TorqueTable();
    torque->item(2, 1)->setText(QStringLiteral("80"));
    torque->item(3, 0)->setText(QStringLiteral("1000")); // below the row before: no curve
    ASSERT_FALSE(m_window.Acceleration()->MessageText().isEmpty());
    const std::string pdf = Path(QStringLiteral("edited.pdf")).toStdString();
    ASSERT_TRUE(m_window.SavePdfTo(pdf));
    const PdfFacts facts = ReadPdf(QString::fromStdString(pdf));
    EXPECT_EQ(facts.pages, 2);
    ExpectText(facts, {"最大 80.0 N·m (6500 rpm)"});
}

TEST_F(GearAnalysisWindowPrintTest, CtrlPWithoutAPrinterPointsToThePdfInsteadOfAnEmptyDialog) {
    if (!QPrinterInfo::availablePrinters().isEmpty())
        GTEST_SKIP() << "this machine has a printer: Ctrl+P would open the real print dialog";
    m_window.Follow(SixGearBike(), SixGearBike());
    m_window.show();
    m_window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&m_window));
    QTest::keyClick(&m_window, Qt::Key_P, Qt::ControlModifier);
    ASSERT_EQ(m_ui.messages.size(), 1u);
    EXPECT_NE(m_ui.messages[0].find("PDF"), std::string::npos) << m_ui.messages[0];
}

} // namespace
