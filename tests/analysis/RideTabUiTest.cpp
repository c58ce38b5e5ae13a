#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTableWidget>

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <memory>

#include "analysis/ColumnMappingDialog.h"
#include "analysis/GearAnalysisWindow.h"
#include "analysis/KeptSpinBox.h"
#include "analysis/LapTimeRankPanel.h"
#include "analysis/RideLapTimePanel.h"
#include "analysis/RideTab.h"
#include "analysis/RideTraceWidget.h"
#include "analysis/SprocketsTab.h"
#include "document/CVexmorDoc.h"
#include "ride/LapTimeWording.h"
#include "ride/RideLogReader.h"
#include "support/AnalysisWindowFixture.h"
#include "support/ExampleRides.h"
#include "support/ExampleVehicles.h"
#include "support/PdfTools.h"

namespace {

std::string DataPath(const std::string& name) {
    const char* root = std::getenv("VEXMOR_TEST_DATA");
    return std::string(root ? root : "tests/data") + "/ride/" + name;
}

class RideTabTest : public AnalysisWindowTest {
protected:
    GearAnalysisWindow m_window{m_ui, Sources(), GearAnalysisSettings()};
    VehicleSpec m_bike;

    // The ring's bike saved in the test's folder with its log beside it.
    void SetUp() override {
        AnalysisWindowTest::SetUp();
        CVexmorDoc doc;
        ASSERT_FALSE(doc.OnOpenDocument(DataPath("ring-lap.vxm")).has_value());
        m_bike = doc.Record();
        m_savedPath = Save(m_bike, QStringLiteral("ring.vxm"));
        ASSERT_TRUE(QFile::copy(QString::fromStdString(DataPath("ring-lap.csv")),
                                Path(QStringLiteral("ring-lap.csv"))));
        m_window.Follow(m_bike, m_bike);
        m_window.SetExtras(doc.Extras());
    }

    RideTab* Tab() { return m_window.Ride(); }
    std::string LogPath() { return Path(QStringLiteral("ring-lap.csv")).toStdString(); }

    void ChooseLap(int lap) {
        QComboBox* box = Tab()->LapBox();
        box->setCurrentIndex(box->findData(lap));
    }
};

} // namespace

TEST_F(RideTabTest, ImportShowsTheFormatTheLapsAndEveryCornerAndStraight) {
    ASSERT_TRUE(m_window.ImportRideLog(LogPath()));
    EXPECT_TRUE(Tab()->LogLabel()->text().contains(QStringLiteral("Harry's LapTimer")));
    EXPECT_TRUE(Tab()->LogLabel()->text().contains(QStringLiteral("除外したサンプルなし")));
    QComboBox* laps = Tab()->LapBox();
    ASSERT_EQ(laps->count(), 4); // the whole log, laps 1 to 3
    EXPECT_EQ(laps->itemData(2).toInt(), 2);
    ChooseLap(2);
    ASSERT_EQ(Tab()->Result().lap, 2);
    ASSERT_FALSE(Tab()->Result().events.empty());
    EXPECT_EQ(Tab()->Events()->rowCount(), int(Tab()->Result().events.size()));
    // Number, kind, time, distance, speed, then the bike's gear and rpm.
    EXPECT_EQ(Tab()->Events()->columnCount(), 7);
    EXPECT_EQ(Tab()->Stats()->rowCount(), 1);
    EXPECT_GT(Tab()->Histogram()->columnCount(), 2);
    EXPECT_TRUE(Tab()->RuleLabel()->text().contains(QStringLiteral("回転数と速度の比")));
}

TEST_F(RideTabTest, WhatTheReaderDroppedIsSaid) {
    ASSERT_TRUE(m_window.ImportRideLog(DataPath("ride.nmea")));
    EXPECT_TRUE(Tab()->LogLabel()->text().contains(QStringLiteral("GPS の測位がない")))
        << Tab()->LogLabel()->text().toStdString();
}

TEST_F(RideTabTest, ALogThatCannotBeReadIsToldToTheRiderAndChangesNothing) {
    const std::string missing = Path(QStringLiteral("missing.csv")).toStdString();
    QSignalSpy edited(&m_window, &GearAnalysisWindow::ExtrasEdited);
    EXPECT_FALSE(m_window.ImportRideLog(missing));
    ASSERT_EQ(m_ui.messages.size(), 1u);
    EXPECT_NE(m_ui.messages[0].find("missing.csv"), std::string::npos);
    EXPECT_EQ(edited.count(), 0);
    EXPECT_FALSE(m_window.Extras().rideLog);
}

// A CSV of no known logger is read with the columns the rider names, starting from the guess;
// a rider who cancels changes nothing.
TEST_F(RideTabTest, ACsvOfNoKnownLoggerIsReadWithTheColumnsTheRiderNames) {
    std::optional<ColumnMapping> answer;
    std::vector<ColumnMapping> guesses;
    m_window.SetColumnChooser(
        [&](const std::string&, const std::string&, const ColumnMapping& guess) {
            guesses.push_back(guess);
            return answer;
        });
    EXPECT_FALSE(m_window.ImportRideLog(DataPath("plain.csv")));
    ASSERT_EQ(guesses.size(), 1u);
    EXPECT_EQ(guesses[0].separator, ';');
    EXPECT_TRUE(guesses[0].decimalComma);
    EXPECT_TRUE(m_ui.messages.empty());
    EXPECT_FALSE(m_window.Extras().rideLog);

    answer = guesses[0];
    answer->time = 0;
    answer->speed = 1;
    answer->rpm = 2;
    answer->lap = 3;
    ASSERT_TRUE(m_window.ImportRideLog(DataPath("plain.csv")));
    ASSERT_FALSE(Tab()->Result().samples.empty());
    EXPECT_EQ(Tab()->Result().samples[0].speedKmh, 100.5);
    EXPECT_EQ(Tab()->Result().samples[0].rpm, 9000);
    EXPECT_EQ(Tab()->LapBox()->count(),
              1 + int(std::get<RideLog>(
                          ReadRideLogFile(DataPath("plain.csv"), {LogFormat::Csv, answer, false}))
                          .Laps()
                          .size()));
    // A logger's own CSV is read without asking.
    EXPECT_TRUE(m_window.ImportRideLog(LogPath()));
    EXPECT_EQ(guesses.size(), 2u);
}

TEST_F(RideTabTest, TheColumnDialogPreviewsTheLogAsTheRiderChangesIt) {
    std::ifstream in(DataPath("plain.csv"), std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    ColumnMappingDialog dialog(bytes, "plain.csv", GuessColumnMapping(bytes));
    EXPECT_EQ(dialog.SeparatorBox()->currentIndex(), 1); // the semicolon
    EXPECT_TRUE(dialog.DecimalCommaBox()->isChecked());
    EXPECT_TRUE(
        dialog.Lines()->toPlainText().startsWith(QStringLiteral("t;v;n;runde\n0,0;100,5;")));
    // The header names nothing it knows: time in the first column, speed in the next.
    EXPECT_EQ(dialog.ColumnBox(QStringLiteral("time"))->value(), 1);
    EXPECT_EQ(dialog.ColumnBox(QStringLiteral("speed"))->value(), 2);
    dialog.ColumnBox(QStringLiteral("time"))->setValue(1);
    dialog.ColumnBox(QStringLiteral("speed"))->setValue(2);
    dialog.ColumnBox(QStringLiteral("rpm"))->setValue(3);
    dialog.ColumnBox(QStringLiteral("lap"))->setValue(4);
    QTableWidget* table = dialog.PreviewTable();
    ASSERT_GE(table->rowCount(), 2);
    const auto row = [&](int r) {
        QStringList texts;
        for (int c = 0; c < table->columnCount(); ++c)
            texts << table->item(r, c)->text();
        return texts.join(QStringLiteral(" "));
    };
    EXPECT_EQ(row(0), QStringLiteral("0.00 100.5 9000 1 0.0"));
    // 0.5 s at 100.5 then 101 km/h: (100.5 + 101) / 2 / 3.6 × 0.5 = 14.0 m.
    EXPECT_EQ(row(1), QStringLiteral("0.50 101.0 9050 1 14.0"));
    dialog.SpeedUnitBox()->setCurrentIndex(1); // mph: 100.5 × 1.609344 = 161.7 km/h
    EXPECT_TRUE(row(0).startsWith(QStringLiteral("0.00 161.7 ")));
    // Read with a decimal point, "0,0" is no time: said, and the dialog cannot be accepted.
    dialog.DecimalCommaBox()->setChecked(false);
    EXPECT_TRUE(std::holds_alternative<RideLogError>(dialog.Preview()));
    EXPECT_EQ(table->rowCount(), 0);
    EXPECT_FALSE(dialog.PreviewMessage()->text().isEmpty());
    dialog.DecimalCommaBox()->setChecked(true);
    const ColumnMapping mapping = dialog.Mapping();
    EXPECT_EQ(mapping.separator, ';');
    EXPECT_EQ(mapping.time, 0u);
    EXPECT_EQ(mapping.lap, 3u);
    EXPECT_FALSE(mapping.distance);
    EXPECT_EQ(mapping.speedUnit, LogSpeedUnit::Mph);
}

// The columns chosen for a CSV of no known logger are kept beside the log, so the bike reopens
// with the log read as the rider mapped it, without asking again; importing the same log again
// starts from them.
TEST_F(RideTabTest, TheColumnsChosenForAPlainCsvAreKeptAndReadTheLogAgain) {
    ASSERT_TRUE(QFile::copy(QString::fromStdString(DataPath("plain.csv")),
                            Path(QStringLiteral("plain.csv"))));
    const std::string plain = Path(QStringLiteral("plain.csv")).toStdString();
    std::vector<ColumnMapping> starts;
    m_window.SetColumnChooser(
        [&](const std::string&, const std::string&, const ColumnMapping& start) {
            starts.push_back(start);
            ColumnMapping answer = start;
            answer.time = 0;
            answer.speed = 1;
            answer.rpm = 2;
            answer.lap = 3;
            return std::optional(answer);
        });
    ASSERT_TRUE(m_window.ImportRideLog(plain));
    const std::string kept =
        "time=1,speed=2:kmh,rpm=3,lap=4,separator=semicolon,decimal=comma,skip=1";
    EXPECT_EQ(m_window.Extras().rideLog, "plain.csv");
    EXPECT_EQ(m_window.Extras().rideColumns, kept);

    GearAnalysisWindow reopened(m_ui, Sources(), GearAnalysisSettings());
    int asked = 0;
    reopened.SetColumnChooser([&](const std::string&, const std::string&, const ColumnMapping&) {
        ++asked;
        return std::optional<ColumnMapping>();
    });
    reopened.Follow(m_bike, m_bike);
    reopened.SetExtras(m_window.Extras());
    ASSERT_FALSE(reopened.Ride()->Result().samples.empty());
    EXPECT_EQ(reopened.Ride()->Result().samples[0].speedKmh, 100.5);
    EXPECT_EQ(reopened.Ride()->Result().samples[0].rpm, 9000);
    EXPECT_EQ(asked, 0);

    // A logger's own CSV replaces the log and its columns go with the old one.
    starts.clear();
    ASSERT_TRUE(m_window.ImportRideLog(plain));
    ASSERT_EQ(starts.size(), 1u);
    EXPECT_EQ(starts[0].rpm, 2u); // the kept columns, where the header names no rpm
    ASSERT_TRUE(m_window.ImportRideLog(LogPath()));
    EXPECT_FALSE(m_window.Extras().rideColumns);
}

// Columns kept that do not read the log: the page says so, the log is read with the guess (or
// its problem shown), and the columns stay in the sidecar as they were.
TEST_F(RideTabTest, KeptColumnsThatDoNotReadTheLogAreSaidAndKept) {
    QFile guessable(Path(QStringLiteral("guessable.csv")));
    ASSERT_TRUE(guessable.open(QIODevice::WriteOnly));
    guessable.write("time,speed,rpm\n0,100,9000\n0.5,101,9050\n1,102,9100\n");
    guessable.close();
    const struct {
        const char* log;
        const char* columns;
        bool read; // by the guess
    } cases[] = {
        {"guessable.csv", "time=1,speed=x", true},                 // no mapping
        {"guessable.csv", "time=1,speed=9,separator=comma", true}, // the log has 3 columns
        {"plain.csv", "time=1,speed=9", false},                    // and the guess cannot read it
    };
    ASSERT_TRUE(QFile::copy(QString::fromStdString(DataPath("plain.csv")),
                            Path(QStringLiteral("plain.csv"))));
    for (const auto& c : cases) {
        GearAnalysisWindow reopened(m_ui, Sources(), GearAnalysisSettings());
        reopened.Follow(m_bike, m_bike);
        BikeExtras extras;
        extras.rideLog = c.log;
        extras.rideColumns = c.columns;
        reopened.SetExtras(extras);
        RideTab* tab = reopened.Ride();
        EXPECT_TRUE(
            tab->LogLabel()->text().contains(QStringLiteral("保存された列の指定では読めません")))
            << c.columns;
        EXPECT_TRUE(tab->LogLabel()->text().contains(QString::fromLatin1(c.columns)));
        EXPECT_EQ(!tab->Result().samples.empty(), c.read) << c.columns;
        if (c.read)
            EXPECT_EQ(tab->Result().samples[0].speedKmh, 100);
        EXPECT_EQ(tab->Apply({}).rideColumns, c.columns);
        EXPECT_EQ(tab->Apply({}).rideLog, c.log);
    }
    EXPECT_TRUE(m_ui.messages.empty());
}

// The bike file and its rides move together when the sidecar names the log from the bike's
// folder; a log elsewhere keeps its full path.
TEST_F(RideTabTest, TheLogIsKeptInTheSidecarFromTheBikesFolder) {
    QSignalSpy edited(&m_window, &GearAnalysisWindow::ExtrasEdited);
    ASSERT_TRUE(m_window.ImportRideLog(LogPath()));
    ASSERT_EQ(edited.count(), 1);
    EXPECT_EQ(edited.back().at(0).value<BikeExtras>().rideLog, "ring-lap.csv");
    EXPECT_EQ(m_window.Extras().rideLog, "ring-lap.csv");
    EXPECT_TRUE(m_window.Extras().performance); // the other extras stay

    ASSERT_TRUE(QDir(m_dir.path()).mkdir(QStringLiteral("rides")));
    ASSERT_TRUE(
        QFile::copy(QString::fromStdString(LogPath()), Path(QStringLiteral("rides/a.csv"))));
    ASSERT_TRUE(m_window.ImportRideLog(Path(QStringLiteral("rides/a.csv")).toStdString()));
    EXPECT_EQ(m_window.Extras().rideLog, "rides/a.csv");

    ASSERT_TRUE(m_window.ImportRideLog(DataPath("ride.nmea")));
    EXPECT_EQ(m_window.Extras().rideLog, DataPath("ride.nmea"));
}

TEST_F(RideTabTest, TheKeptLogReopensAndAMissingOneGivesANote) {
    BikeExtras extras = m_window.Extras();
    extras.rideLog = "ring-lap.csv";
    GearAnalysisWindow reopened(m_ui, Sources(), GearAnalysisSettings());
    reopened.Follow(m_bike, m_bike);
    reopened.SetExtras(extras);
    EXPECT_EQ(reopened.Ride()->LapBox()->count(), 4);
    EXPECT_FALSE(reopened.Ride()->Result().samples.empty());

    extras.rideLog = "gone.csv";
    reopened.SetExtras(extras);
    EXPECT_TRUE(reopened.Ride()->LogLabel()->text().contains(QStringLiteral("gone.csv")));
    EXPECT_TRUE(reopened.Ride()->Result().samples.empty());
    EXPECT_TRUE(m_ui.messages.empty()); // a note on the page, not a message box
    EXPECT_EQ(reopened.Ride()->Apply({}).rideLog, "gone.csv"); // kept until the rider changes it
}

// With the rev limit set under the rpm at the fastest straight's end, that cell is red and
// says why; a corner's cell below the limit is not.
TEST_F(RideTabTest, AStraightsEndPastTheRevLimitIsRedAndSaysWhatItNeeds) {
    ASSERT_TRUE(m_window.ImportRideLog(LogPath()));
    ChooseLap(2);
    double top = 0;
    for (const RideEventRow& event : Tab()->Result().events) {
        if (event.kind == RideEventKind::StraightEnd)
            top = std::max(top, event.setups[0].rpm);
    }
    ASSERT_GT(top, 0);
    VehicleSpec low = m_bike;
    low.m_revLimit = top - 50;
    m_window.Follow(low, low);
    ChooseLap(2);
    const auto& events = Tab()->Result().events;
    bool sawRed = false;
    for (int r = 0; r < int(events.size()); ++r) {
        QTableWidgetItem* rpm = Tab()->Events()->item(r, 6);
        const bool red = rpm->background().color() == QColor(255, 170, 170);
        EXPECT_EQ(red, events[std::size_t(r)].setups[0].rpm > low.m_revLimit) << r;
        if (red && events[std::size_t(r)].kind == RideEventKind::StraightEnd) {
            sawRed = true;
            EXPECT_TRUE(rpm->toolTip().contains(QStringLiteral("もう1段のギア")));
        }
    }
    EXPECT_TRUE(sawRed);
}

// The six-gear example without a torque curve, through a corner at 60 km/h in 2nd: logged at
// 60 × 2.0 × 2 × 2.5 ÷ 0.11304 = 5308 rpm. The rider's floor of 6000 rpm is above it, so the
// corner's rpm is amber; a floor of 5000 is below it. The floor is an edit the sidecar keeps.
TEST_F(RideTabTest, ARidersFloorMarksACornerBelowItWhenThereIsNoCurve) {
    const VehicleSpec six = SixGearBike(2.5);
    m_window.SetExtras({});
    m_window.Follow(six, six);
    const RideLog log = FiveSampleLap();
    Tab()->ShowLog(log, "corner.csv", false);
    ASSERT_EQ(Tab()->Events()->rowCount(), 3);
    const auto amber = [&] {
        return Tab()->Events()->item(1, 6)->background().color() == QColor(255, 215, 120);
    };
    EXPECT_EQ(Tab()->Events()->item(1, 6)->text(), QStringLiteral("5308"));
    EXPECT_FALSE(amber());
    EXPECT_TRUE(Tab()->PullLabel()->text().contains(QStringLiteral("琥珀色なし")));

    QSignalSpy edited(&m_window, &GearAnalysisWindow::ExtrasEdited);
    Tab()->PullFloorBox()->setValue(6000);
    EXPECT_TRUE(amber());
    EXPECT_FALSE(Tab()->Events()->item(0, 6)->background().color() == QColor(255, 215, 120));
    EXPECT_TRUE(Tab()->PullLabel()->text().contains(QStringLiteral("設定した下限 6000 rpm")));
    ASSERT_GE(edited.count(), 1);
    EXPECT_EQ(edited.back().at(0).value<BikeExtras>().pullFloorRpm, 6000);
    Tab()->PullFloorBox()->setValue(5000);
    EXPECT_FALSE(amber());

    // Reopened, the kept floor marks the corner again; with a torque curve the curve rules.
    BikeExtras extras;
    extras.pullFloorRpm = 6000;
    m_window.SetExtras(extras);
    EXPECT_EQ(Tab()->PullFloorBox()->value(), 6000);
    EXPECT_TRUE(amber());
    CVexmorDoc ring;
    ASSERT_FALSE(ring.OnOpenDocument(DataPath("ring-lap.vxm")).has_value());
    extras.performance = ring.Extras().performance;
    m_window.SetExtras(extras);
    m_window.Follow(six, six);
    EXPECT_TRUE(Tab()->PullLabel()->text().contains(QStringLiteral("トルクカーブ")));
}

// The application follows the form first and hands the window the sidecar's extras after, as
// the fixture does: the bike's torque curve still gives the pull, 85 % of its 68 N·m peak
// (57.8 N·m) reached between 2000 rpm (50) and 3000 rpm (58) at 2000 + 7.8 ÷ 8 × 1000 = 2975 rpm.
// A curve edited later is followed too.
TEST_F(RideTabTest, TheBikesOwnCurveGivesThePullWhateverTheOrderItCameIn) {
    ASSERT_TRUE(m_window.ImportRideLog(LogPath()));
    ASSERT_FALSE(Tab()->Result().stats.empty());
    EXPECT_EQ(Tab()->Result().stats[0].pullRule, PullRule::TorqueCurve);
    ASSERT_TRUE(Tab()->Result().stats[0].pullRpm);
    EXPECT_NEAR(*Tab()->Result().stats[0].pullRpm, 2975, 1e-9);
    EXPECT_TRUE(Tab()->PullLabel()->text().contains(QStringLiteral("2975 rpm")));

    BikeExtras extras = m_window.Extras();
    extras.performance.reset();
    extras.pullFloorRpm = 6000;
    m_window.SetExtras(extras);
    EXPECT_EQ(Tab()->Result().stats[0].pullRule, PullRule::RiderFloor);
}

// Each compared setup keeps the rider's gear and turns at its own rpm: a final drive 10 %
// shorter turns 10 % faster at the same speed.
TEST_F(RideTabTest, EverySetupShownIsReplayedInTheRidersGear) {
    VehicleSpec shorter = m_bike;
    shorter.m_primaryRatio *= 1.1;
    ASSERT_TRUE(m_window.CompareWithFile(Save(m_bike, QStringLiteral("same.vxm"))));
    ASSERT_TRUE(m_window.CompareWithFile(Save(shorter, QStringLiteral("shorter.vxm"))));
    ASSERT_TRUE(m_window.ImportRideLog(LogPath()));
    EXPECT_EQ(Tab()->Stats()->rowCount(), 3);
    EXPECT_EQ(Tab()->Events()->columnCount(), 11);
    for (const RideEventRow& event : Tab()->Result().events) {
        ASSERT_GT(event.setups[1].gear, 0);
        EXPECT_EQ(event.setups[2].gear, event.setups[1].gear);
        EXPECT_NEAR(event.setups[2].rpm / event.setups[1].rpm, 1.1, 1e-9);
    }
}

TEST_F(RideTabTest, TheRidesRolloutBecomesTheMeasuredOneAsAnEdit) {
    ASSERT_TRUE(m_window.ImportRideLog(LogPath()));
    ASSERT_TRUE(Tab()->Result().rolloutMm);
    ASSERT_TRUE(Tab()->RolloutButton()->isEnabled());
    QSignalSpy edited(&m_window, &GearAnalysisWindow::ExtrasEdited);
    Tab()->RolloutButton()->click();
    ASSERT_EQ(edited.count(), 1);
    const BikeExtras extras = edited.back().at(0).value<BikeExtras>();
    ASSERT_TRUE(extras.tyreRolloutMm);
    EXPECT_EQ(*extras.tyreRolloutMm, std::round(*Tab()->Result().rolloutMm));
    EXPECT_EQ(extras.rideLog, "ring-lap.csv");
}

TEST_F(RideTabTest, TheTableGoesToCsvAndTheTraceToPng) {
    ASSERT_TRUE(m_window.ImportRideLog(LogPath()));
    ChooseLap(1);
    const std::string csv = Path(QStringLiteral("ring.csv")).toStdString();
    const std::string png = Path(QStringLiteral("ring.png")).toStdString();
    ASSERT_TRUE(m_window.SaveRideCsvTo(csv));
    ASSERT_TRUE(m_window.SaveRidePngTo(png));
    QFile file(QString::fromStdString(csv));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const std::string written = file.readAll().toStdString();
    EXPECT_EQ(written, Tab()->Csv());
    EXPECT_EQ(std::count(written.begin(), written.end(), '\n'),
              long(Tab()->Result().events.size() + 1));
    const QImage image(QString::fromStdString(png));
    EXPECT_GE(image.width(), 1000);
    // Exports never replace the open bike.
    EXPECT_FALSE(m_window.SaveRideCsvTo(m_savedPath));
}

// The sheet gets the ride's page for the lap the tab shows, after the acceleration page the
// ring's torque curve brings.
TEST_F(RideTabTest, TheSheetCarriesTheRideAsTheTabShowsIt) {
    const std::string pdf = Path(QStringLiteral("sheet.pdf")).toStdString();
    ASSERT_TRUE(m_window.SavePdfTo(pdf));
    EXPECT_EQ(ReadPdf(QString::fromStdString(pdf)).pages, 2);
    ASSERT_TRUE(m_window.ImportRideLog(LogPath()));
    ChooseLap(2);
    ASSERT_TRUE(m_window.SavePdfTo(pdf));
    const PdfFacts facts = ReadPdf(QString::fromStdString(pdf));
    EXPECT_EQ(facts.pages, 3);
    EXPECT_TRUE(facts.text.contains(QStringLiteral("ring-lap.csv (ラップ 2)")))
        << facts.text.toStdString();
    // The lap times as the tab gives them.
    const RideLapTimes& times = Tab()->LapTimes();
    ASSERT_TRUE(times.problem.empty());
    EXPECT_TRUE(
        facts.text.contains(QString::fromStdString(StopwatchTime(times.setups[0].lap->lapTimeS))));
    EXPECT_TRUE(facts.text.contains(QStringLiteral("ここで最速")));
}

// Whatever the number of samples, the trace draws one column a pixel and keeps each column's
// lowest and highest speed, so a corner's bottom drawn is the log's.
TEST(RideTrace, ColumnsKeepTheExtremesOfEveryPixel) {
    std::vector<RideSample> samples;
    std::vector<SetupMoment> moments;
    for (int i = 0; i <= 90000; ++i) {
        RideSample s;
        s.distanceM = i * 0.1;
        s.speedKmh = i == 45000 ? 42.5 : 100.0 + (i % 7);
        samples.push_back(s);
        moments.push_back({i < 45000 ? 3 : 4});
    }
    const std::vector<TraceColumn> columns = TraceColumns(samples, moments, 600);
    ASSERT_EQ(columns.size(), 600u);
    double lowest = 1e9;
    for (const TraceColumn& c : columns) {
        lowest = std::min(lowest, c.lowKmh);
        EXPECT_LE(c.highKmh, 106.0);
    }
    EXPECT_EQ(lowest, 42.5);
    EXPECT_EQ(columns[300].lowKmh, 42.5);
    EXPECT_EQ(columns.front().gear, 3);
    EXPECT_EQ(columns.back().gear, 4);
    // Fewer samples than pixels: no column is left empty.
    const std::vector<RideSample> two(samples.begin(), samples.begin() + 2);
    for (const TraceColumn& c : TraceColumns(two, moments, 50))
        EXPECT_GE(c.lowKmh, 100.0);
}

// A simulated lap is an even mesh: its columns keep each pixel's extremes as the log's do,
// and a mesh coarser than the pixels leaves no column empty.
TEST(RideTrace, SimulatedColumnsKeepTheExtremesOfEveryPixel) {
    std::vector<double> speeds(5001, 150.0);
    speeds[2500] = 61.0;
    speeds[4000] = 231.0;
    const std::vector<TraceColumn> columns = EvenColumns(speeds, 500);
    ASSERT_EQ(columns.size(), 500u);
    EXPECT_EQ(columns[250].lowKmh, 61.0);
    EXPECT_EQ(columns[400].highKmh, 231.0);
    EXPECT_EQ(columns.back().highKmh, 150.0);
    for (const TraceColumn& c : EvenColumns({80.0, 120.0}, 40))
        EXPECT_GE(c.lowKmh, 80.0);
}

// The bike opened with its torque curve in the sidecar rides the lap at once (its extras
// arrive after its gearing); a compared setup rides on its own engine, and one without a curve
// says so instead of borrowing the bike's.
TEST_F(RideTabTest, EveryShownSetupRidesTheLapAndTheFastestIsNamed) {
    VehicleSpec shorter = m_bike;
    shorter.m_primaryRatio *= 1.1;
    ASSERT_TRUE(m_window.CompareWithFile(Save(shorter, QStringLiteral("shorter.vxm"))));
    m_window.CompareWithPair({17, 43});
    ASSERT_TRUE(m_window.ImportRideLog(LogPath()));
    ChooseLap(2);
    const RideLapTimes& times = Tab()->LapTimes();
    ASSERT_TRUE(times.problem.empty()) << times.problem;
    ASSERT_EQ(times.setups.size(), 3u);
    ASSERT_TRUE(times.setups[0].lap);
    EXPECT_FALSE(times.setups[1].lap); // a file without a sidecar has no curve
    ASSERT_TRUE(times.setups[2].lap);  // a pair is the bike on other teeth: its engine
    QTableWidget* laps = Tab()->LapTimePanel()->Laps();
    ASSERT_EQ(laps->rowCount(), 3);
    EXPECT_TRUE(laps->item(1, 1)->text().contains(QStringLiteral("トルクカーブ")));
    // A lap of the ring as the rider rode it takes about 66.6 s; the model is within 5 %.
    EXPECT_NEAR(times.setups[0].lap->lapTimeS, 66.6, 66.6 * 0.05);
    const QString summary = Tab()->LapTimePanel()->Summary()->text();
    EXPECT_TRUE(summary.contains(QStringLiteral("ここで最速"))) << summary.toStdString();
    EXPECT_TRUE(summary.contains(QString::fromStdString(times.setups[times.Fastest()].label)));
}

// The Sprockets page ranks the pairs of its grid on the lap the Ride page shows, on a worker
// thread: fastest first, the bike's own pair among them, a row clicked is compared; another
// lap stops a ranking under way and drops one that no longer holds.
TEST_F(RideTabTest, TheGridsPairsAreRankedByLapTimeOnTheLapShown) {
    SprocketsTab* sprockets = m_window.Sprockets();
    LapTimeRankPanel* rank = sprockets->Rank();
    EXPECT_FALSE(rank->RankButton()->isEnabled()); // no ride yet
    ASSERT_TRUE(m_window.ImportRideLog(LogPath()));
    ChooseLap(2);
    ASSERT_TRUE(rank->RankButton()->isEnabled()) << rank->Note()->text().toStdString();
    QSignalSpy ranked(rank, &LapTimeRankPanel::Ranked);
    rank->RankButton()->click();
    EXPECT_TRUE(rank->Running());
    ASSERT_TRUE(ranked.wait(20000));
    EXPECT_FALSE(rank->Running());
    const std::vector<PairLapTime>& results = rank->Results();
    ASSERT_EQ(results.size(), sprockets->Pairs().size()); // no chain given: every pair
    for (std::size_t k = 1; k < results.size(); ++k)
        EXPECT_LE(results[k - 1].lapTimeS, results[k].lapTimeS);
    const auto own = std::find_if(results.begin(), results.end(), [](const PairLapTime& p) {
        return p.front == 16 && p.rear == 43;
    });
    ASSERT_NE(own, results.end());
    // The bike's own pair takes the time the Ride page gives the bike.
    EXPECT_NEAR(own->lapTimeS, Tab()->LapTimes().setups[0].lap->lapTimeS, 1e-9);
    ASSERT_EQ(rank->Table()->rowCount(), int(results.size()));
    rank->Table()->cellClicked(0, 1);
    EXPECT_TRUE(m_window.Setups().FindPair({results[0].front, results[0].rear}) ||
                (results[0].front == 16 && results[0].rear == 43));
    EXPECT_EQ(rank->Results().size(), results.size()); // comparing a pair keeps the ranking

    rank->RankButton()->click();
    Tab()->LapBox()->setCurrentIndex(0); // the whole log
    EXPECT_FALSE(rank->Running());
    EXPECT_TRUE(rank->Results().empty());
    EXPECT_TRUE(rank->RankButton()->isEnabled()) << rank->Note()->text().toStdString();
}

// The window may close while a ranking runs: it stops at the pair in hand.
TEST_F(RideTabTest, AWindowClosedWhileRankingStopsTheRanking) {
    auto window = std::make_unique<GearAnalysisWindow>(m_ui, Sources(), GearAnalysisSettings());
    window->Follow(m_bike, m_bike);
    CVexmorDoc doc;
    ASSERT_FALSE(doc.OnOpenDocument(DataPath("ring-lap.vxm")).has_value());
    window->SetExtras(doc.Extras());
    ASSERT_TRUE(window->ImportRideLog(LogPath()));
    LapTimeRankPanel* rank = window->Sprockets()->Rank();
    rank->Start();
    EXPECT_TRUE(rank->Running());
    window.reset();
}
