#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QPageSize>
#include <QRegularExpression>

#include <cstdlib>
#include <iterator>
#include <variant>

#include "analysis/GearingSheet.h"
#include "analysis/ShiftChartPainter.h"
#include "core/PerformanceModel.h"
#include "support/EnglishTexts.h"
#include "support/ExamplePerformance.h"
#include "support/ExampleRides.h"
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

PerformanceResult ModelResult(const GearAnalysis& gearing, const PerformanceInputs& inputs) {
    return std::get<PerformanceModel>(PerformanceModel::Build(gearing, inputs)).Evaluate();
}

QString Fixed(double value, int decimals) {
    return QString::number(value, 'f', decimals);
}

class GearingSheetTest : public UiTest {
protected:
    PdfFacts Written(const GearingSheetContent& content,
                     const QPageSize& page = QPageSize(QPageSize::A4)) {
        const QString path = Path(QStringLiteral("sheet.pdf"));
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        const std::optional<QByteArray> pdf = GearingSheet(content).Pdf(page);
        EXPECT_TRUE(pdf.has_value());
        file.write(pdf.value_or(QByteArray()));
        file.close();
        return ReadPdf(path);
    }

    static void ExpectText(const PdfFacts& pdf, const QStringList& texts) {
        for (const QString& text : texts)
            EXPECT_TRUE(pdf.text.contains(text)) << text.toStdString() << " is not in\n"
                                                 << pdf.text.toStdString();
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

// The table's row for `gear` as a reader of the PDF sees it: the first line whose first cell is
// the gear's name and which holds more, split into its cells.
QStringList RowCells(const PdfFacts& pdf, const QString& gear) {
    for (const QString& line : pdf.text.split(QLatin1Char('\n'))) {
        const QStringList cells =
            line.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts);
        if (cells.size() > 1 && cells[0] == gear)
            return cells;
    }
    return {};
}

// Worked by hand: overall ratio = gear × 2 × 2.5; per 1000 rpm 1000 × 60 × 0.001884 km ÷ overall;
// at the rev limit ten times that; at 100 km/h 100 ÷ (per 1000 rpm) × 1000 rpm; after an
// upshift 10000 rpm × next ÷ this. The upshifts land on 8000 rpm in four rows of five, so only
// a check of each row tells a row shifted or swapped from a right one.
TEST_F(GearingSheetTest, EachRowOfTheTableHoldsItsOwnGearsFigures) {
    const PdfFacts pdf = Written(SixGearSheet());
    const std::vector<std::vector<const char*>> rows = {
        {"1速", "12.5000", "9.04", "90.4", "11058", "8000", "2000"},
        {"2速", "10.0000", "11.30", "113.0", "8846", "8000", "2000"},
        {"3速", "8.0000", "14.13", "141.3", "7077", "7813", "2188"},
        {"4速", "6.2500", "18.09", "180.9", "5529", "8000", "2000"},
        {"5速", "5.0000", "22.61", "226.1", "4423", "8000", "2000"},
        {"6速", "4.0000", "28.26", "282.6", "3539"},
    };
    for (const std::vector<const char*>& row : rows) {
        QStringList cells;
        for (const char* cell : row)
            cells << QString::fromUtf8(cell);
        EXPECT_EQ(RowCells(pdf, cells[0]), cells) << pdf.text.toStdString();
    }
}

// A line break in a name would end the heading's line; every control character shows as the
// window shows it, in the heading, the file line and the comparison's name.
TEST_F(GearingSheetTest, ControlCharactersInNamesShowAsEscapesOnTheirOwnLine) {
    GearingSheetContent content = SixGearSheet();
    content.current.calculated.m_vehicleName = "CB\n400\x1b[2J\tSF";
    content.file = "/garage/a\rb.vxm";
    content.reference = content.current;
    content.referenceName = "OLD\nONE";
    const PdfFacts pdf = Written(content);
    ExpectText(pdf, {QStringLiteral("CB\\n400\\x1b[2J\\tSF"), QStringLiteral("/garage/a\\rb.vxm"),
                     QStringLiteral("OLD\\nONE")});
    EXPECT_EQ(GearingSheet(content).Title(), QStringLiteral("CB\\n400\\x1b[2J\\tSF"));
}

// A step of making the PDF that fails gives no PDF at all, never one with pages missing.
TEST_F(GearingSheetTest, AStepThatFailsGivesNoPdf) {
    const GearingSheet sheet(SixGearSheet());
    EXPECT_FALSE(sheet.Pdf(QPageSize()).has_value()) << "a page that is no page";
    QByteArray bytes;
    QBuffer closed(&bytes);
    EXPECT_FALSE(sheet.WritePdf(closed, QPageSize(QPageSize::A4)));
    QBuffer readOnly(&bytes);
    ASSERT_TRUE(readOnly.open(QIODevice::ReadOnly));
    EXPECT_FALSE(sheet.WritePdf(readOnly, QPageSize(QPageSize::A4)));
    EXPECT_TRUE(bytes.isEmpty());
    QBuffer writable(&bytes);
    ASSERT_TRUE(writable.open(QIODevice::WriteOnly));
    EXPECT_TRUE(sheet.WritePdf(writable, QPageSize(QPageSize::A4)));
    EXPECT_TRUE(bytes.startsWith("%PDF-"));
}

} // namespace

namespace {

TEST_F(GearingSheetTest, OnlyATorqueCurveAddsTheAccelerationPage) {
    PerformanceInputs noCurve = TwinInputs();
    noCurve.torque = TorqueCurve();
    struct Case {
        const char* name;
        std::optional<PerformanceInputs> performance;
        QPageSize page;
        int pages;
    };
    for (const Case& c :
         {Case{"no inputs", std::nullopt, QPageSize(QPageSize::A4), 1},
          Case{"inputs without a curve", noCurve, QPageSize(QPageSize::A4), 1},
          Case{"a curve on A4", TwinInputs(), QPageSize(QPageSize::A4), 2},
          Case{"a curve on Letter", TwinInputs(), QPageSize(QPageSize::Letter), 2}}) {
        GearingSheetContent content = SixGearSheet();
        content.performance = c.performance;
        const PdfFacts pdf = Written(content, c.page);
        ASSERT_TRUE(pdf.parses) << c.name;
        EXPECT_EQ(pdf.pages, c.pages) << c.name;
        EXPECT_EQ(pdf.text.contains(QStringLiteral("0–100 km/h")), c.pages == 2) << c.name;
    }
}

// The page prints the model's own figures for the gearing of the first page, rounded as the
// window's acceleration page rounds them.
TEST_F(GearingSheetTest, TheAccelerationPageShowsTheModelsShiftsPeaksAndRun) {
    GearingSheetContent content = SixGearSheet();
    content.performance = TwinInputs();
    const PerformanceResult expected = ModelResult(content.current, TwinInputs());
    ASSERT_EQ(expected.shifts.size(), 5u);
    ASSERT_TRUE(expected.run.t100S && expected.run.t400mS && expected.run.v400mKmh);
    const PdfFacts pdf = Written(content);
    QStringList texts = {Fixed(expected.topSpeed.kmh, 1) + QStringLiteral(" km/h"),
                         QString::fromStdString(GearName(expected.topSpeed.gear)),
                         Fixed(*expected.run.t100S, 2) + QStringLiteral(" s"),
                         Fixed(*expected.run.t400mS, 2) + QStringLiteral(" s"),
                         Fixed(*expected.run.v400mKmh, 1) + QStringLiteral(" km/h"),
                         expected.run.t200S ? Fixed(*expected.run.t200S, 2) + QStringLiteral(" s")
                                            : QStringLiteral("到達しない"),
                         QStringLiteral("5 点、最大 68.0 N·m (6500 rpm)"),
                         QStringLiteral("250 kg"),
                         QStringLiteral("最大駆動力"),
                         QStringLiteral("駆動力 (N)")};
    for (const GearShiftPoint& shift : expected.shifts)
        texts << Fixed(shift.speedKmh, 1) << Fixed(shift.rpm, 0) << Fixed(shift.rpmAfter, 0);
    for (const GearThrustPeak& peak : expected.peaks)
        texts << Fixed(peak.thrustN, 0);
    ExpectText(pdf, texts);
}

// Torque turned from power has digits no dyno measures: 12.5270 PS at 4000 rpm is 21.9959 N·m,
// shown as 22.0. The launch rpm and the limiter are inputs of the page, the limiter the reason
// for its top speed.
TEST_F(GearingSheetTest, TheAccelerationPageShowsTorqueToATenthTheLaunchRpmAndTheLimiter) {
    GearingSheetContent content = SixGearSheet();
    PerformanceInputs inputs = TwinInputs();
    inputs.torque = *TorqueCurve::FromPoints({{2000, 15.5}, {4000, 21.9959}, {10000, 18}});
    inputs.launchRpm = 3500;
    inputs.speedLimitKmh = 120;
    content.performance = inputs;
    ExpectText(Written(content),
               {QStringLiteral("3 点、最大 22.0 N·m (4000 rpm)"), QStringLiteral("3500 rpm"),
                QStringLiteral("120 km/h"), QStringLiteral("スピードリミッターで頭打ち")});
    content.performance->launchRpm.reset();
    content.performance->speedLimitKmh.reset();
    ExpectText(Written(content), {QStringLiteral("自動 (最大トルクの回転数)"),
                                  QStringLiteral("4000 rpm"), QStringLiteral("なし")});
}

TEST_F(GearingSheetTest, InMphTheAccelerationPageGivesMphAndPoundsForce) {
    GearingSheetContent content = SixGearSheet();
    content.performance = TwinInputs();
    content.unit = SpeedUnit::Mph;
    content.cruise = 60;
    const PerformanceResult expected = ModelResult(content.current, TwinInputs());
    ExpectText(Written(content),
               {Fixed(KmhToUnit(expected.topSpeed.kmh, SpeedUnit::Mph), 1) + QStringLiteral(" mph"),
                Fixed(KmhToUnit(expected.shifts[0].speedKmh, SpeedUnit::Mph), 1),
                Fixed(expected.peaks[0].thrustN / 4.4482216152605, 0), QStringLiteral("(lbf)"),
                QStringLiteral("0–60 mph"),
                Fixed(*expected.run.t60mphS, 2) + QStringLiteral(" s")});
}

TEST_F(GearingSheetTest, AForcedThrustUnitWinsOverTheOneMphImplies) {
    GearingSheetContent content = SixGearSheet();
    content.performance = TwinInputs();
    content.unit = SpeedUnit::Mph;
    content.cruise = 60;
    content.force = ForceUnit::Newton;
    const PerformanceResult expected = ModelResult(content.current, TwinInputs());
    const PdfFacts pdf = Written(content);
    ExpectText(pdf, {QStringLiteral("(N)"), Fixed(expected.peaks[0].thrustN, 0)});
    EXPECT_FALSE(pdf.text.contains(QStringLiteral("(lbf)")));
}

TEST_F(GearingSheetTest, WithKilogramForceChosenTheThrustTableIsInKgf) {
    GearingSheetContent content = SixGearSheet();
    content.performance = TwinInputs();
    content.metricForce = ForceUnit::KilogramForce;
    const PerformanceResult expected = ModelResult(content.current, TwinInputs());
    ExpectText(Written(content), {Fixed(expected.peaks[0].thrustN / 9.80665, 1),
                                  QStringLiteral("(kgf)"), QStringLiteral("0–100 km/h")});
}

// The reference runs on its own engine and rider (here 40 kg lighter), and its change is
// against this bike.
TEST_F(GearingSheetTest, WithAComparisonEachFigureHasTheReferencesOwnAndTheChange) {
    GearingSheetContent content = SixGearSheet();
    content.performance = TwinInputs();
    VehicleSpec shorter = content.current.calculated;
    shorter.m_secondaryRatio = 3.0;
    content.reference = AnalyseGearing(shorter);
    content.referenceName = "SHORT (short.vxm)";
    PerformanceInputs lighter = TwinInputs();
    lighter.massKg -= 40;
    content.referencePerformance = lighter;
    const PerformanceResult now = ModelResult(content.current, TwinInputs());
    const PerformanceResult other = ModelResult(*content.reference, lighter);
    const GearingSheet sheet(content);
    ASSERT_TRUE(sheet.Acceleration());
    // The change is worked from the unrounded times, as the window works it.
    const double change = *other.run.t100S - *now.run.t100S;
    ASSERT_GE(std::abs(change), 0.005) << "the two setups must differ in 0-100 km/h";
    const QString sign = change < 0 ? QStringLiteral("−") : QStringLiteral("+");
    ExpectText(Written(content), {QStringLiteral("比較対象 %1 s").arg(Fixed(*other.run.t100S, 2)),
                                  QStringLiteral("差 %1%2 s").arg(sign, Fixed(std::abs(change), 2)),
                                  Fixed(*now.run.t100S, 2) + QStringLiteral(" s")});
}

// Without a curve of its own the reference gets no figures, and the page says why.
TEST_F(GearingSheetTest, AReferenceWithoutATorqueCurveIsNeverRunOnThisBikes) {
    GearingSheetContent content = SixGearSheet();
    content.performance = TwinInputs();
    VehicleSpec shorter = content.current.calculated;
    shorter.m_secondaryRatio = 3.0;
    content.reference = AnalyseGearing(shorter);
    const PdfFacts pdf = Written(content);
    EXPECT_TRUE(pdf.text.contains(QStringLiteral("比較対象にはトルクカーブがありません")));
    EXPECT_FALSE(pdf.text.contains(QStringLiteral("比較対象 ")));
}

// The chart's legend names the setups as the window does, sprockets included.
TEST_F(GearingSheetTest, TheLegendCarriesEachSetupsSprockets) {
    GearingSheetContent content = SixGearSheet();
    VehicleSpec other = content.current.calculated;
    other.m_secondaryRatio = 43.0 / 16;
    content.reference = AnalyseGearing(other);
    content.labels = {"CBR600RR 16/42", "CBR600RR 16/43"};
    ExpectText(Written(content), {QStringLiteral("CBR600RR 16/42"), QStringLiteral("16/43")});
}

// A curve the model cannot run the bike with still gets its page, which says why.
TEST_F(GearingSheetTest, AnAccelerationPageTheModelCannotFillSaysWhy) {
    GearingSheetContent content = SixGearSheet();
    content.performance = TwinInputs();
    content.performance->efficiency = 1.5;
    const GearingSheet sheet(content);
    EXPECT_TRUE(sheet.HasAccelerationPage());
    EXPECT_FALSE(sheet.Acceleration());
    ASSERT_FALSE(sheet.AccelerationProblem().isEmpty());
    const PdfFacts pdf = Written(content);
    EXPECT_EQ(pdf.pages, 2);
    EXPECT_FALSE(pdf.text.contains(QStringLiteral("0–100 km/h")));
    // pdftotext may break the message across lines; its first words are enough.
    ExpectText(pdf, {sheet.AccelerationProblem().left(8), QStringLiteral("1.5")});
}

TEST_F(GearingSheetTest, TheAccelerationPageSpeaksEnglishWithTheSameNumbers) {
    EnglishTexts english;
    GearingSheetContent content = SixGearSheet();
    content.performance = TwinInputs();
    const PerformanceResult expected = ModelResult(content.current, TwinInputs());
    const PdfFacts pdf = Written(content);
    EXPECT_EQ(pdf.pages, 2);
    ExpectText(pdf, {QStringLiteral("Acceleration"), QStringLiteral("Shift speed"),
                     QStringLiteral("5 points, peak 68.0 N·m at 6500 rpm"),
                     QStringLiteral("400 m time"), Fixed(*expected.run.t100S, 2)});
    for (const char* japanese : {"加速", "最高速", "シフト"})
        EXPECT_FALSE(pdf.text.contains(QString::fromUtf8(japanese))) << japanese;
}

} // namespace

namespace {

// The twin on its own curve beside the same bike on a shorter (3.0) and a taller (2.2, named
// `tallName`) final drive, each with the twin's curve.
GearingSheetContent ThreeSetupSheet(const std::string& tallName) {
    GearingSheetContent content = SixGearSheet();
    content.performance = TwinInputs();
    VehicleSpec shorter = content.current.calculated;
    shorter.m_secondaryRatio = 3.0;
    VehicleSpec taller = content.current.calculated;
    taller.m_secondaryRatio = 2.2;
    content.reference = AnalyseGearing(shorter);
    content.referenceName = "SHORT";
    content.referencePerformance = TwinInputs();
    content.moreReferences.push_back({AnalyseGearing(taller), tallName, TwinInputs()});
    content.labels = {"SIX", "SHORT", tallName};
    return content;
}

// Pixels of `image` within a small distance of `color`: anti-aliasing blends a line's edges.
int PixelsOf(const QImage& image, const QColor& color) {
    int count = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor pixel = image.pixelColor(x, y);
            if (std::abs(pixel.red() - color.red()) + std::abs(pixel.green() - color.green()) +
                    std::abs(pixel.blue() - color.blue()) <
                24)
                ++count;
        }
    }
    return count;
}

// Every compared setup with a curve of its own is on the sheet's thrust chart, each in the
// colour the window's page gives it, not only the first.
TEST_F(GearingSheetTest, TheThrustChartDrawsEveryComparedSetupWithACurve) {
    Written(ThreeSetupSheet("TALL"));
    bool ok = false;
    const QString stem = Path(QStringLiteral("page"));
    RunPoppler(QStringLiteral("pdftoppm"),
               {QStringLiteral("-f"), QStringLiteral("2"), QStringLiteral("-l"),
                QStringLiteral("2"), QStringLiteral("-r"), QStringLiteral("100"),
                QStringLiteral("-png"), Path(QStringLiteral("sheet.pdf")), stem},
               ok);
    ASSERT_TRUE(ok);
    const QImage page(stem + QStringLiteral("-2.png"));
    ASSERT_FALSE(page.isNull());
    EXPECT_GT(PixelsOf(page, ShiftChartPainter::SetupColor(1)), 20);
    EXPECT_GT(PixelsOf(page, ShiftChartPainter::SetupColor(2)), 20);
}

} // namespace

namespace {

// A compared setup's label longer than its column gives way in the middle; the figure beside
// it stays whole.
TEST_F(GearingSheetTest, ALongSetupLabelNeverRunsIntoItsFigure) {
    const std::string name = "MT-07 (a-long-file-name-for-a-candidate-setup.vxm) 15/45";
    const GearingSheetContent content = ThreeSetupSheet(name);
    const PerformanceResult other = ModelResult(content.moreReferences[0].gearing, TwinInputs());
    const PdfFacts pdf = Written(content);
    // Read as laid out: the label, shortened, then space, then the figure on the same line.
    const QRegularExpression line(QStringLiteral("…[^\\n]*15/45 +%1 s、差")
                                      .arg(QRegularExpression::escape(Fixed(*other.run.t100S, 2))));
    EXPECT_TRUE(pdf.text.contains(line)) << pdf.text.toStdString();
}

} // namespace

namespace {

// The five-sample lap replayed in the six-gear example (secondary 2.5, SIX)
// and on a shorter secondary of 3.0 (15/45), both with the rider's floor of 6000 rpm:
// rpm = km/h × gear ratio × 2 × secondary ÷ 0.11304.
GearingSheetContent RideSheet() {
    const RideLog log = FiveSampleLap();
    const std::vector<RideSetup> setups = {{"SIX", SixGearBike(2.5), {}, 6000},
                                           {"15/45", SixGearBike(3.0), {}, 6000}};
    GearingSheetContent content = SixGearSheet();
    content.ride = GearingSheetContent::Ride{
        AnalyseRide(log, std::nullopt, setups), {"SIX", "15/45"}, "rides/ring.csv", {}};
    return content;
}

// The first line of the PDF's text that holds `cells` one after another.
bool HasRow(const PdfFacts& pdf, const QStringList& cells) {
    for (const QString& line : pdf.text.split(QLatin1Char('\n'))) {
        if (line.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts)
                .join(QLatin1Char(' '))
                .contains(cells.join(QLatin1Char(' '))))
            return true;
    }
    return false;
}

} // namespace

TEST_F(GearingSheetTest, OnlyARideWithSamplesAddsTheRidePageAfterTheOthers) {
    GearingSheetContent empty = RideSheet();
    empty.ride->result = {};
    GearingSheetContent curved = RideSheet();
    curved.performance = TwinInputs();
    const struct {
        const char* name;
        GearingSheetContent content;
        int pages;
    } cases[] = {
        {"no ride", SixGearSheet(), 1},
        {"a ride without samples", empty, 1},
        {"a ride", RideSheet(), 2},
        {"a ride and a torque curve", curved, 3},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(GearingSheet(c.content).PageCount(), c.pages) << c.name;
        const PdfFacts pdf = Written(c.content);
        EXPECT_EQ(pdf.pages, c.pages) << c.name;
        EXPECT_EQ(pdf.text.contains(QStringLiteral("rides/ring.csv")),
                  c.pages > 1 && c.content.ride)
            << c.name;
    }
}

// Worked by hand: at the straight's end at 120 km/h both are in 3rd, the shorter gearing at
// 120 × 1.6 × 2 × 3 ÷ 0.11304 = 10191 rpm, past its 10000 limit (red); at the corner at
// 60 km/h the bike turns 5308 rpm as logged, under the rider's 6000 (amber), the shorter
// gearing 6369.
TEST_F(GearingSheetTest, TheRidePageTableIsTheTabsWithItsColoursAndLegend) {
    const GearingSheet sheet(RideSheet());
    EXPECT_EQ(sheet.RideHeader(),
              QStringList({QStringLiteral("#"), QStringLiteral("種類"), QStringLiteral("時間 (s)"),
                           QStringLiteral("距離 (m)"), QStringLiteral("速度 (km/h)"),
                           QStringLiteral("ギア\nSIX"), QStringLiteral("回転数\nSIX"),
                           QStringLiteral("ギア\n15/45"), QStringLiteral("回転数\n15/45")}));
    using Mark = GearingSheet::CellMark;
    const struct {
        std::vector<const char*> texts;
        std::vector<Mark> setupMarks; // gear and rpm of each setup
    } expected[] = {
        {{"1", "ストレートエンド", "1.00", "30", "120.0", "3", "8493", "3", "10191"},
         {Mark::None, Mark::None, Mark::OverRev, Mark::OverRev}},
        {{"2", "コーナー", "2.00", "60", "60.0", "2", "5308", "2", "6369"},
         {Mark::BelowPull, Mark::BelowPull, Mark::None, Mark::None}},
        {{"3", "ストレートエンド", "3.00", "90", "140.0", "4", "7741", "4", "9289"},
         {Mark::None, Mark::None, Mark::None, Mark::None}},
    };
    const auto rows = sheet.RideRows();
    ASSERT_EQ(rows.size(), std::size(expected));
    for (std::size_t r = 0; r < rows.size(); ++r) {
        ASSERT_EQ(rows[r].size(), expected[r].texts.size()) << r;
        for (std::size_t c = 0; c < rows[r].size(); ++c) {
            EXPECT_EQ(rows[r][c].text, QString::fromUtf8(expected[r].texts[c])) << r << " " << c;
            EXPECT_EQ(rows[r][c].mark, c < 5 ? Mark::None : expected[r].setupMarks[c - 5])
                << r << " " << c;
        }
    }
    const PdfFacts pdf = Written(RideSheet());
    for (const auto& row : expected) {
        QStringList cells;
        for (const char* text : row.texts)
            cells << QString::fromUtf8(text);
        EXPECT_TRUE(HasRow(pdf, cells)) << cells.join(u' ').toStdString() << " is not in\n"
                                        << pdf.text.toStdString();
    }
    ExpectText(pdf, {QStringLiteral("走行ログ: SIX"), QStringLiteral("rides/ring.csv (ログ全体)"),
                     QStringLiteral("赤: レブリミットを超えます"),
                     QStringLiteral("設定した下限 6000 rpm"), QStringLiteral("距離 (m)")});
}

TEST_F(GearingSheetTest, TheRidePageSpeaksEnglishWithTheSameNumbers) {
    EnglishTexts english;
    const PdfFacts pdf = Written(RideSheet());
    EXPECT_TRUE(HasRow(pdf, {QStringLiteral("2"), QStringLiteral("corner"), QStringLiteral("2.00"),
                             QStringLiteral("60"), QStringLiteral("60.0"), QStringLiteral("2"),
                             QStringLiteral("5308")}))
        << pdf.text.toStdString();
    ExpectText(pdf, {QStringLiteral("Ride log: SIX"), QStringLiteral("whole log"),
                     QStringLiteral("6000 rpm")});
    EXPECT_FALSE(pdf.text.contains(QStringLiteral("走行"))) << pdf.text.toStdString();
}
