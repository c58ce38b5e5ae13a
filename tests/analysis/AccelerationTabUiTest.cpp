#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QSignalSpy>
#include <QTableWidget>

#include <fstream>
#include <variant>

#include "analysis/AccelerationInputs.h"
#include "analysis/AccelerationTab.h"
#include "analysis/GearAnalysisWindow.h"
#include "analysis/KeptSpinBox.h"
#include "analysis/ThrustChartWidget.h"
#include "core/PerformanceModel.h"
#include "core/TorqueFileReader.h"
#include "document/CVexmorDoc.h"
#include "framework/CProfile.h"
#include "framework/FileErrorMessages.h"
#include "support/AnalysisWindowFixture.h"
#include "support/ExamplePerformance.h"
#include "support/ExampleVehicles.h"

namespace {

PerformanceResult ModelResult(const VehicleSpec& bike, const PerformanceInputs& inputs) {
    return std::get<PerformanceModel>(PerformanceModel::Build(AnalyseGearing(bike), inputs))
        .Evaluate();
}

class AccelerationTabTest : public AnalysisWindowTest {
protected:
    GearAnalysisWindow m_window{m_ui, Sources(), GearAnalysisSettings()};

    GearAnalysisSources Sources() {
        GearAnalysisSources sources = AnalysisWindowTest::Sources();
        sources.readTorqueFile = [](const std::string& path) {
            GearAnalysisSources::BytesResult result;
            QFile file(QString::fromStdString(path));
            if (file.open(QIODevice::ReadOnly))
                result.bytes = file.readAll().toStdString();
            else
                result.error = "cannot read " + path;
            return result;
        };
        return sources;
    }

    AccelerationTab* Tab() { return m_window.Acceleration(); }

    void ShowBike(const PerformanceInputs& inputs, double secondary = 2.5) {
        m_window.Follow(SixGearBike(secondary), SixGearBike(secondary));
        BikeExtras extras;
        extras.performance = inputs;
        m_window.SetExtras(extras);
    }

    std::string WriteFile(const QString& name, const std::string& text) {
        const std::string path = Path(name).toStdString();
        std::ofstream(path, std::ios::binary) << text;
        return path;
    }

    QString Figure(int row, int column) { return Tab()->Figures()->item(row, column)->text(); }
};

TEST_F(AccelerationTabTest, WithoutATorqueCurveThePageSaysWhatItNeeds) {
    m_window.Follow(SixGearBike(), SixGearBike());
    EXPECT_TRUE(Tab()->MessageText().contains(QStringLiteral("トルクカーブ")));
    EXPECT_FALSE(Tab()->Result());
    EXPECT_EQ(Tab()->GearTable()->rowCount(), 0);
}

TEST_F(AccelerationTabTest, ShowsTheCoreModelsFiguresForTheBike) {
    ShowBike(TwinInputs());
    const PerformanceResult expected = ModelResult(SixGearBike(), TwinInputs());
    ASSERT_TRUE(Tab()->Result());
    EXPECT_TRUE(Tab()->MessageText().isEmpty());
    QTableWidget* gears = Tab()->GearTable();
    ASSERT_EQ(gears->rowCount(), 6);
    for (int row = 0; row < 5; ++row) {
        const GearShiftPoint& shift = expected.shifts[row];
        EXPECT_EQ(gears->item(row, 3)->text(), QString::number(shift.speedKmh, 'f', 1));
        EXPECT_EQ(gears->item(row, 4)->text(), QString::number(shift.rpm, 'f', 0));
        EXPECT_EQ(gears->item(row, 5)->text(), QString::number(shift.rpmAfter, 'f', 0));
    }
    EXPECT_EQ(gears->item(0, 1)->text(), QString::number(expected.peaks[0].thrustN, 'f', 0));
    EXPECT_EQ(gears->item(5, 3)->text(), QStringLiteral("—"));
    EXPECT_TRUE(Figure(0, 1).startsWith(QString::number(expected.topSpeed.kmh, 'f', 1)));
    ASSERT_TRUE(expected.run.t100S);
    EXPECT_EQ(Figure(1, 1), QStringLiteral("%1 s").arg(*expected.run.t100S, 0, 'f', 2));
    EXPECT_EQ(Figure(3, 1), QStringLiteral("%1 s").arg(*expected.run.t400mS, 0, 'f', 2));
}

TEST_F(AccelerationTabTest, MphShowsSpeedsInMphAndThrustInPoundsForce) {
    ShowBike(TwinInputs());
    m_window.SetUnit(SpeedUnit::Mph);
    const PerformanceResult expected = ModelResult(SixGearBike(), TwinInputs());
    QTableWidget* gears = Tab()->GearTable();
    EXPECT_TRUE(gears->horizontalHeaderItem(1)->text().contains(QStringLiteral("lbf")));
    EXPECT_EQ(gears->item(0, 1)->text(),
              QString::number(expected.peaks[0].thrustN / 4.4482216152605, 'f', 0));
    EXPECT_EQ(gears->item(0, 3)->text(),
              QString::number(KmhToUnit(expected.shifts[0].speedKmh, SpeedUnit::Mph), 'f', 1));
    const std::vector<QString> pointer = Tab()->Chart()->PointerTexts(100);
    ASSERT_EQ(pointer.size(), 7u);
    EXPECT_TRUE(pointer[1].endsWith(QStringLiteral("lbf")));
    ASSERT_TRUE(expected.run.t60mphS);
    EXPECT_EQ(Figure(1, 0), QStringLiteral("0–60 mph"));
    EXPECT_EQ(Figure(1, 1), QStringLiteral("%1 s").arg(*expected.run.t60mphS, 0, 'f', 2));
    EXPECT_TRUE(Tab()->ForceUnitBox()->parentWidget()->isHidden());
}

TEST_F(AccelerationTabTest, KilogramForceChoiceReachesTableChartCsvAndSettings) {
    ShowBike(TwinInputs());
    const PerformanceResult expected = ModelResult(SixGearBike(), TwinInputs());
    EXPECT_FALSE(Tab()->ForceUnitBox()->parentWidget()->isHidden());
    Tab()->ForceUnitBox()->setCurrentIndex(1);
    QTableWidget* gears = Tab()->GearTable();
    EXPECT_EQ(gears->horizontalHeaderItem(1)->text(), QStringLiteral("最大駆動力 (kgf)"));
    EXPECT_EQ(gears->item(0, 1)->text(),
              QString::number(expected.peaks[0].thrustN / 9.80665, 'f', 1));
    const std::vector<QString> pointer = Tab()->Chart()->PointerTexts(100);
    ASSERT_EQ(pointer.size(), 7u);
    EXPECT_TRUE(pointer[1].endsWith(QStringLiteral(" kgf"))) << pointer[1].toStdString();
    EXPECT_EQ(Tab()->Chart()->ThrustUnit(), ForceUnit::KilogramForce);
    EXPECT_NE(Tab()->Csv().find("最大駆動力 (kgf)"), std::string::npos);
    EXPECT_EQ(m_window.Settings(false).metricForce, ForceUnit::KilogramForce);

    // mph has its own unit; km/h brings the choice back.
    m_window.SetUnit(SpeedUnit::Mph);
    EXPECT_EQ(Tab()->Chart()->ThrustUnit(), ForceUnit::PoundForce);
    m_window.SetUnit(SpeedUnit::Kmh);
    EXPECT_EQ(Tab()->Chart()->ThrustUnit(), ForceUnit::KilogramForce);
    EXPECT_EQ(Figure(1, 0), QStringLiteral("0–100 km/h"));
}

TEST_F(AccelerationTabTest, KilogramForceIsKeptInTheSettingsFileForTheNextWindow) {
    const std::string file = Path(QStringLiteral("Vexmor.ini")).toStdString();
    {
        GearAnalysisSettings chosen;
        chosen.metricForce = ForceUnit::KilogramForce;
        CProfile profile(file);
        ASSERT_TRUE(chosen.Write(profile));
    }
    const GearAnalysisSettings read = GearAnalysisSettings::Read(CProfile(file));
    ASSERT_EQ(read.metricForce, ForceUnit::KilogramForce);
    GearAnalysisWindow window{m_ui, Sources(), read};
    AccelerationTab* tab = window.Acceleration();
    EXPECT_EQ(tab->ForceUnitBox()->currentText(), QStringLiteral("kgf"));
    window.Follow(SixGearBike(), SixGearBike());
    BikeExtras extras;
    extras.performance = TwinInputs();
    window.SetExtras(extras);
    EXPECT_TRUE(tab->GearTable()->horizontalHeaderItem(1)->text().contains(QStringLiteral("kgf")));
}

TEST_F(AccelerationTabTest, TypedRowsThatAreNoCurveAreNamedAndNotPassedOn) {
    ShowBike(TwinInputs());
    QSignalSpy edited(&m_window, &GearAnalysisWindow::ExtrasEdited);
    QTableWidget* torque = Tab()->Inputs()->TorqueTable();
    torque->item(2, 0)->setText(QStringLiteral("1000")); // below the row before
    EXPECT_TRUE(Tab()->MessageText().contains(QStringLiteral("3 行目")))
        << Tab()->MessageText().toStdString();
    EXPECT_EQ(edited.count(), 0);
    torque->item(2, 0)->setText(QStringLiteral("6500"));
    EXPECT_TRUE(Tab()->MessageText().isEmpty()) << Tab()->MessageText().toStdString();
    torque->item(2, 1)->setText(QStringLiteral("70,5")); // a decimal comma
    ASSERT_EQ(edited.count(), 2);
    const auto extras = edited.last().at(0).value<BikeExtras>();
    ASSERT_TRUE(extras.performance);
    EXPECT_DOUBLE_EQ(extras.performance->torque.Points()[2].torqueNm, 70.5);
}

TEST_F(AccelerationTabTest, EditsReachTheExtrasSignalButOtherPagesEditsAddNoInputs) {
    m_window.Follow(SixGearBike(), SixGearBike());
    m_window.SetExtras(BikeExtras());
    QSignalSpy edited(&m_window, &GearAnalysisWindow::ExtrasEdited);
    Tab()->Inputs()->findChildren<QDoubleSpinBox*>()[1]->setValue(300); // the mass
    ASSERT_EQ(edited.count(), 1);
    const auto extras = edited.last().at(0).value<BikeExtras>();
    ASSERT_TRUE(extras.performance);
    EXPECT_DOUBLE_EQ(extras.performance->massKg, 300);

    m_window.SetExtras(BikeExtras());
    EXPECT_FALSE(Tab()->Apply(BikeExtras()).performance);
}

TEST_F(AccelerationTabTest, ImportRefusesABadFileWithItsLineAndKeepsTheCurve) {
    ShowBike(TwinInputs());
    QSignalSpy edited(&m_window, &GearAnalysisWindow::ExtrasEdited);
    const std::string bad = "rpm;Nm\n3000;40\n2500;45\n";
    const auto refusal = std::get<TorqueFileError>(ReadTorqueFile(bad));
    ASSERT_EQ(refusal.line, 3u);
    m_ui.chosenPaths.push_back(WriteFile(QStringLiteral("bad.csv"), bad));
    emit Tab()->Inputs()->ImportRequested();
    ASSERT_EQ(m_ui.messages.size(), 1u);
    EXPECT_EQ(m_ui.messages[0], refusal.message);
    EXPECT_EQ(edited.count(), 0);
    EXPECT_EQ(Tab()->Inputs()->TorqueTable()->item(0, 0)->text(), QStringLiteral("2000"));

    m_ui.chosenPaths.push_back(
        WriteFile(QStringLiteral("good.txt"), "3000\t40,5\n6000\t60\n9000\t50\n"));
    emit Tab()->Inputs()->ImportRequested();
    EXPECT_EQ(m_ui.messages.size(), 1u);
    ASSERT_EQ(edited.count(), 1);
    const auto extras = edited.last().at(0).value<BikeExtras>();
    ASSERT_EQ(extras.performance->torque.Points().size(), 3u);
    EXPECT_DOUBLE_EQ(extras.performance->torque.Points()[0].torqueNm, 40.5);
}

// The value column holds power; the reader turns it into torque T = P / ω.
TEST_F(AccelerationTabTest, ImportReadsPowerFilesAsTorque) {
    ShowBike(TwinInputs());
    QSignalSpy edited(&m_window, &GearAnalysisWindow::ExtrasEdited);
    auto importedTorque = [&](const QString& name, const std::string& text) {
        m_ui.chosenPaths.push_back(WriteFile(name, text));
        emit Tab()->Inputs()->ImportRequested();
        const auto extras = edited.last().at(0).value<BikeExtras>();
        return extras.performance->torque.Points()[1].torqueNm;
    };
    const double omega6000 = 2 * 3.14159265358979323846 * 6000 / 60;
    EXPECT_NEAR(importedTorque(QStringLiteral("kw.csv"), "rpm;Power [kW]\n3000;12\n6000;30\n"),
                30000 / omega6000, 1e-6); // the table keeps ten digits
    QComboBox* column = Tab()->Inputs()->ImportColumn();
    column->setCurrentIndex(column->findData(static_cast<int>(TorqueColumn::PowerPs)));
    EXPECT_NEAR(importedTorque(QStringLiteral("ps.txt"), "3000 12\n6000 30\n"),
                30 * 735.49875 / omega6000, 1e-6);
    // 35.117 N·m shows as a rider reads it; the cell keeps the figure itself.
    EXPECT_EQ(Tab()->Inputs()->TorqueTable()->item(1, 1)->text(), QStringLiteral("35.1"));
    EXPECT_TRUE(m_ui.messages.empty());

    column->setCurrentIndex(column->findData(static_cast<int>(TorqueColumn::FromHeader)));
    m_ui.chosenPaths.push_back(WriteFile(QStringLiteral("bad.csv"), "rpm;kW\n3000;12\n6000;-30\n"));
    emit Tab()->Inputs()->ImportRequested();
    ASSERT_EQ(m_ui.messages.size(), 1u);
    EXPECT_NE(m_ui.messages[0].find("3行目"), std::string::npos) << m_ui.messages[0];
}

// The twin's largest torque is 68 N·m at 6500 rpm, below 90 % of its 10000 rpm limit: the
// launch rpm the model picks unless told.
TEST_F(AccelerationTabTest, LaunchRpmAndSpeedLimitReachTheModelTheFiguresAndTheSidecar) {
    PerformanceInputs inputs = TwinInputs();
    inputs.launchRpm = 5000;
    inputs.speedLimitKmh = 150;
    ShowBike(inputs);
    EXPECT_EQ(Tab()->Inputs()->LaunchRpmBox()->value(), 5000);
    EXPECT_EQ(Tab()->Inputs()->SpeedLimitBox()->value(), 150);
    EXPECT_EQ(Figure(5, 1), QStringLiteral("5000 rpm"));
    EXPECT_TRUE(Figure(0, 1).startsWith(QStringLiteral("150.0 km/h")))
        << Figure(0, 1).toStdString();
    EXPECT_TRUE(Figure(0, 1).contains(QStringLiteral("スピードリミッターで頭打ち")))
        << Figure(0, 1).toStdString();

    QSignalSpy edited(&m_window, &GearAnalysisWindow::ExtrasEdited);
    Tab()->Inputs()->LaunchRpmBox()->setValue(0);
    Tab()->Inputs()->SpeedLimitBox()->setValue(0);
    ASSERT_EQ(edited.count(), 2);
    const auto extras = edited.last().at(0).value<BikeExtras>();
    ASSERT_TRUE(extras.performance);
    EXPECT_FALSE(extras.performance->launchRpm);
    EXPECT_FALSE(extras.performance->speedLimitKmh);
    EXPECT_EQ(Figure(5, 1), QStringLiteral("6500 rpm"));
    EXPECT_FALSE(Figure(0, 1).contains(QStringLiteral("スピードリミッター")));
}

// 200 N·m is 147.5124 lb·ft; the file says it was measured at the rear wheel.
TEST_F(AccelerationTabTest, ImportSaysWhichColumnItReadAndARearWheelCurveRunsAtEfficiencyOne) {
    ShowBike(TwinInputs());
    QSignalSpy edited(&m_window, &GearAnalysisWindow::ExtrasEdited);
    m_ui.chosenPaths.push_back(WriteFile(
        QStringLiteral("wheel.csv"),
        "Measured at: rear wheel\nRPM;Torque (lb-ft);Power (hp);AFR\n3000;36,88;21,1;13,2\n"
        "6000;44,25;50,6;12,9\n9000;36,88;63,2;12,8\n"));
    emit Tab()->Inputs()->ImportRequested();
    EXPECT_TRUE(m_ui.messages.empty());
    ASSERT_GE(edited.count(), 1);
    const auto extras = edited.last().at(0).value<BikeExtras>();
    ASSERT_TRUE(extras.performance);
    EXPECT_DOUBLE_EQ(extras.performance->efficiency, 1.0);
    EXPECT_NEAR(extras.performance->torque.Points()[1].torqueNm, 60.0, 0.01);
    const QString notes = Tab()->NotesText();
    EXPECT_TRUE(notes.contains(QStringLiteral("2列目のトルク (lb·ft)"))) << notes.toStdString();
    EXPECT_TRUE(notes.contains(QStringLiteral("効率を 1"))) << notes.toStdString();
    // The curve stops at 9000 rpm, below the six-gear example's 10000.
    EXPECT_TRUE(notes.contains(QStringLiteral("9000 rpm"))) << notes.toStdString();

    ShowBike(TwinInputs()); // up to 10000 rpm: nothing to say
    EXPECT_TRUE(Tab()->NotesText().isEmpty()) << Tab()->NotesText().toStdString();
}

// A compared file is saved with its own sidecar: `inputs` (none: no torque curve).
std::string SaveBike(const QString& path, const VehicleSpec& record,
                     const std::optional<PerformanceInputs>& inputs) {
    CVexmorDoc doc;
    doc.SetRecord(record);
    if (inputs) {
        BikeExtras extras;
        extras.performance = inputs;
        doc.SetExtras(extras);
    }
    EXPECT_FALSE(doc.OnSaveDocument(path.toStdString()).has_value());
    return path.toStdString();
}

TEST_F(AccelerationTabTest, ComparisonShowsBothSetupsAndTheOthersDifferenceAgainstThisBike) {
    const std::string shorter =
        SaveBike(Path(QStringLiteral("short.vxm")), SixGearBike(3.0), TwinInputs());
    ShowBike(TwinInputs());
    ASSERT_TRUE(m_window.CompareWithFile(shorter));
    const PerformanceResult now = ModelResult(SixGearBike(), TwinInputs());
    const PerformanceResult other = ModelResult(SixGearBike(3.0), TwinInputs());
    ASSERT_TRUE(Tab()->ReferenceResult());
    ASSERT_EQ(Tab()->Figures()->columnCount(), 4);
    // The model gives 3.3550 s on this bike and 3.5633 s on the shorter gearing, whose 1st runs
    // out at 72 km/h and costs a shift before 100: the other against this one is +0.2083, so
    // +0.21 s.
    EXPECT_EQ(QString::number(*now.run.t100S, 'f', 4), QStringLiteral("3.3550"));
    EXPECT_EQ(QString::number(*other.run.t100S, 'f', 4), QStringLiteral("3.5633"));
    EXPECT_EQ(Figure(1, 2), QStringLiteral("3.56 s"));
    EXPECT_EQ(Figure(1, 3), QStringLiteral("+0.21 s"));
    // 208.4574 km/h against 207.4333 km/h at the top: +1.0241, so +1.0 km/h.
    EXPECT_EQ(Figure(0, 2), QStringLiteral("208.5 km/h"));
    EXPECT_EQ(Figure(0, 3), QStringLiteral("+1.0 km/h"));
    m_window.SetUnit(SpeedUnit::Mph);
    // 0–60 mph: 3.4072 s against 3.2020 s, +0.2052, so +0.21 s.
    EXPECT_EQ(Figure(1, 0), QStringLiteral("0–60 mph"));
    EXPECT_EQ(Figure(1, 3), QStringLiteral("+0.21 s"));
    m_window.ClearReference();
    EXPECT_EQ(Tab()->Figures()->columnCount(), 2);
}

// Another bike runs on its own engine and rider: a file with twice the torque and another
// mass gets its own figures, and a file without a curve says it has none instead of running
// on this bike's.
TEST_F(AccelerationTabTest, EachComparedFileRunsOnItsOwnTorqueCurve) {
    PerformanceInputs stronger = TwinInputs();
    std::vector<TorquePoint> doubled = stronger.torque.Points();
    for (TorquePoint& point : doubled)
        point.torqueNm *= 2;
    stronger.torque = *TorqueCurve::FromPoints(doubled);
    stronger.massKg = 200;
    const std::string strong =
        SaveBike(Path(QStringLiteral("strong.vxm")), SixGearBike(2.5, "STRONG"), stronger);
    const std::string bare =
        SaveBike(Path(QStringLiteral("bare.vxm")), SixGearBike(2.5, "BARE"), std::nullopt);
    ShowBike(TwinInputs());
    ASSERT_TRUE(m_window.CompareWithFile(strong));
    ASSERT_TRUE(m_window.CompareWithFile(bare));
    const PerformanceResult own = ModelResult(SixGearBike(2.5, "STRONG"), stronger);
    ASSERT_EQ(Tab()->OtherResults().size(), 2u);
    ASSERT_TRUE(std::holds_alternative<PerformanceResult>(Tab()->OtherResults()[0]));
    EXPECT_EQ(*std::get<PerformanceResult>(Tab()->OtherResults()[0]).run.t100S, *own.run.t100S);
    EXPECT_NE(*own.run.t100S, *ModelResult(SixGearBike(), TwinInputs()).run.t100S);
    EXPECT_TRUE(std::holds_alternative<std::string>(Tab()->OtherResults()[1]));
    ASSERT_EQ(Tab()->Figures()->columnCount(), 6);
    EXPECT_EQ(Figure(1, 2), QStringLiteral("%1 s").arg(*own.run.t100S, 0, 'f', 2));
    EXPECT_TRUE(Figure(1, 4).contains(QStringLiteral("トルクカーブがありません")))
        << Figure(1, 4).toStdString();
}

// A difference is worked from the unrounded figures and has no sign when it rounds to zero: a
// gearing 0.04 % longer (secondary 2.499) tops out at 207.4567 km/h against 207.4333 km/h, shown
// as 207.5 and 207.4, and the difference +0.0233 km/h is ±0.0 km/h, never +0.0 or +0.1.
TEST_F(AccelerationTabTest, ADifferenceThatRoundsToZeroShowsAsPlusMinusZero) {
    const std::string longer =
        SaveBike(Path(QStringLiteral("longer.vxm")), SixGearBike(2.499), TwinInputs());
    ShowBike(TwinInputs());
    ASSERT_TRUE(m_window.CompareWithFile(longer));
    ASSERT_EQ(Tab()->Figures()->columnCount(), 4);
    EXPECT_TRUE(Figure(0, 1).startsWith(QStringLiteral("207.4 km/h")))
        << Figure(0, 1).toStdString();
    EXPECT_EQ(Figure(0, 2), QStringLiteral("207.5 km/h"));
    EXPECT_EQ(Figure(0, 3), QStringLiteral("±0.0 km/h"));
    EXPECT_EQ(Figure(1, 3), QStringLiteral("±0.00 s"));   // 0–100 km/h: +0.0014 s
    EXPECT_EQ(Figure(2, 3), QStringLiteral("+0.01 s"));   // 0–200 km/h: +0.0093 s
    EXPECT_EQ(Figure(4, 3), QStringLiteral("±0.0 km/h")); // at 400 m: −0.0045 km/h
}

TEST_F(AccelerationTabTest, ExportsGoThroughTheWindowsOneExportPath) {
    ShowBike(TwinInputs());
    const std::string csv = Path(QStringLiteral("accel.csv")).toStdString();
    ASSERT_TRUE(m_window.SaveAccelerationCsvTo(csv));
    QFile file(QString::fromStdString(csv));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(file.readAll());
    EXPECT_TRUE(text.contains(QStringLiteral("0–100 km/h"))) << text.toStdString();
    EXPECT_EQ(text.count(QLatin1Char('\n')), 1 + 6 + 1 + 1 + 6);

    const std::string png = Path(QStringLiteral("accel.png")).toStdString();
    ASSERT_TRUE(m_window.SaveAccelerationPngTo(png));
    EXPECT_FALSE(QImage(QString::fromStdString(png)).isNull());

    m_savedPath = WriteFile(QStringLiteral("bike.vxm"), "gearing");
    EXPECT_FALSE(m_window.SaveAccelerationCsvTo(m_savedPath));
    EXPECT_FALSE(m_ui.messages.empty());
    std::string kept;
    std::ifstream stream(m_savedPath);
    std::getline(stream, kept);
    EXPECT_EQ(kept, "gearing");
}

} // namespace
