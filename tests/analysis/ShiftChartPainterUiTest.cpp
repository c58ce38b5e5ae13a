#include <gtest/gtest.h>

#include <QImage>

#include "analysis/ShiftChartPainter.h"
#include "support/ExampleVehicles.h"
#include "widgets/DialogFont.h"

namespace {

GearAnalysis SixGears(double secondary = 2.5) {
    VehicleSpec record;
    SetSixGears(record);
    record.m_secondaryRatio = secondary;
    return AnalyseGearing(record);
}

int PixelsOf(const QImage& image, QColor color) {
    int count = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x)
            count += image.pixelColor(x, y) == color;
    }
    return count;
}

TEST(ShiftChartPainter, EachGearHasItsOwnColourAndTheAxesRoundValues) {
    const GearAnalysis analysis = SixGears();
    const ShiftChartPainter painter(analysis, nullptr, SpeedUnit::Kmh, QSize(800, 500),
                                    DialogFont());
    EXPECT_EQ(painter.SpeedScale().top, 300.0);
    EXPECT_EQ(painter.RpmScale().top, 12000.0);
    const QImage image = painter.Render();
    ASSERT_EQ(image.size(), QSize(800, 500));
    for (int gear = 1; gear <= 6; ++gear)
        EXPECT_GT(PixelsOf(image, ShiftChartPainter::GearColor(gear)), 20) << gear;
}

TEST(ShiftChartPainter, MphScalesTheSpeedAxisAndTheReferenceWidensIt) {
    const GearAnalysis current = SixGears();
    const ShiftChartPainter mph(current, nullptr, SpeedUnit::Mph, QSize(800, 500), DialogFont());
    EXPECT_EQ(mph.SpeedScale().top, 200.0);    // 175.6 mph
    const GearAnalysis taller = SixGears(2.0); // 353.25 km/h
    const ShiftChartPainter compared(current, &taller, SpeedUnit::Kmh, QSize(800, 500),
                                     DialogFont());
    EXPECT_EQ(compared.SpeedScale().top, 400.0);
}

TEST(ShiftChartPainter, PointerSpeedFollowsTheHorizontalPosition) {
    const GearAnalysis analysis = SixGears();
    const ShiftChartPainter painter(analysis, nullptr, SpeedUnit::Kmh, QSize(800, 500),
                                    DialogFont());
    const QRect plot = painter.PlotRect();
    EXPECT_DOUBLE_EQ(*painter.KmhAt(QPoint(plot.left(), plot.center().y())), 0.0);
    EXPECT_FALSE(painter.KmhAt(QPoint(plot.right() + 1, plot.center().y())).has_value());
    // At 100 km/h every gear turns its cruising rpm.
    const std::vector<QString> texts = painter.PointerTexts(100);
    EXPECT_EQ(texts[0], QStringLiteral("100.0 km/h"));
    EXPECT_EQ(texts[6], QStringLiteral("6速 3539 rpm"));
    EXPECT_EQ(texts[1], QStringLiteral("1速 11058 rpm (レブリミット超)"));
}

} // namespace
