#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QTest>

#include "analysis/GearAnalysisWindow.h"
#include "analysis/SpeedometerTab.h"
#include "analysis/SprocketGridView.h"
#include "analysis/SprocketSearchPanel.h"
#include "analysis/SprocketsTab.h"
#include "support/ExampleVehicles.h"
#include "support/UiTestFixture.h"

namespace {

// The six-gear bike on 16/43 with a 520 chain of 112 links that may still move 5 mm either
// way: 16/43 and 15/45 (axle 4.8 mm forward) fit it, 16/45 (8.5 mm forward, 7.4 mm back
// with two links more) fits no chain, 16/47 fits one of 114 links.
class SprocketsTabTest : public UiTest {
protected:
    GearAnalysisWindow m_window{m_ui, GearAnalysisSources(), GearAnalysisSettings()};

    static VehicleSpec Bike(double front = 16, double rear = 43) {
        VehicleSpec record;
        SetSixGears(record);
        record.m_driveTeeth = front;
        record.m_drivenTeeth = rear;
        return record;
    }
    static BikeExtras Extras() {
        BikeExtras extras;
        extras.chain = ChainExtras{"520", 15.875, 112, 5.0, 5.0};
        extras.speedometer = SpeedometerExtras{SpeedSensor::Gearbox, {{100, 95}}};
        extras.tyreRolloutMm = 1950;
        return extras;
    }
    void SetUp() override {
        UiTest::SetUp();
        m_window.Follow(Bike(), Bike());
        m_window.SetExtras(Extras());
    }
    SprocketsTab* Tab() { return m_window.Sprockets(); }
    SprocketGridView* Grid() { return Tab()->Grid(); }
    void Click(const SprocketPair& pair) {
        QTest::mouseClick(Grid(), Qt::LeftButton, {}, Grid()->CellRect(pair).center());
    }
};

struct CellCase {
    SprocketPair pair;
    QColor colour;
    bool hunting;
};

TEST_F(SprocketsTabTest, GridColoursAndMarksEachPairAsWorkedByHand) {
    const CellCase cases[] = {
        {{16, 43}, QColor(0xc8, 0xe6, 0xc9), true},  // the current pair
        {{15, 45}, QColor(0xc8, 0xe6, 0xc9), false}, // 4.8 mm forward
        {{16, 45}, QColor(0xff, 0xcd, 0xd2), true},  // no chain within the adjusters
        {{16, 47}, QColor(0xff, 0xe0, 0xb2), true},  // a chain of 114 links
        {{16, 44}, QColor(0xc8, 0xe6, 0xc9), false}, // gcd 4
    };
    Grid()->resize(Grid()->sizeHint());
    const QImage image = Grid()->grab().toImage();
    for (const CellCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.pair.front << "/" << c.pair.rear);
        const QRect cell = Grid()->CellRect(c.pair);
        ASSERT_FALSE(cell.isEmpty());
        EXPECT_EQ(image.pixelColor(cell.left() + 7, cell.bottom() - 7), c.colour);
        const QColor dot = image.pixelColor(cell.right() - 6, cell.top() + 6);
        EXPECT_EQ(dot == QColor(0x30, 0x30, 0x30), c.hunting);
        const bool outlined =
            image.pixelColor(cell.left() + 2, cell.center().y()) == QColor(0x0d, 0x47, 0xa1);
        EXPECT_EQ(outlined, (c.pair == SprocketPair{16, 43}));
    }
    // Fronts are rows, rears columns, ranges current ± 2 and ± 4.
    EXPECT_EQ(Grid()->CellRect({14, 39}).topLeft().y(), Grid()->CellRect({14, 47}).top());
    EXPECT_LT(Grid()->CellRect({14, 39}).top(), Grid()->CellRect({18, 39}).top());
    EXPECT_EQ(Grid()->CellRect({13, 43}), QRect());
    EXPECT_EQ(Grid()->CellRect({16, 48}), QRect());
}

TEST_F(SprocketsTabTest, HoverTextGivesEveryFigureOfThePair) {
    const QString text = Grid()->ToolTipFor(*Grid()->Figures({15, 45}));
    for (const char* part : {"15", "45", "+11.63 %", "rpm", "112", "4.8 mm"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(part))) << part << "\n" << text.toStdString();
}

TEST_F(SprocketsTabTest, ClickedPairIsComparedOnTheGearsPageAndOnTheSpeedometer) {
    Click({15, 45});
    ASSERT_TRUE(m_window.Reference().has_value());
    const VehicleSpec& reference = m_window.Reference()->calculated;
    EXPECT_EQ(reference.m_driveTeeth, 15);
    EXPECT_EQ(reference.m_drivenTeeth, 45);
    EXPECT_DOUBLE_EQ(m_window.Reference()->rows.back().speedAtLimitKmh,
                     *Grid()->Figures({15, 45})->topSpeedKmh);
    EXPECT_TRUE(m_window.ReferenceText().contains(QStringLiteral("15/45")));
    EXPECT_EQ(Tab()->Chosen(), (SprocketPair{15, 45}));
    EXPECT_TRUE(m_window.Speedometer()->ChangeText().contains(QStringLiteral("+11.6 %")));
    // The comparison follows the form.
    VehicleSpec faster = Bike();
    faster.m_revLimit = 12000;
    m_window.Follow(faster, faster);
    EXPECT_EQ(m_window.Reference()->calculated.m_revLimit, 12000);
}

TEST_F(SprocketsTabTest, WithoutTheFormsTeethThePageSaysItNeedsThem) {
    m_window.Follow(Bike(0, 43), Bike(0, 43));
    EXPECT_TRUE(Tab()->Pairs().empty());
    EXPECT_TRUE(Tab()->StatusText().contains(QStringLiteral("歯数")));
    EXPECT_TRUE(Grid()->isHidden() || !Grid()->isVisibleTo(Tab()));
}

TEST_F(SprocketsTabTest, ChainNoBikeHasIsNamedAndLeftOutOfTheGrid) {
    BikeExtras extras = Extras();
    extras.chain = ChainExtras{std::nullopt, 1.0, 112, 5.0, 5.0}; // a 1 mm pitch
    m_window.SetExtras(extras);
    EXPECT_TRUE(Tab()->StatusText().contains(QStringLiteral("5〜40 mm")))
        << Tab()->StatusText().toStdString();
    ASSERT_FALSE(Tab()->Pairs().empty());
    for (const PairFigures& f : Tab()->Pairs())
        EXPECT_FALSE(f.chain.has_value());
    m_window.SetExtras(Extras());
    EXPECT_TRUE(Tab()->Pairs().front().chain.has_value());
    EXPECT_FALSE(Tab()->StatusText().contains(QStringLiteral("5〜40 mm")));
}

TEST_F(SprocketsTabTest, SearchListsTheFittingPairsFirstThenTheClosest) {
    Tab()->Search()->SetTarget(SprocketTarget::Kind::RatioChangePercent, 7, 0.5);
    std::vector<SprocketPair> found;
    for (const PairFigures& f : Tab()->Search()->Results())
        found.push_back(f.pair);
    // +6.67 % fits the chain; +6.98 %, +7.25 % and +7.49 % need another. 17/49 and 18/52 lie
    // outside the grid shown (rears 39 to 47): the search looks through every pair.
    EXPECT_EQ(found, (std::vector<SprocketPair>{{15, 43}, {16, 46}, {17, 49}, {18, 52}}));
    EXPECT_EQ(Grid()->Figures({17, 49}), nullptr);
}

TEST_F(SprocketsTabTest, SearchCoversEveryPairARiderCanBuy) {
    Tab()->Search()->SetTarget(SprocketTarget::Kind::RatioChangePercent, 0, 500);
    const auto& results = Tab()->Search()->Results();
    EXPECT_EQ(results.size(), 16u * 51u); // fronts 10 to 25, rears 10 to 60
    for (const PairFigures& f : results) {
        EXPECT_GE(f.pair.front, 10);
        EXPECT_LE(f.pair.front, 25);
        EXPECT_GE(f.pair.rear, 10);
        EXPECT_LE(f.pair.rear, 60);
    }
}

// The list and the tool tip say the same chain: 16/47 (+9.30 %, the only pair within 9.3 ± 0.1)
// is 17.1 mm forward on the 112 links, past the adjusters' 5; 114 links put the axle 1.1 mm
// forward (ChainFitterTest), though 114.14 links round up to 116.
TEST_F(SprocketsTabTest, ListAndToolTipAdviseTheChainThatFits) {
    Tab()->Search()->SetTarget(SprocketTarget::Kind::RatioChangePercent, 9.3, 0.1);
    const auto* list = Tab()->Search()->findChild<QListWidget*>(QStringLiteral("SearchResults"));
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->count(), 1);
    EXPECT_TRUE(list->item(0)->text().startsWith(QStringLiteral("16 / 47")));
    EXPECT_TRUE(list->item(0)->text().endsWith(QStringLiteral("(114 リンク)")))
        << list->item(0)->text().toStdString();
    const QString tip = Grid()->ToolTipFor(*Grid()->Figures({16, 47}));
    EXPECT_TRUE(tip.contains(QStringLiteral("114 リンクのチェーンを付ける: アクスルは今より 1.1 mm "
                                            "前になり、ホイールベースは 1.1 mm 縮みます")))
        << tip.toStdString();
    EXPECT_FALSE(tip.contains(QStringLiteral("116"))) << tip.toStdString();
    // 18/39 stays on the 112 links, 9.4 mm back with 10 mm of room.
    BikeExtras roomy = Extras();
    roomy.chain = ChainExtras{"520", 15.875, 112, 10.0, 10.0};
    m_window.SetExtras(roomy);
    Tab()->SetRanges({18, 18}, {39, 39});
    EXPECT_TRUE(Grid()
                    ->ToolTipFor(*Grid()->Figures({18, 39}))
                    .contains(QStringLiteral("今の 112 リンクのまま: アクスルは今より 9.4 mm "
                                             "後ろになり、ホイールベースは 9.4 mm 伸びます")));
}

struct KindCase {
    SprocketTarget::Kind kind;
    SpeedUnit unit;
    const char* value;
    const char* tolerance;
};

// A new kind of target starts at the current pair's figure, within the command line's default
// tolerance for it, never at "0.0 rpm ± 1.0 rpm". 16/43 on the six-gear bike: 6th overall
// 2 · 0.8 · 43/16 = 4.3; the wheel turns 10000 / 4.3 = 2325.58 rpm at the rev limit, on a
// 600 · 3.14 mm tyre 2325.58 · 60 · 0.001884 = 262.88 km/h (163.35 mph); at 100 km/h it turns
// 100 / (60 · 0.001884) = 884.64 rpm, the engine 884.64 · 4.3 = 3804 rpm.
TEST_F(SprocketsTabTest, ChangingWhatIsSearchedStartsFromTheCurrentPair) {
    const KindCase cases[] = {
        {SprocketTarget::Kind::CruiseRpm, SpeedUnit::Kmh, "3804 rpm", "100 rpm"},
        {SprocketTarget::Kind::TopSpeedKmh, SpeedUnit::Kmh, "262.9 km/h", "2.0 km/h"},
        {SprocketTarget::Kind::TopSpeedKmh, SpeedUnit::Mph, "163.3 mph", "2.0 mph"},
        {SprocketTarget::Kind::RatioChangePercent, SpeedUnit::Kmh, "0.0 %", "1.0 %"},
    };
    auto* kind = Tab()->Search()->findChild<QComboBox*>(QStringLiteral("SearchKind"));
    auto* value = Tab()->Search()->findChild<QDoubleSpinBox*>(QStringLiteral("SearchValue"));
    auto* tolerance =
        Tab()->Search()->findChild<QDoubleSpinBox*>(QStringLiteral("SearchTolerance"));
    ASSERT_TRUE(kind && value && tolerance);
    for (const KindCase& c : cases) {
        SCOPED_TRACE(c.value);
        m_window.SetUnit(c.unit);
        kind->setCurrentIndex(c.kind == SprocketTarget::Kind::RatioChangePercent ? 1 : 0);
        kind->setCurrentIndex(int(c.kind));
        EXPECT_EQ(value->text(), QString::fromUtf8(c.value));
        EXPECT_EQ(tolerance->text(), QString::fromUtf8(c.tolerance));
        EXPECT_FALSE(Tab()->Search()->Results().empty()); // the current pair at least
    }
}

// Once the Gears page stops comparing the pair, or the pair is clicked again, no page says it
// is compared: the pair is no longer chosen.
TEST_F(SprocketsTabTest, NoPageSaysItComparesAfterTheComparisonStops) {
    auto* choice = Tab()->findChild<QLabel*>(QStringLiteral("SprocketChoice"));
    auto* speedoPair = m_window.Speedometer()->findChild<QLabel*>(QStringLiteral("SpeedoPair"));
    ASSERT_TRUE(choice && speedoPair);
    for (bool clickAgain : {false, true}) {
        SCOPED_TRACE(clickAgain ? "clicked again" : "stop comparing");
        Click({15, 45});
        EXPECT_TRUE(choice->text().contains(QStringLiteral("比較中")));
        EXPECT_TRUE(speedoPair->text().contains(QStringLiteral("リア 45")));
        if (clickAgain)
            Click({15, 45});
        else
            m_window.ClearReference();
        EXPECT_FALSE(m_window.Reference().has_value());
        EXPECT_FALSE(Tab()->Chosen().has_value());
        EXPECT_FALSE(choice->text().contains(QStringLiteral("比較中")))
            << choice->text().toStdString();
        EXPECT_TRUE(speedoPair->text().contains(QStringLiteral("リア 43")))
            << speedoPair->text().toStdString();
    }
}

TEST_F(SprocketsTabTest, SearchRangesWidenTheGrid) {
    Tab()->SetRanges({12, 20}, {40, 41});
    EXPECT_EQ(Tab()->Pairs().size(), 9u * 2u);
    EXPECT_EQ(Tab()->Pairs().front().pair, (SprocketPair{12, 40}));
}

struct SpeedoCase {
    const char* tyre;
    SpeedUnit unit;
    std::vector<const char*> shown;
};

TEST_F(SprocketsTabTest, SpeedometerGivesTheDashReadingErrorAndCorrector) {
    const SpeedoCase cases[] = {
        // The dash reads 5.3 % high today (100 at 95): 1.0526 · 1.1163 = 1.1750.
        {"", SpeedUnit::Kmh, {"117.5 km/h", "+11.6 %", "+17.5 %", "-14.9 %"}},
        {"", SpeedUnit::Mph, {"117.5 mph"}},
        {"4.00-18", SpeedUnit::Kmh, {"mm (", "100 %"}},
        {"180/55", SpeedUnit::Kmh, {"180/55ZR17"}},
    };
    Click({15, 45});
    for (const SpeedoCase& c : cases) {
        SCOPED_TRACE(c.tyre);
        m_window.SetUnit(c.unit);
        m_window.Speedometer()->SetTyre(QString::fromUtf8(c.tyre));
        const QString text = m_window.Speedometer()->ChangeText();
        for (const char* part : c.shown)
            EXPECT_TRUE(text.contains(QString::fromUtf8(part))) << part << "\n"
                                                                << text.toStdString();
    }
    // One point 100 on the dash at 95 by GPS: 5.3 % high, 600π / 1.0526 = 1791 mm.
    const QString calibration = m_window.Speedometer()->CalibrationText();
    for (const char* part : {"+5.3 %", "1791 mm", "1950 mm"})
        EXPECT_TRUE(calibration.contains(QString::fromUtf8(part))) << part;
}

struct CorrectorCase {
    const char* what;
    std::optional<SprocketPair> clicked;
    SpeedSensor sensor;
    std::vector<CalibrationPoint> readings;
    std::vector<const char*> shown;
};

// The corrector undoes today's error and the change's together: dash after the change =
// (1 + e_now)·(1 + e_change) − 1, and the setting is 1 ÷ (that + 1) − 1.
TEST_F(SprocketsTabTest, CorrectorBringsTheDashToTrueWithTodaysErrorIncluded) {
    const CorrectorCase cases[] = {
        // No GPS readings: the dash is taken as right today; 16/43 → 15/45 is ×1.116279.
        {"no calibration",
         SprocketPair{15, 45},
         SpeedSensor::Gearbox,
         {},
         {"111.6 km/h", "+11.6 %", "-10.4 %"}},
        // 100 at 95 and 15/45: (100/95)·1.116279 = 1.175031; 61 275/72 000 − 1 = −14.9 %.
        {"calibrated, 15/45",
         SprocketPair{15, 45},
         SpeedSensor::Gearbox,
         {{100, 95}},
         {"117.5 km/h", "+17.5 %", "-14.9 %"}},
        // Nothing changed: the dash still reads 5.3 % high and wants 95/100 − 1 = −5.0 %.
        {"calibrated, no change",
         std::nullopt,
         SpeedSensor::Gearbox,
         {{100, 95}},
         {"105.3 km/h", "+5.3 %", "-5.0 %"}},
        // A front-wheel dash ignores the sprockets and keeps its own +5 %: 1/1.05 − 1.
        {"front wheel, 15/45",
         SprocketPair{15, 45},
         SpeedSensor::FrontWheel,
         {{105, 100}},
         {"105.0 km/h", "+5.0 %", "-4.8 %"}},
    };
    for (const CorrectorCase& c : cases) {
        SCOPED_TRACE(c.what);
        BikeExtras extras = Extras();
        extras.speedometer = SpeedometerExtras{c.sensor, c.readings};
        m_window.SetExtras(extras);
        m_window.Speedometer()->SetPair(c.clicked);
        const QString text = m_window.Speedometer()->ChangeText();
        const QString corrector = text.split(u'\n').constLast();
        for (const char* part : c.shown)
            EXPECT_TRUE(text.contains(QString::fromUtf8(part))) << part << "\n"
                                                                << text.toStdString();
        EXPECT_TRUE(corrector.contains(QString::fromUtf8(c.shown.back())))
            << corrector.toStdString();
    }
}

struct ImpliedCase {
    std::optional<SpeedSensor> sensor;
    std::optional<double> rollout;
    bool implied; // 600π / 1.0526 = 1791 mm offered
};

// GPS readings measure the dash, not the tyre: the circumference they would imply is offered
// only where the dash counts the rear tyre's turns, beside the measured roll-out when there is
// one.
TEST_F(SprocketsTabTest, ImpliedRolloutOnlyFromARearCountingDashBesideTheMeasuredOne) {
    const ImpliedCase cases[] = {
        {SpeedSensor::Gearbox, 1950, true},
        {SpeedSensor::RearWheel, std::nullopt, true},
        {SpeedSensor::FrontWheel, 1950, false},
        {std::nullopt, 1950, false},
    };
    for (const ImpliedCase& c : cases) {
        SCOPED_TRACE(c.sensor ? std::string(SpeedSensorKey(*c.sensor)) : "no sensor");
        BikeExtras extras = Extras();
        extras.speedometer = SpeedometerExtras{c.sensor, {{100, 95}}};
        extras.tyreRolloutMm = c.rollout;
        m_window.SetExtras(extras);
        const QString text = m_window.Speedometer()->CalibrationText();
        EXPECT_TRUE(text.contains(QStringLiteral("+5.3 %"))) << text.toStdString();
        EXPECT_EQ(text.contains(QStringLiteral("1791 mm")), c.implied) << text.toStdString();
        for (const QString& line : text.split(u'\n')) {
            if (line.contains(QStringLiteral("1791 mm")) && c.rollout)
                EXPECT_TRUE(line.contains(QStringLiteral("1950 mm"))) << line.toStdString();
        }
        if (c.rollout)
            EXPECT_TRUE(text.contains(QStringLiteral("1950 mm"))) << text.toStdString();
    }
}

TEST_F(SprocketsTabTest, MeasuredRolloutIsUsedOnlyWhenTheRiderSwitchesItOn) {
    const double mainWindow = AnalyseGearing(Bike()).circumferenceKm;
    EXPECT_DOUBLE_EQ(m_window.Current().circumferenceKm, mainWindow);
    m_window.SetUseRollout(true);
    EXPECT_NEAR(m_window.Current().circumferenceKm, 1950e-6, 1e-12);
    EXPECT_NE(m_window.Current().rows.back().speedAtLimitKmh,
              AnalyseGearing(Bike()).rows.back().speedAtLimitKmh);
    BikeExtras noRollout = Extras();
    noRollout.tyreRolloutMm.reset();
    m_window.SetExtras(noRollout);
    EXPECT_DOUBLE_EQ(m_window.Current().circumferenceKm, mainWindow);
    m_window.SetUseRollout(false);
    m_window.SetExtras(Extras());
    EXPECT_DOUBLE_EQ(m_window.Current().circumferenceKm, mainWindow);
}

// A calibration reading or a roll-out no speedometer or tyre has would give an error and a
// circumference that mean nothing: the page names the figure, and the Gears page keeps the
// main window's circumference even with the roll-out switched on.
TEST_F(SprocketsTabTest, CalibrationAndRolloutNoBikeHasAreNamedAndNotUsed) {
    BikeExtras extras = Extras();
    extras.speedometer->calibration = {{100, 95}, {1e-300, 1e-300}};
    extras.tyreRolloutMm = 20; // the roll-out typed in cm
    m_window.SetExtras(extras);
    m_window.SetUseRollout(true);
    const QString text = m_window.Speedometer()->CalibrationText();
    EXPECT_TRUE(text.contains(QStringLiteral("1〜1000"))) << text.toStdString();
    EXPECT_FALSE(text.contains(QStringLiteral("+5.3 %"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("20 mm は 500〜4000 mm"))) << text.toStdString();
    EXPECT_DOUBLE_EQ(m_window.Current().circumferenceKm, AnalyseGearing(Bike()).circumferenceKm);
}

} // namespace
