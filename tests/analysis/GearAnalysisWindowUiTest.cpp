#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QCoreApplication>
#include <QDoubleSpinBox>
#include <QFile>
#include <QGuiApplication>
#include <QHeaderView>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QTableWidget>
#include <QTest>

#include <climits>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "analysis/AnalysisCommands.h"
#include "analysis/GearAnalysisWindow.h"
#include "analysis/GearingSheet.h"
#include "analysis/ShiftChartWidget.h"
#include "core/GearTableFormats.h"
#include "document/CVexmorDoc.h"
#include "framework/FileErrorMessages.h"
#include "support/AnalysisWindowFixture.h"
#include "support/EnglishTexts.h"
#include "support/ExampleVehicles.h"
#include "widgets/ElidedLabel.h"

namespace {

class GearAnalysisWindowTest : public AnalysisWindowTest {
protected:
    GearAnalysisWindow m_window{m_ui, Sources(), GearAnalysisSettings()};

    QTableWidget* Table() const { return m_window.findChild<QTableWidget*>(); }
    QString Cell(int row, int column) const { return Table()->item(row, column)->text(); }
    QString Header(int column) const { return Table()->horizontalHeaderItem(column)->text(); }
    // With other setups each gear is a group of rows, one per setup (the open bike's first),
    // after a column that names the setup.
    QString Compared(int gearRow, int column, int setup = 0) const {
        const int group = int(m_window.Analyses().size());
        return Cell(gearRow * group + setup, column == GearTable::Gear ? 0 : column + 1);
    }
};

TEST_F(GearAnalysisWindowTest, ShowsTheTableNotesAndTitleOfTheRecordItFollows) {
    VehicleSpec typed = SixGearBike();
    typed.m_revLimit = 30000;
    m_window.Follow(typed, typed);
    EXPECT_EQ(m_window.windowTitle(), QStringLiteral("ギア解析 - SIX"));
    ASSERT_EQ(Table()->rowCount(), 6);
    EXPECT_EQ(Cell(5, GearTable::SpeedAtLimit), QStringLiteral("847.8"));
    EXPECT_EQ(Cell(2, GearTable::UpshiftRpm), QStringLiteral("23438"));
    const std::vector<std::string> notes = m_window.Notes();
    ASSERT_FALSE(notes.empty());
    EXPECT_EQ(notes.front(), "レブリミット 30000 rpm は普通の範囲 (1000～25000 rpm) の外です");
    EXPECT_TRUE(m_ui.messages.empty());
}

TEST_F(GearAnalysisWindowTest, NoListedGearIsOneLineAcrossTheTable) {
    m_window.Follow(VehicleSpec(), VehicleSpec());
    ASSERT_EQ(Table()->rowCount(), 1);
    EXPECT_EQ(Cell(0, 0).toStdString(), GearTable::NoGearText());
    EXPECT_EQ(Table()->columnSpan(0, 0), GearTable::kColumns);
}

TEST_F(GearAnalysisWindowTest, UnitBoxSwitchesSpeedsAndTheCruisingSpeedIsTypedInThatUnit) {
    m_window.Follow(SixGearBike(), SixGearBike());
    m_window.findChild<QComboBox*>()->setCurrentIndex(1);
    m_window.findChild<QDoubleSpinBox*>()->setValue(60);
    EXPECT_EQ(Header(GearTable::SpeedAtLimit), QStringLiteral("レブリミットでの速度\n(mph)"));
    EXPECT_EQ(Cell(5, GearTable::SpeedAtLimit), QStringLiteral("175.6"));
    EXPECT_EQ(Cell(5, GearTable::CruiseRpm), QStringLiteral("3417"));
    EXPECT_EQ(m_window.Settings(true).unit, SpeedUnit::Mph);
    EXPECT_EQ(m_window.Settings(true).cruise, 60.0);
}

TEST_F(GearAnalysisWindowTest, ComparesWithAFileInPercentAndStopsComparing) {
    m_window.Follow(SixGearBike(2.0), SixGearBike(2.0));
    ASSERT_TRUE(m_window.CompareWithFile(Save(SixGearBike(), QStringLiteral("stock.vxm"))));
    EXPECT_EQ(Compared(5, GearTable::SpeedAtLimit), QStringLiteral("353.3"));
    // The stock file against this bike: 20 % slower.
    EXPECT_EQ(Compared(5, GearTable::SpeedAtLimit, 1), QStringLiteral("282.6 (-20.0%)"));
    m_window.ClearReference();
    EXPECT_EQ(Cell(5, GearTable::SpeedAtLimit), QStringLiteral("353.3"));
}

TEST_F(GearAnalysisWindowTest, AFileThatCannotBeReadIsReportedAndKeepsTheReference) {
    m_window.Follow(SixGearBike(2.0), SixGearBike(2.0));
    ASSERT_TRUE(m_window.CompareWithFile(Save(SixGearBike(), QStringLiteral("stock.vxm"))));
    const std::string missing = Path(QStringLiteral("missing.vxm")).toStdString();
    EXPECT_FALSE(m_window.CompareWithFile(missing));
    EXPECT_EQ(m_ui.messages,
              std::vector<std::string>{FileErrorMessage(CFileException::fileNotFound, missing)});
    EXPECT_TRUE(m_window.Reference().has_value());
}

TEST_F(GearAnalysisWindowTest, ComparesWithTheSavedDocumentOnlyOnceThereIsOne) {
    m_window.Follow(SixGearBike(2.0), SixGearBike(2.0));
    EXPECT_FALSE(m_window.CompareWithSaved());
    EXPECT_EQ(m_ui.messages.size(), 1u);
    m_savedPath = Save(SixGearBike(), QStringLiteral("bike.vxm"));
    ASSERT_TRUE(m_window.CompareWithSaved());
    EXPECT_EQ(Compared(0, GearTable::OverallRatio, 1), QStringLiteral("12.5000 (+25.0%)"));
}

TEST_F(GearAnalysisWindowTest, CopiesTheTableAsTabSeparatedText) {
    m_window.Follow(SixGearBike(), SixGearBike());
    m_window.CopyTable();
    EXPECT_EQ(QGuiApplication::clipboard()->text().toStdString(), GearTableTsv(m_window.Table()));
}

TEST_F(GearAnalysisWindowTest, SavesCsvAndPngThroughTheSaveDialog) {
    m_window.Follow(SixGearBike(), SixGearBike());
    const std::string csv = Path(QStringLiteral("six.csv")).toStdString();
    const std::string png = Path(QStringLiteral("six.png")).toStdString();
    m_ui.chosenPaths = {csv, png};
    ASSERT_TRUE(m_window.SaveCsv());
    ASSERT_TRUE(m_window.SavePng());
    ASSERT_EQ(m_ui.fileDialogs.size(), 2u);
    EXPECT_EQ(m_ui.fileDialogs[0].proposedPath, "SIX.csv");
    EXPECT_EQ(m_ui.fileDialogs[1].filterExtension, ".png");
    QFile file(QString::fromStdString(csv));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll().toStdString(), GearTableCsv(m_window.Table()));
    const QImage image(QString::fromStdString(png));
    EXPECT_EQ(image.size(), m_window.Chart()->size());
    EXPECT_TRUE(m_ui.messages.empty());
}

TEST_F(GearAnalysisWindowTest, AFailedExportIsReportedAndLeavesTheTargetAsItWas) {
    m_window.Follow(SixGearBike(), SixGearBike());
    const std::string inMissingFolder = Path(QStringLiteral("no/such/six.csv")).toStdString();
    EXPECT_FALSE(m_window.SaveCsvTo(inMissingFolder));
    EXPECT_EQ(m_ui.messages,
              std::vector<std::string>{FileErrorMessage(CFileException::badPath, inMissingFolder)});
    // A folder in the target's place is not replaced by the picture.
    const std::string folder = Path(QStringLiteral("folder.png")).toStdString();
    std::filesystem::create_directory(folder);
    EXPECT_FALSE(m_window.SavePngTo(folder));
    ASSERT_EQ(m_ui.messages.size(), 2u);
    EXPECT_EQ(m_ui.messages[1], folder + " はﾌｫﾙﾀﾞｰです。ﾌｧｲﾙの名前を指定してください。");
    EXPECT_TRUE(std::filesystem::is_directory(folder));
}

// An export over the open gearing file would turn the bike into a picture while the title still
// promises an unchanged document: refused under any of the file's names, the file kept.
TEST_F(GearAnalysisWindowTest, ExportsNeverWriteOverTheOpenGearingFile) {
    m_window.Follow(SixGearBike(), SixGearBike());
    m_savedPath = Save(SixGearBike(), QStringLiteral("open.vxm"));
    const std::string hardLink = Path(QStringLiteral("hard.png")).toStdString();
    const std::string symLink = Path(QStringLiteral("sym.png")).toStdString();
    std::filesystem::create_hard_link(m_savedPath, hardLink);
    std::filesystem::create_symlink(m_savedPath, symLink);
    const auto before = std::filesystem::file_size(m_savedPath);
    for (const std::string& target : {m_savedPath, hardLink, symLink}) {
        for (const bool png : {true, false}) {
            m_ui.messages.clear();
            EXPECT_FALSE(png ? m_window.SavePngTo(target) : m_window.SaveCsvTo(target)) << target;
            EXPECT_EQ(m_ui.messages, std::vector<std::string>{GearingFileItselfMessage(target)});
        }
    }
    CVexmorDoc doc;
    EXPECT_FALSE(doc.OnOpenDocument(m_savedPath).has_value());
    EXPECT_EQ(std::filesystem::file_size(m_savedPath), before);
}

// The open file's sidecar holds its extras; an export there would lose them, so every export
// refuses it under any of its names, as it refuses the gearing file.
TEST_F(GearAnalysisWindowTest, ExportsNeverWriteOverTheOpenFilesSidecar) {
    m_window.Follow(SixGearBike(), SixGearBike());
    m_savedPath = Save(SixGearBike(), QStringLiteral("open.vxm"));
    const std::string sidecar = m_savedPath + ".json";
    const std::string extras = R"({"chain": {"links": 112}})";
    std::ofstream(sidecar) << extras;
    const std::string symLink = Path(QStringLiteral("sym.png")).toStdString();
    std::filesystem::create_symlink(sidecar, symLink);
    for (const std::string& target : {sidecar, symLink}) {
        for (auto save : {&GearAnalysisWindow::SavePngTo, &GearAnalysisWindow::SaveCsvTo,
                          &GearAnalysisWindow::SavePdfTo}) {
            m_ui.messages.clear();
            EXPECT_FALSE((m_window.*save)(target)) << target;
            EXPECT_EQ(m_ui.messages, std::vector<std::string>{SidecarItselfMessage(target)});
        }
    }
    std::ifstream in(sidecar);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), extras);
}

TEST_F(GearAnalysisWindowTest, PointerOverTheChartShowsTheSpeedAndEveryGearsRpm) {
    m_window.Follow(SixGearBike(), SixGearBike());
    m_window.show();
    ShiftChartWidget* chart = m_window.Chart();
    const QRect plot =
        ShiftChartPainter(m_window.Current(), nullptr, SpeedUnit::Kmh, chart->size(), chart->font())
            .PlotRect();
    QTest::mouseMove(chart, plot.center());
    const std::vector<QString> texts = chart->PointerTexts();
    ASSERT_EQ(texts.size(), 7u);
    EXPECT_TRUE(texts[0].endsWith(QStringLiteral(" km/h"))) << texts[0].toStdString();
    EXPECT_TRUE(texts[6].startsWith(QStringLiteral("6速 "))) << texts[6].toStdString();
    QTest::mouseMove(chart, QPoint(1, 1));
    EXPECT_TRUE(chart->PointerTexts().empty());
}

TEST_F(GearAnalysisWindowTest, SettingsComeBackInANewWindow) {
    GearAnalysisSettings settings;
    settings.hasGeometry = true;
    settings.left = 40, settings.top = 50, settings.width = 700, settings.height = 650;
    settings.unit = SpeedUnit::Mph;
    settings.cruise = 70;
    GearAnalysisWindow window(m_ui, Sources(), settings);
    const GearAnalysisSettings back = window.Settings(true);
    EXPECT_EQ(back.width, 700);
    EXPECT_EQ(back.height, 650);
    EXPECT_EQ(back.unit, SpeedUnit::Mph);
    EXPECT_EQ(back.cruise, 70.0);
    EXPECT_TRUE(back.open);
}

// A hand-edited settings file must not make a window larger than the screen.
TEST_F(GearAnalysisWindowTest, ASavedPlaceIsFittedToTheScreen) {
    GearAnalysisSettings settings;
    settings.hasGeometry = true;
    settings.left = settings.top = settings.width = settings.height = INT_MAX;
    GearAnalysisWindow window(m_ui, Sources(), settings);
    const QRect available = QGuiApplication::primaryScreen()->availableGeometry();
    EXPECT_LE(window.width(), available.width());
    EXPECT_LE(window.height(), available.height());
    EXPECT_LT(window.y(), available.bottom());
}

// A very long name is cut where it shows, whole in the tool tip; the window never grows for it.
TEST_F(GearAnalysisWindowTest, LongNamesAreElidedAndNeverWidenTheWindow) {
    VehicleSpec longName = SixGearBike();
    longName.m_vehicleName = std::string(65535, 'W');
    m_window.resize(780, 700);
    m_window.show();
    // A comparison widens the window to fit its table; the long name adds nothing to that.
    m_window.Follow(SixGearBike(), SixGearBike());
    ASSERT_TRUE(m_window.CompareWithFile(Save(SixGearBike(), QStringLiteral("short.vxm"))));
    QApplication::processEvents();
    const int widthForTheTable = m_window.width();
    m_window.Follow(longName, longName);
    ASSERT_TRUE(m_window.CompareWithFile(Save(longName, QStringLiteral("long.vxm"))));
    QApplication::processEvents();
    EXPECT_EQ(m_window.width(), widthForTheTable);
    EXPECT_LT(m_window.minimumSizeHint().width(), 1000);
    EXPECT_LT(m_window.windowTitle().size(), 200);
    const auto* label = m_window.findChild<ElidedLabel*>();
    ASSERT_NE(label, nullptr);
    EXPECT_LT(label->text().size(), 200);
    EXPECT_TRUE(label->toolTip().contains(QString(65535, u'W')));
    EXPECT_TRUE(m_window.Chart()->toolTip().contains(QString(65535, u'W')));
}

TEST_F(GearAnalysisWindowTest, SpeaksEnglishWithTheSameNumbers) {
    EnglishTexts english;
    GearAnalysisWindow window{m_ui, Sources(), GearAnalysisSettings()};
    VehicleSpec typed = SixGearBike();
    typed.m_revLimit = 30000;
    window.Follow(typed, typed);
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Gear Analysis - SIX"));
    const QTableWidget* table = window.findChild<QTableWidget*>();
    ASSERT_EQ(table->rowCount(), 6);
    EXPECT_EQ(table->item(5, GearTable::Gear)->text(), QStringLiteral("6th"));
    EXPECT_EQ(table->item(5, GearTable::SpeedAtLimit)->text(), QStringLiteral("847.8"));
    EXPECT_EQ(table->horizontalHeaderItem(GearTable::SpeedAtLimit)->text(),
              QStringLiteral("Speed at the rev limit\n(km/h)"));
    const std::vector<std::string> notes = window.Notes();
    ASSERT_FALSE(notes.empty());
    EXPECT_EQ(notes.front(),
              "The rev limit of 30000 rpm is outside the usual range (1000–25000 rpm)");
    QStringList buttons;
    for (const QPushButton* button : window.findChildren<QPushButton*>()) {
        buttons << button->text();
    }
    for (const char* text :
         {"Compare with &File...", "Compare with Save&d Version", "&Stop Comparing", "&Copy Table",
          "Save Table as CS&V...", "Save Chart as &PNG..."}) {
        EXPECT_TRUE(buttons.contains(QString::fromUtf8(text))) << text;
    }
    window.CompareWithSaved();
    EXPECT_EQ(m_ui.messages,
              std::vector<std::string>{"This document has not been saved yet, so "
                                       "there is no saved version to compare with."});
}

// The saved version is the document's, whatever the document becomes.
TEST_F(GearAnalysisWindowTest, TheSavedVersionFollowsTheDocument) {
    m_window.Follow(SixGearBike(2.0), SixGearBike(2.0));
    m_savedPath = Save(SixGearBike(), QStringLiteral("ninja.vxm"));
    ASSERT_TRUE(m_window.CompareWithSaved());
    EXPECT_EQ(Compared(0, GearTable::OverallRatio, 1), QStringLiteral("12.5000 (+25.0%)"));

    m_savedPath = Save(SixGearBike(2.0), QStringLiteral("cbr.vxm")); // Save As another file
    m_window.DocumentStored();
    EXPECT_EQ(Compared(0, GearTable::OverallRatio, 1), QStringLiteral("10.0000 (+0.0%)"));
    EXPECT_TRUE(m_window.ReferenceText().contains(QStringLiteral("cbr.vxm")));

    Save(SixGearBike(3.0), QStringLiteral("cbr.vxm")); // Save: what was just written
    m_window.DocumentStored();
    EXPECT_EQ(Compared(0, GearTable::OverallRatio, 1), QStringLiteral("15.0000 (+50.0%)"));

    m_savedPath.clear(); // New: an untitled bike has no saved version
    m_window.DocumentStored();
    EXPECT_FALSE(m_window.Reference().has_value());
    EXPECT_EQ(Cell(0, GearTable::OverallRatio), QStringLiteral("10.0000"));
    EXPECT_EQ(m_window.ReferenceText(),
              QStringLiteral("無題の車両には保存版がないので、保存版との比較をやめました。"));
    EXPECT_TRUE(m_ui.messages.empty());
}

TEST_F(GearAnalysisWindowTest, AComparisonWithAFileStaysWhenTheDocumentChanges) {
    m_window.Follow(SixGearBike(2.0), SixGearBike(2.0));
    ASSERT_TRUE(m_window.CompareWithFile(Save(SixGearBike(), QStringLiteral("stock.vxm"))));
    m_window.DocumentStored();
    EXPECT_EQ(Compared(0, GearTable::OverallRatio, 1), QStringLiteral("12.5000 (+25.0%)"));
}

TEST_F(GearAnalysisWindowTest, ACruiseRpmAboveTheRevLimitIsGreyAndANoteNamesAGearThatCanCruise) {
    m_window.Follow(SixGearBike(), SixGearBike()); // 1st turns 11058 rpm at 100 km/h
    EXPECT_EQ(Cell(0, GearTable::CruiseRpm), QStringLiteral("11058"));
    const QColor normal = Table()->item(1, GearTable::CruiseRpm)->foreground().color();
    const QColor first = Table()->item(0, GearTable::CruiseRpm)->foreground().color();
    EXPECT_NE(first, normal);
    EXPECT_EQ(first, m_window.palette().color(QPalette::Disabled, QPalette::Text));
    EXPECT_EQ(Table()->item(0, GearTable::SpeedAtLimit)->foreground().color(), normal);
    EXPECT_EQ(m_window.Notes().back(),
              "100 km/h ではレブリミット 10000 rpm を超えるギアがあります。"
              "その速度で巡航できる最も低いギアは2速です");
}

struct RefusedCruise {
    const char* typed;
    const char* reason;
};

class CruiseSpeedBox : public GearAnalysisWindowTest,
                       public testing::WithParamInterface<RefusedCruise> {};

TEST_P(CruiseSpeedBox, RefusesASpeedThatCannotBeAndKeepsTheLastGoodOne) {
    m_window.Follow(SixGearBike(), SixGearBike());
    m_window.show();
    auto* box = m_window.findChild<QDoubleSpinBox*>();
    box->setValue(80);
    ASSERT_EQ(Cell(5, GearTable::CruiseRpm), QStringLiteral("2831"));
    box->findChild<QLineEdit*>()->selectAll();
    QTest::keyClicks(box, QString::fromUtf8(GetParam().typed));
    QTest::keyClick(box, Qt::Key_Return);
    EXPECT_EQ(m_window.Settings(true).cruise, 80.0);
    EXPECT_EQ(Cell(5, GearTable::CruiseRpm), QStringLiteral("2831"));
    EXPECT_EQ(m_window.CruiseProblemText(), QString::fromUtf8(GetParam().reason));
    EXPECT_EQ(box->value(), 80.0);
    box->setValue(90);
    EXPECT_TRUE(m_window.CruiseProblemText().isEmpty());
    EXPECT_EQ(m_window.Settings(true).cruise, 90.0);
    EXPECT_TRUE(m_ui.messages.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Speeds, CruiseSpeedBox,
    testing::Values(RefusedCruise{"0", "巡航速度 0 km/h は 0 より大きくなければなりません"},
                    RefusedCruise{"-50", "巡航速度 -50 km/h は 0 より大きくなければなりません"},
                    RefusedCruise{"1200", "巡航速度 1200 km/h は 1000 km/h を超えています"}));

TEST_F(GearAnalysisWindowTest, SwitchingUnitsConvertsTheCruisingSpeedAndSwitchingBackRestoresIt) {
    m_window.Follow(SixGearBike(), SixGearBike());
    auto* unit = m_window.findChild<QComboBox*>();
    auto* cruise = m_window.findChild<QDoubleSpinBox*>();
    unit->setCurrentIndex(1);
    cruise->setValue(70);
    unit->setCurrentIndex(0); // 70 mph is 112.65 km/h
    EXPECT_EQ(cruise->value(), 113.0);
    EXPECT_EQ(m_window.Settings(true).cruise, 113.0);
    EXPECT_EQ(Header(GearTable::CruiseRpm), QStringLiteral("113 km/hでの回転数\n(rpm)"));
    unit->setCurrentIndex(1);
    EXPECT_EQ(cruise->value(), 70.0); // not 113 km/h's 70.2 rounded
    cruise->setValue(100);
    unit->setCurrentIndex(0);
    EXPECT_EQ(cruise->value(), 161.0);
    cruise->setValue(100);
    unit->setCurrentIndex(1); // changed since the switch: converted, not restored
    EXPECT_EQ(cruise->value(), 62.0);
}

// Two setups of the same bike are told apart in the chart and in the picture it saves.
TEST_F(GearAnalysisWindowTest, TheLegendNamesWhatTellsTheSetupsApart) {
    VehicleSpec current = SixGearBike();
    current.m_driveTeeth = 14, current.m_drivenTeeth = 45;
    VehicleSpec other = current;
    other.m_drivenTeeth = 46;
    m_savedPath = Save(current, QStringLiteral("ninja.vxm"));
    m_window.Follow(current, current);
    EXPECT_EQ(m_window.Chart()->CurrentLabel(), "SIX");
    ASSERT_TRUE(m_window.CompareWithFile(Save(other, QStringLiteral("ninja-46.vxm"))));
    EXPECT_EQ(m_window.Chart()->CurrentLabel(), "SIX (ninja.vxm) 14/45");
    EXPECT_EQ(m_window.Chart()->ReferenceLabel(), "SIX (ninja-46.vxm) 14/46");
    ASSERT_TRUE(m_window.CompareWithSaved());
    EXPECT_EQ(m_window.Chart()->Labels(),
              (std::vector<std::string>{"SIX (現在) 14/45", "SIX (ninja-46.vxm) 14/46",
                                        "SIX (保存版) 14/45"}));
    // The printed sheet names them the same way, sprockets included.
    EXPECT_EQ(m_window.SheetContent().labels, m_window.Chart()->Labels());
    m_window.RemoveSetup(1);
    EXPECT_EQ(m_window.Chart()->CurrentLabel(), "SIX (現在)");
    EXPECT_EQ(m_window.Chart()->ReferenceLabel(), "SIX (保存版)");
}

// The list: up to five others in the rider's order, each shown or hidden, one row per shown
// setup in every gear of the table; a pair chosen twice leaves; New or Open takes files and
// pairs away (they were chosen for the bike that was open) while the saved version stays.
TEST_F(GearAnalysisWindowTest, ComparesUpToSixSetupsAndTheyLeaveWithTheBike) {
    m_savedPath = Save(SixGearBike(), QStringLiteral("six.vxm"));
    m_window.Follow(SixGearBike(), SixGearBike());
    ASSERT_TRUE(m_window.CompareWithFile(Save(SixGearBike(2.0, "TALL"), QStringLiteral("t.vxm"))));
    ASSERT_TRUE(m_window.CompareWithSaved());
    m_window.CompareWithPair({15, 45});
    m_window.CompareWithPair({15, 46});
    ASSERT_TRUE(m_window.CompareWithFile(Save(SixGearBike(3.0, "LOW"), QStringLiteral("l.vxm"))));
    EXPECT_EQ(m_window.Setups().Count(), 6u);
    EXPECT_FALSE(m_window.CompareWithFile(Save(SixGearBike(), QStringLiteral("x.vxm"))));
    ASSERT_EQ(m_ui.messages.size(), 1u);
    EXPECT_EQ(Table()->rowCount(), 6 * 6);
    EXPECT_EQ(Compared(5, GearTable::SpeedAtLimit, 5), QStringLiteral("235.5 (-16.7%)"));
    m_window.ShowSetup(2, false);
    EXPECT_EQ(Table()->rowCount(), 6 * 5);
    EXPECT_EQ(m_window.Chart()->Labels().size(), 5u);
    m_window.CompareWithPair({15, 45});
    EXPECT_FALSE(m_window.Setups().FindPair({15, 45}));
    m_window.DocumentReplaced(BikeExtras());
    ASSERT_EQ(m_window.Setups().Count(), 2u);
    EXPECT_EQ(m_window.Setups().At(1).source, SetupSource::Saved);
}

// A 2000 mm roll-out: 10000 / 2 / 2.5 / 0.8 * 0.002 km * 60 = 300.0 km/h in 6th on the bike's
// own gearing, and on 15/45 (3.0) 10000 / 2 / 3 / 0.8 * 0.002 * 60 = 250.0 km/h: -16.7 %,
// the same change as on the tyre's nominal size.
TEST_F(GearAnalysisWindowTest, APairRollsOnTheMeasuredRolloutToo) {
    m_window.Follow(SixGearBike(), SixGearBike());
    BikeExtras extras;
    extras.tyreRolloutMm = 2000;
    m_window.SetExtras(extras);
    m_window.SetUseRollout(true);
    m_window.CompareWithPair({15, 45});
    EXPECT_NEAR(m_window.Current().rows.back().speedAtLimitKmh, 300.0, 1e-9);
    EXPECT_NEAR(m_window.Reference()->rows.back().speedAtLimitKmh, 250.0, 1e-9);
    EXPECT_EQ(Compared(5, GearTable::SpeedAtLimit, 1), QStringLiteral("250.0 (-16.7%)"));
}

TEST_F(GearAnalysisWindowTest, TheCompareDialogStartsInTheBikeFilesFolder) {
    m_window.Follow(SixGearBike(), SixGearBike());
    m_savedPath = Save(SixGearBike(), QStringLiteral("ninja.vxm"));
    m_ui.chosenPaths = {Save(SixGearBike(2.0), QStringLiteral("other.vxm"))};
    for (QPushButton* button : m_window.findChildren<QPushButton*>()) {
        if (button->text() == QStringLiteral("ファイルと比較(&F)..."))
            button->click();
    }
    ASSERT_EQ(m_ui.fileDialogs.size(), 1u);
    EXPECT_EQ(m_ui.fileDialogs[0].proposedPath, m_dir.path().toStdString() + "/");
    EXPECT_TRUE(m_window.Reference().has_value());
}

// A comparison makes every cell longer; the window grows to show the table without scrolling,
// and that width is what the settings keep.
TEST_F(GearAnalysisWindowTest, WidensItselfWhenASetupIsAdded) {
    GearAnalysisSettings narrow;
    narrow.hasGeometry = true;
    narrow.left = 0, narrow.top = 0, narrow.width = 420, narrow.height = 700;
    GearAnalysisWindow window(m_ui, Sources(), narrow);
    window.Follow(SixGearBike(2.0), SixGearBike(2.0));
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    ASSERT_TRUE(window.CompareWithFile(Save(SixGearBike(), QStringLiteral("stock.vxm"))));
    QApplication::processEvents();
    auto* table = window.findChild<QTableWidget*>();
    EXPECT_GT(window.width(), 420);
    // As wide as the table needs, unless the screen is narrower.
    if (window.width() < window.screen()->availableGeometry().width())
        EXPECT_LE(table->horizontalHeader()->length(), table->viewport()->width());
    EXPECT_EQ(window.Settings(true).width, window.width());
}

} // namespace

namespace {

QPushButton* ButtonFor(const QWidget& window, int id) {
    for (const AnalysisCommands::Entry& entry : AnalysisCommands::kEntries) {
        if (entry.id != id)
            continue;
        const QString text = QCoreApplication::translate("GearAnalysisWindow", entry.menuText);
        for (QPushButton* button : window.findChildren<QPushButton*>()) {
            if (button->text() == text)
                return button;
        }
    }
    return nullptr;
}

// Every button of the window sends its command through the window's one table, and the
// table's rule decides whether it can be pressed.
TEST_F(GearAnalysisWindowTest, ItsButtonsSendTheirCommandsThroughTheWindowsTable) {
    m_window.Follow(SixGearBike(), SixGearBike());
    for (const AnalysisCommands::Entry& entry : AnalysisCommands::kEntries) {
        EXPECT_NE(ButtonFor(m_window, entry.id), nullptr) << entry.menuText;
        EXPECT_NE(m_window.Commands().FindHandler(entry.id), nullptr) << entry.menuText;
    }
    QPushButton* stop = ButtonFor(m_window, ID_ANALYSIS_STOP_COMPARING);
    EXPECT_FALSE(stop->isEnabled());
    m_ui.chosenPaths = {Save(SixGearBike(2.0), QStringLiteral("other.vxm"))};
    ButtonFor(m_window, ID_ANALYSIS_COMPARE_FILE)->click();
    EXPECT_EQ(m_window.Setups().Count(), 2u);
    ASSERT_TRUE(stop->isEnabled());
    stop->click();
    EXPECT_EQ(m_window.Setups().Count(), 1u);
    EXPECT_FALSE(stop->isEnabled());
    m_ui.chosenPaths = {std::nullopt}; // the rider cancels the dialog
    ButtonFor(m_window, ID_ANALYSIS_SAVE_PDF)->click();
    ASSERT_EQ(m_ui.fileDialogs.size(), 2u);
    EXPECT_EQ(m_ui.fileDialogs.back().filterExtension, ".pdf");
}

} // namespace
