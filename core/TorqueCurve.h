#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

// One point of an engine's torque curve: engine speed in rpm, torque at the crankshaft in N·m.
struct TorquePoint {
    double rpm = 0.0;
    double torqueNm = 0.0;

    bool operator==(const TorquePoint&) const = default;
};

// The unit of a power figure that a dyno sheet gives in place of torque.
enum class PowerUnit { Kilowatt, MetricHorsepower, Horsepower };

// Torque in N·m from power `power` in `unit` at engine speed `rpm` (T = P / ω, ω = 2π·n/60).
double TorqueFromPower(double rpm, double power, PowerUnit unit);

// What is wrong with a list of points, and at which point (0-based). Fewer than two points
// have no index of their own.
struct TorqueCurveFault {
    enum Kind {
        TooFewPoints,
        RpmNotPositive, // below the lowest an engine turns (core/InputRanges)
        RpmNotAscending,
        NegativeTorque,
        RpmTooHigh,   // above the highest an engine turns
        TorqueTooHigh // above the most a motorcycle engine gives
    };
    Kind kind = TooFewPoints;
    std::size_t index = 0;
};

// The first fault of `points`, or nothing when they make a curve: at least two points, every
// rpm within InputRanges::kTorqueRpm and higher than the one before, every torque within
// InputRanges::kTorqueNm, every figure finite.
std::optional<TorqueCurveFault> CheckTorquePoints(const std::vector<TorquePoint>& points);

// The rider's text for `fault`, in the language the program speaks, without the place.
std::string TorqueCurveFaultText(TorqueCurveFault::Kind kind);

// Torque against engine speed. Between points it is linear; below the lowest rpm the engine
// gives the lowest point's torque (the clutch slips), above the highest it gives nothing.
// Invariant: empty, or points that pass CheckTorquePoints.
class TorqueCurve {
public:
    TorqueCurve() = default;
    // Nothing when `points` do not pass CheckTorquePoints.
    static std::optional<TorqueCurve> FromPoints(std::vector<TorquePoint> points);

    bool Empty() const { return m_points.empty(); }
    const std::vector<TorquePoint>& Points() const { return m_points; }
    double HighestRpm() const { return m_points.empty() ? 0.0 : m_points.back().rpm; }
    double TorqueAt(double rpm) const;

    bool operator==(const TorqueCurve&) const = default;

private:
    std::vector<TorquePoint> m_points;
};
