#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "core/GearAnalysis.h"
#include "core/PerformanceInputs.h"

// Where the model shifts out of one gear: the road speed and the engine speed there, and the
// engine speed in the next gear right after.
struct GearShiftPoint {
    int gear = 0;
    double speedKmh = 0.0;
    double rpm = 0.0;
    double rpmAfter = 0.0;
    bool atRevLimit = false; // at the engine's end (rev limit or the curve's top); false when
                             // the next gear pulls harder first
};

// The largest wheel thrust of one gear and the road speed where it is.
struct GearThrustPeak {
    int gear = 0;
    double thrustN = 0.0;
    double speedKmh = 0.0;
};

// RevLimit: the engine's end (its rev limit, or the curve's highest rpm below it) caps the
// speed while thrust still exceeds resistance; Drag: resistance meets thrust first; Limiter:
// the bike's speed limiter cuts in below both.
enum class TopSpeedLimit { RevLimit, Drag, Limiter };

struct RealTopSpeed {
    double kmh = 0.0;
    int gear = 0; // 0 when no gear moves the bike at all; with the limiter, the gear the run is
                  // in when it reaches the limit
    TopSpeedLimit limitedBy = TopSpeedLimit::Drag;
};

// The run from standstill; a figure is missing when the run never gets there.
struct AccelerationRun {
    std::optional<double> t60mphS; // to 60 mph (26.8224 m/s)
    std::optional<double> t100S;
    std::optional<double> t200S;
    std::optional<double> t400mS;
    std::optional<double> v400mKmh;
};

struct PerformanceResult {
    std::vector<GearShiftPoint> shifts; // one per gear that has a next gear
    std::vector<GearThrustPeak> peaks;  // one per gear
    RealTopSpeed topSpeed;
    AccelerationRun run;
    double launchRpm = 0.0; // the rpm the clutch slips at off the line
};

// Wheel thrust in every gear from a torque curve, and what it makes of the bike. Engine speed
// follows the gear table's relation, so each gear has a constant k = (2π/60)·n/v (the overall
// ratio over the rolling radius) and thrust F(v) = η·T(n)·k; the engine gives nothing above
// the rev limit or the curve's highest rpm. Off the line the clutch slips: until the road speed
// in the lowest gear turns the engine at the launch rpm, the engine holds that rpm and the
// clutch passes its torque, so the thrust there is η·T(n_launch)·k₁. A speed limiter caps the
// top speed and the run. Resistance is ½·ρ·CdA·v² + Crr·m·g. Inside it is SI (m/s, N, s);
// speeds handed out are km/h.
class PerformanceModel {
public:
    static constexpr double kDefaultStepS = 0.005;

    // The model, or the rider's message when the gearing gives no speed or is none a real bike
    // can have (CheckGearing), there is no torque curve or an input is out of range.
    // A launch rpm above the engine's end (its rev limit or the curve's top) is refused too.
    static std::variant<PerformanceModel, std::string> Build(const GearAnalysis& gearing,
                                                             const PerformanceInputs& inputs);
    // The launch rpm a rider who is not told otherwise uses: the rpm of the curve's largest
    // torque (the lowest of those that tie), at most 90 % of the rev limit (0: none given).
    static double DefaultLaunchRpm(const TorqueCurve& curve, double revLimit);

    std::size_t GearCount() const { return m_gears.size(); }
    double LaunchRpm() const { return m_launchRpm; }
    int GearNumber(std::size_t index) const { return m_gears[index].number; }
    double RpmAt(std::size_t index, double speedMs) const;
    double ThrustN(std::size_t index, double speedMs) const;
    double ResistanceN(double speedMs) const;

    std::vector<GearShiftPoint> ShiftPoints() const;
    std::vector<GearThrustPeak> ThrustPeaks() const;
    RealTopSpeed TopSpeed() const;
    // Integrates with a fixed step of `stepS` seconds, each step ending exactly at a shift.
    AccelerationRun Run(double stepS = kDefaultStepS) const;
    PerformanceResult Evaluate() const;

private:
    struct Gear {
        int number = 0;
        double k = 0.0;        // rad of crankshaft per metre of road
        double endSpeed = 0.0; // m/s at the engine's end: its rev limit or the curve's top
    };

    PerformanceModel() = default;
    std::vector<double> Breakpoints(std::size_t index, double upTo) const;
    double ShiftSpeed(std::size_t index) const;
    double HighestSpeedWithThrust(std::size_t index, bool& atEnd) const;
    double Acceleration(std::size_t index, double speedMs) const;
    RealTopSpeed UnlimitedTopSpeed() const;
    int GearAtSpeed(double speedMs) const;
    double LimitMs() const;

    PerformanceInputs m_in;
    double m_endRpm = 0.0;
    double m_launchRpm = 0.0;
    double m_launchSpeed = 0.0; // m/s where the lowest gear turns the engine at m_launchRpm
    std::vector<Gear> m_gears;
};
