#include <gtest/gtest.h>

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

} // namespace
