#pragma once

#include <optional>
#include <span>

// A speedometer checked against GPS: pairs of (dash reading, GPS speed) taken at steady
// speeds. The dash is taken to read a fixed factor m times the true speed, m fitted by least
// squares through the origin (dash = m·gps). A wheel or gearbox sensor reads high by exactly
// the factor by which the circumference the dash assumes exceeds the real rolling one.
class SpeedoCalibration {
public:
    struct Point {
        double dash = 0.0;
        double gps = 0.0;
    };

    // Nothing without a point, or when a reading is not a positive finite number.
    static std::optional<SpeedoCalibration> Fit(std::span<const Point> points);

    double DashOverTrue() const { return m_dashOverTrue; }
    double ErrorPercent() const { return (m_dashOverTrue - 1) * 100; }
    // The rolling circumference that makes a dash built for `assumedCircumference` read as
    // it does, in the same unit.
    double ImpliedCircumference(double assumedCircumference) const {
        return assumedCircumference / m_dashOverTrue;
    }

private:
    explicit SpeedoCalibration(double dashOverTrue) : m_dashOverTrue(dashOverTrue) {}

    double m_dashOverTrue;
};
