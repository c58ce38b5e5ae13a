#include <gtest/gtest.h>

#include <vector>

#include "core/SpeedoCalibration.h"
#include "core/SpeedometerError.h"

namespace {

struct SpeedoCase {
    const char* what;
    SpeedSensor sensor;
    SpeedometerError::Change change;
    double reading; // at a true 100
    double errorPercent;
    double correctorPercent;
};

// 16/43 → 15/45: R goes from 2.6875 to 3.0, ×1.116279. A 180/55ZR17 (629.8 mm across) swapped
// for a 190/50ZR17 (621.8 mm): circ₀/circ = 1.012866.
constexpr double kR0 = 43.0 / 16, kR = 45.0 / 15, kCirc0 = 629.8, kCirc = 621.8;

const SpeedoCase kCases[] = {
    // The worked example holds when the rear tyre stays as it is: a gearbox sensor then sees
    // only the sprockets, 100 · 1.116279 = 111.6 (11.6 % high), 1/1.116279 − 1 = −10.4 %.
    {"gearbox, sprockets only",
     SpeedSensor::Gearbox,
     {kR0, kR, kCirc0, kCirc0},
     111.628,
     11.628,
     -10.417},
    {"rear wheel, sprockets only", SpeedSensor::RearWheel, {kR0, kR, kCirc0, kCirc0}, 100, 0, 0},
    {"rear wheel, smaller tyre",
     SpeedSensor::RearWheel,
     {kR0, kR0, kCirc0, kCirc},
     101.287,
     1.287,
     -1.270},
    // 1.116279 · 1.012866 = 1.130641
    {"gearbox, both", SpeedSensor::Gearbox, {kR0, kR, kCirc0, kCirc}, 113.064, 13.064, -11.555},
    {"front wheel, both", SpeedSensor::FrontWheel, {kR0, kR, kCirc0, kCirc}, 100, 0, 0},
};

TEST(SpeedometerError, DashReadingErrorAndCorrectorPerSensor) {
    for (const SpeedoCase& c : kCases) {
        SCOPED_TRACE(c.what);
        const SpeedometerError e(c.sensor, c.change);
        EXPECT_NEAR(e.ReadingAtTrue100(), c.reading, 5e-4);
        EXPECT_NEAR(e.ErrorPercent(), c.errorPercent, 5e-4);
        EXPECT_NEAR(e.CorrectorPercent(), c.correctorPercent, 5e-4);
    }
}

struct CalibratedCase {
    const char* what;
    std::vector<SpeedoCalibration::Point> readings; // dash, GPS
    SpeedSensor sensor;
    SpeedometerError::Change change;
    double changePercent;    // the change alone
    double errorPercent;     // (1 + e_now)·(1 + e_change) − 1
    double correctorPercent; // 1 ÷ that − 1
};

const CalibratedCase kCalibrated[] = {
    // 106.5 on the dash at 100: +6.5 %; R 2.5 → 2.7: +8 %. 1.065 · 1.08 = 1.1502, and the
    // corrector is 1/1.1502 − 1, not the −7.4 % that undoes the change alone.
    {"reads high, gearing shorter",
     {{106.5, 100}},
     SpeedSensor::Gearbox,
     {2.5, 2.7, kCirc0, kCirc0},
     8.0,
     15.02,
     -13.0586},
    // 100 at 95 and 16/43 → 15/45: (100/95)·(45·16)/(15·43) = 72 000/61 275 = 1.175031;
    // corrector 61 275/72 000 − 1.
    {"the worked pair with a dash 5.3 % high",
     {{100, 95}},
     SpeedSensor::Gearbox,
     {kR0, kR, kCirc0, kCirc0},
     11.628,
     17.5031,
     -14.8958},
    // 96 at 100 is 4 % low; R 2.88 → 3.0 is ×1.041667: 0.96 · 1.041667 = 1, nothing to correct.
    {"a change that cancels a low dash",
     {{96, 100}, {48, 50}},
     SpeedSensor::Gearbox,
     {2.88, 3.0, kCirc0, kCirc0},
     4.1667,
     0,
     0},
    // A front-wheel dash ignores the change and keeps its +5 %: 1/1.05 − 1.
    {"front wheel keeps today's error",
     {{105, 100}},
     SpeedSensor::FrontWheel,
     {kR0, kR, kCirc0, kCirc},
     0,
     5.0,
     -4.7619},
    // 1.03 · 629.8/621.8 = 1.03 · 1.012866 = 1.043252.
    {"rear wheel, smaller tyre, dash 3 % high",
     {{103, 100}},
     SpeedSensor::RearWheel,
     {kR0, kR0, kCirc0, kCirc},
     1.2866,
     4.3252,
     -4.1459},
};

TEST(SpeedometerError, DashAfterTheChangeCombinesTodaysErrorWithTheChanges) {
    for (const CalibratedCase& c : kCalibrated) {
        SCOPED_TRACE(c.what);
        const auto fit = SpeedoCalibration::Fit(c.readings);
        ASSERT_TRUE(fit);
        const SpeedometerError e(c.sensor, c.change, fit->DashOverTrue());
        EXPECT_NEAR(e.ChangePercent(), c.changePercent, 5e-4);
        EXPECT_NEAR(e.ErrorPercent(), c.errorPercent, 5e-4);
        EXPECT_NEAR(e.ReadingAtTrue100(), 100 + c.errorPercent, 5e-4);
        EXPECT_NEAR(e.CorrectorPercent(), c.correctorPercent, 5e-4);
    }
}

} // namespace
