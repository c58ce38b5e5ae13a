#include <QFile>
#include <QPageSize>

#include "analysis/GearingSheet.h"
#include "support/EnglishTexts.h"
#include "support/ExampleVehicles.h"
#include "support/PdfTools.h"
#include "support/UiTestFixture.h"

namespace {

GearingSheetContent SixGearSheet() {
    VehicleSpec record;
    SetSixGears(record);
    record.m_vehicleName = "SIX";
    GearingSheetContent content;
    content.current = AnalyseGearing(record);
    content.notes = {"一つ目の気づき"};
    content.file = "/garage/bikes/six.vxm";
    content.date = QDate(2026, 12, 17);
    return content;
}

class GearingSheetTest : public UiTest {
protected:
    PdfFacts Written(const GearingSheetContent& content,
                     const QPageSize& page = QPageSize(QPageSize::A4)) {
        const QString path = Path(QStringLiteral("sheet.pdf"));
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(GearingSheet(content).Pdf(page));
        file.close();
        return ReadPdf(path);
    }
};

TEST_F(GearingSheetTest, IsOneA4PageWithTheNameFileDateInputsAndTopGearSpeed) {
    const PdfFacts pdf = Written(SixGearSheet());
    ASSERT_TRUE(pdf.parses);
    EXPECT_EQ(pdf.pages, 1);
    EXPECT_EQ(pdf.pageSize, QStringLiteral("595 x 842 pts (A4)")) << pdf.pageSize.toStdString();
    for (const char* text :
         {"SIX", "/garage/bikes/six.vxm", "2026-12-17", "282.6", "600 mm", "10000 rpm",
          "2.5 / 2 / 1.6 / 1.25 / 1 / 0.8", "一つ目の気づき", "エンジン回転数"})
        EXPECT_TRUE(pdf.text.contains(QString::fromUtf8(text))) << text << "\n"
                                                                << pdf.text.toStdString();
}

TEST_F(GearingSheetTest, LetterPaperOnlyWhereThePrinterDefaultsToIt) {
    struct Case {
        QPageSize printerDefault;
        QPageSize::PageSizeId sheet;
    };
    for (const Case& c :
         {Case{QPageSize(QPageSize::Letter), QPageSize::Letter},
          Case{QPageSize(QPageSize::A4), QPageSize::A4},
          Case{QPageSize(QPageSize::Legal), QPageSize::A4}, Case{QPageSize(), QPageSize::A4}})
        EXPECT_EQ(GearingSheet::PageFor(c.printerDefault).id(), c.sheet)
            << c.printerDefault.name().toStdString();
    const PdfFacts letter = Written(SixGearSheet(), QPageSize(QPageSize::Letter));
    EXPECT_EQ(letter.pages, 1);
    EXPECT_EQ(letter.pageSize, QStringLiteral("612 x 792 pts (letter)"))
        << letter.pageSize.toStdString();
    EXPECT_TRUE(letter.text.contains(QStringLiteral("282.6")));
}

// Many notes give way to the chart rather than pushing it off the one page.
TEST_F(GearingSheetTest, AComparisonAndManyNotesStillLeaveTheChartOnTheOnePage) {
    GearingSheetContent content = SixGearSheet();
    VehicleSpec other = content.current.calculated;
    other.m_secondaryRatio = 3.0;
    content.reference = AnalyseGearing(other);
    content.referenceName = "OTHER (other.vxm)";
    content.notes.assign(60, "長い気づきの一行です。長い気づきの一行です。長い気づきの一行です。");
    const PdfFacts pdf = Written(content);
    EXPECT_EQ(pdf.pages, 1);
    for (const char* text : {"OTHER (other.vxm)", "235.5", "+20.0%", "エンジン回転数"})
        EXPECT_TRUE(pdf.text.contains(QString::fromUtf8(text))) << text << "\n"
                                                                << pdf.text.toStdString();
}

TEST_F(GearingSheetTest, SpeaksEnglishWithTheSameNumbers) {
    EnglishTexts english;
    const PdfFacts pdf = Written(SixGearSheet());
    for (const char* text : {"Rev limit", "10000 rpm", "Speed at the rev limit", "282.6", "Notes"})
        EXPECT_TRUE(pdf.text.contains(QString::fromUtf8(text))) << text << "\n"
                                                                << pdf.text.toStdString();
}

TEST_F(GearingSheetTest, TitleFallsBackToTheFileNameThenUntitled) {
    GearingSheetContent content = SixGearSheet();
    EXPECT_EQ(GearingSheet(content).Title(), QStringLiteral("SIX"));
    content.current.calculated.m_vehicleName.clear();
    EXPECT_EQ(GearingSheet(content).Title(), QStringLiteral("six.vxm"));
    content.file.clear();
    EXPECT_EQ(GearingSheet(content).Title(), QStringLiteral("無題"));
}

} // namespace
