#include <gtest/gtest.h>

#include <QFontMetricsF>
#include <QImage>
#include <QPainter>

#include <variant>

#include "analysis/ThrustChartPainter.h"
#include "support/EnglishTexts.h"
#include "support/ExamplePerformance.h"
#include "support/ExampleVehicles.h"
#include "widgets/DialogFont.h"

namespace {

ThrustSetup Twin(double cda = 0.4, double secondary = 2.5) {
    PerformanceInputs inputs = TwinInputs();
    inputs.cdaM2 = cda;
    auto built = PerformanceModel::Build(AnalyseGearing(SixGearBike(secondary)), inputs);
    const PerformanceModel& model = std::get<PerformanceModel>(built);
    return {model, model.Evaluate()};
}

// True when a gear's curve of `setup`, sampled far finer than it is drawn, runs through `rect`.
bool CurveRunsThrough(const ThrustChartPainter& chart, const ThrustSetup& setup,
                      const QRectF& rect) {
    for (std::size_t gear = 0; gear < setup.model.GearCount(); ++gear) {
        for (int i = 0; i <= 4000; ++i) {
            const double kmh = 400.0 * i / 4000;
            const double newtons = setup.model.ThrustN(gear, kmh / 3.6);
            if (newtons > 0 && rect.contains(chart.PointAt(kmh, newtons)))
                return true;
        }
    }
    return false;
}

TEST(ThrustChartPainter, AxesCarryTheirUnitsAndTheLegendNamesTheDashedLines) {
    const ThrustSetup twin = Twin();
    const ThrustSetup shorter = Twin(0.4, 3.0);
    const ThrustChartPainter metric(twin, nullptr, SpeedUnit::Kmh, ForceUnit::Newton,
                                    QSize(800, 500));
    EXPECT_EQ(metric.SpeedAxisTitle(), QStringLiteral("車速 (km/h)"));
    EXPECT_EQ(metric.ThrustAxisTitle(), QStringLiteral("駆動力 (N)"));
    EXPECT_EQ(metric.LegendTexts().size(), 2);
    const ThrustChartPainter imperial(twin, &shorter, SpeedUnit::Mph, ForceUnit::PoundForce,
                                      QSize(800, 500));
    EXPECT_EQ(imperial.SpeedAxisTitle(), QStringLiteral("車速 (mph)"));
    EXPECT_EQ(imperial.ThrustAxisTitle(), QStringLiteral("駆動力 (lbf)"));
    ASSERT_EQ(imperial.LegendTexts().size(), 3);
    EXPECT_TRUE(imperial.LegendTexts()[2].contains(QStringLiteral("破線")));

    EnglishTexts english;
    const ThrustChartPainter inEnglish(twin, &shorter, SpeedUnit::Kmh, ForceUnit::KilogramForce,
                                       QSize(800, 500));
    EXPECT_EQ(inEnglish.SpeedAxisTitle(), QStringLiteral("Road speed (km/h)"));
    EXPECT_EQ(inEnglish.ThrustAxisTitle(), QStringLiteral("Thrust (kgf)"));
    EXPECT_TRUE(inEnglish.LegendTexts()[2].contains(QStringLiteral("dashed")));
}

// A top speed far to the right puts its label left of the line; one near the left edge (a
// drag area that holds the twin to about 100 km/h) puts it right of the line.
TEST(ThrustChartPainter, TopSpeedLabelStaysClearOfItsLine) {
    const QFontMetricsF metrics(DialogFont());
    for (const double cda : {0.4, 5.0}) {
        const ThrustSetup twin = Twin(cda);
        const ThrustChartPainter chart(twin, nullptr, SpeedUnit::Kmh, ForceUnit::Newton,
                                       QSize(800, 500));
        const auto label = chart.TopSpeedLabelRect(metrics);
        ASSERT_TRUE(label) << cda;
        const double lineX = chart.PointAt(twin.result.topSpeed.kmh, 0).x();
        EXPECT_TRUE(label->right() < lineX - 2 || label->left() > lineX + 2)
            << cda << ": line at " << lineX << ", label from " << label->left() << " to "
            << label->right();
        EXPECT_GE(label->left(), chart.Plot().left()) << cda;
    }
}

TEST(ThrustChartPainter, GearNamesStayClearOfEveryCurve) {
    const QFontMetricsF metrics(DialogFont());
    const ThrustSetup twin = Twin();
    const ThrustSetup shorter = Twin(0.4, 3.0);
    for (const QSize size : {QSize(800, 500), QSize(520, 320)}) {
        const ThrustChartPainter chart(twin, &shorter, SpeedUnit::Kmh, ForceUnit::Newton, size);
        const auto labels = chart.GearLabelRects(metrics);
        ASSERT_EQ(labels.size(), 6u);
        for (const auto& [gear, rect] : labels) {
            EXPECT_TRUE(chart.Plot().contains(rect)) << "gear " << gear;
            for (const auto& [other, otherRect] : labels)
                EXPECT_TRUE(other == gear || !rect.intersects(otherRect))
                    << "gear " << gear << " on gear " << other;
            EXPECT_FALSE(CurveRunsThrough(chart, twin, rect)) << "gear " << gear;
            EXPECT_FALSE(CurveRunsThrough(chart, shorter, rect)) << "gear " << gear;
        }
    }
    QImage image(800, 500, QImage::Format_ARGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setFont(DialogFont());
    ThrustChartPainter(twin, &shorter, SpeedUnit::Kmh, ForceUnit::Newton, image.size())
        .Paint(painter);
}

} // namespace
