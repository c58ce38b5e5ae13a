#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "core/SpeedoCalibration.h"

namespace {

using Point = SpeedoCalibration::Point;

struct FitCase {
    const char* what;
    std::vector<Point> points;
    double dashOverTrue; // Σ dash·gps ÷ Σ gps²
    double impliedOf2000;
};

const FitCase kCases[] = {
    {"readings on one line: 11 250 / 10 125", {{100, 90}, {50, 45}}, 1.111111, 1800.0},
    // (11 000 + 2 777.5) / (10 000 + 2 550.25); the larger reading weighs more
    {"scattered readings", {{110, 100}, {55, 50.5}}, 1.097787, 1821.85},
    {"a dash that reads low", {{95, 100}}, 0.95, 2105.263},
};

TEST(SpeedoCalibration, LeastSquaresThroughTheOrigin) {
    for (const FitCase& c : kCases) {
        SCOPED_TRACE(c.what);
        const auto fit = SpeedoCalibration::Fit(c.points);
        ASSERT_TRUE(fit);
        EXPECT_NEAR(fit->DashOverTrue(), c.dashOverTrue, 5e-7);
        EXPECT_NEAR(fit->ErrorPercent(), (c.dashOverTrue - 1) * 100, 5e-5);
        EXPECT_NEAR(fit->ImpliedCircumference(2000), c.impliedOf2000, 0.01);
    }
}

// 105 at 100: a dash built for 2000 mm that reads 5 % high would roll on 2000/1.05 = 1904.76 mm
// were the tyre all of it; a front-wheel dash says nothing of the rear tyre.
TEST(SpeedoCalibration, ImpliedRearCircumferenceOnlyWhereTheDashCountsItsTurns) {
    const auto fit = SpeedoCalibration::Fit(std::vector<Point>{{105, 100}});
    ASSERT_TRUE(fit);
    const struct {
        SpeedSensor sensor;
        std::optional<double> implied;
    } cases[] = {{SpeedSensor::Gearbox, 1904.762},
                 {SpeedSensor::RearWheel, 1904.762},
                 {SpeedSensor::FrontWheel, std::nullopt}};
    for (const auto& c : cases) {
        SCOPED_TRACE(SpeedSensorKey(c.sensor));
        const auto implied = fit->ImpliedRearCircumference(c.sensor, 2000);
        ASSERT_EQ(implied.has_value(), c.implied.has_value());
        if (implied)
            EXPECT_NEAR(*implied, *c.implied, 5e-4);
    }
}

TEST(SpeedoCalibration, NoFitWithoutUsableReadings) {
    const std::vector<std::vector<Point>> refused = {{},
                                                     {{0, 0}},
                                                     {{100, 0}},
                                                     {{0, 100}},
                                                     {{-100, 90}},
                                                     {{100, 90}, {NAN, 45}},
                                                     {{INFINITY, 90}},
                                                     // beyond any speedometer
                                                     {{100, 90}, {1e-300, 1e-300}},
                                                     {{100, 90}, {1e300, 1e300}}};
    for (const auto& points : refused)
        EXPECT_FALSE(SpeedoCalibration::Fit(points)) << points.size();
}

TEST(SpeedoCalibration, CheckNamesTheFirstReadingOutsideItsRange) {
    EXPECT_FALSE(SpeedoCalibration::Check(std::vector<Point>{{1, 1}, {1000, 1000}}));
    const auto dash = SpeedoCalibration::Check(std::vector<Point>{{100, 90}, {0.5, 45}});
    ASSERT_TRUE(dash);
    EXPECT_EQ(*dash, "メーター表示 0.5 は 1〜1000 の範囲の外です");
    const auto gps = SpeedoCalibration::Check(std::vector<Point>{{100, 1e300}});
    ASSERT_TRUE(gps);
    EXPECT_EQ(*gps, "GPS 速度 1e+300 は 1〜1000 の範囲の外です");
}

} // namespace
