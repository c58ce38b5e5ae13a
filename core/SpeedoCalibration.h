#pragma once

#include <optional>
#include <span>
#include <string>

#include "core/SpeedSensor.h"

// A speedometer checked against GPS: pairs of (dash reading, GPS speed) taken at steady
// speeds. The dash is taken to read a fixed factor m times the true speed, m fitted by least
// squares through the origin (dash = m·gps). What it measures is the dash's error as a whole:
// makers build dashes to read high on purpose, and the tyre's wear and pressure add their
// part, so none of it can be put on the tyre alone.
class SpeedoCalibration {
public:
    struct Point {
        double dash = 0.0;
        double gps = 0.0;
    };

    // Nothing without a point, or when a reading lies outside InputRanges::kCalibrationSpeed.
    static std::optional<SpeedoCalibration> Fit(std::span<const Point> points);
    // The rider's text for the first reading outside InputRanges::kCalibrationSpeed, or
    // nothing: a dash reading of 1e-300 fits a factor that means nothing.
    static std::optional<std::string> Check(std::span<const Point> points);

    double DashOverTrue() const { return m_dashOverTrue; }
    double ErrorPercent() const { return (m_dashOverTrue - 1) * 100; }
    // The rolling circumference that makes a dash built for `assumedCircumference` read as
    // it does, in the same unit, were the tyre the only cause of the error.
    double ImpliedCircumference(double assumedCircumference) const {
        return assumedCircumference / m_dashOverTrue;
    }
    // The same for the rear tyre, offered only where the dash counts its turns (a gearbox or
    // rear-wheel sensor): a front-wheel dash says nothing of the rear tyre.
    std::optional<double> ImpliedRearCircumference(SpeedSensor sensor,
                                                   double assumedCircumference) const;

private:
    explicit SpeedoCalibration(double dashOverTrue) : m_dashOverTrue(dashOverTrue) {}

    double m_dashOverTrue;
};
