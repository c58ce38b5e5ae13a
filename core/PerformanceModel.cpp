#include "core/PerformanceModel.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "core/GearingCheck.h"
#include "core/NumberFormat.h"
#include "core/TextTranslation.h"
#include "core/Units.h"

namespace {

constexpr double kRunDistanceM = 400.0;
// The speeds the run is timed to, in m/s: 60 mph, 100 km/h and 200 km/h.
constexpr double kTargetsMs[] = {k60MphInMs, 100.0 / kKmhPerMs, 200.0 / kKmhPerMs};
constexpr std::optional<double> AccelerationRun::*kTargetTimes[] = {
    &AccelerationRun::t60mphS, &AccelerationRun::t100S, &AccelerationRun::t200S};
// A run that has not got anywhere in this time never will (it creeps towards its top speed).
constexpr double kLongestRunS = 120.0;
// Rounding slack where a speed is turned back into the rpm it came from.
constexpr double kSlack = 1e-12;

// The largest v in [a, b] where f0 + f1·v − c·v² − d ≥ 0, given that there is one.
double LastNonNegative(double a, double b, double f0, double f1, double c, double d) {
    auto h = [&](double v) { return f0 + f1 * v - c * v * v - d; };
    if (h(b) >= 0)
        return b;
    if (c <= 0)
        return a + (b - a) * h(a) / (h(a) - h(b));
    const double disc = f1 * f1 - 4 * c * (d - f0);
    const double root = (f1 + std::sqrt(std::max(disc, 0.0))) / (2 * c);
    return std::clamp(root, a, b);
}

struct RunState {
    double t = 0.0; // s
    double v = 0.0; // m/s
    double x = 0.0; // m
};

// One step of Heun's method; speed never goes below standstill.
template <class Accel> RunState Step(const RunState& s, double dt, const Accel& accel) {
    const double a0 = accel(s.v);
    const double predicted = std::max(0.0, s.v + a0 * dt);
    const double v = std::max(0.0, s.v + 0.5 * (a0 + accel(predicted)) * dt);
    return {s.t + dt, v, s.x + 0.5 * (s.v + v) * dt};
}

// Picks the figures off the run as it passes them, each interpolated inside its step.
class RunRecorder {
public:
    explicit RunRecorder(double topKmh) : m_topMs(topKmh / kKmhPerMs) {}

    void Record(const RunState& from, const RunState& to) {
        for (std::size_t i = 0; i < std::size(kTargetsMs); ++i) {
            const double target = kTargetsMs[i];
            std::optional<double>& time = m_run.*kTargetTimes[i];
            if (!time && from.v < target && to.v >= target)
                time = from.t + (to.t - from.t) * (target - from.v) / (to.v - from.v);
        }
        if (!m_run.t400mS && from.x < kRunDistanceM && to.x >= kRunDistanceM) {
            const double part = (kRunDistanceM - from.x) / (to.x - from.x);
            m_run.t400mS = from.t + (to.t - from.t) * part;
            m_run.v400mKmh = (from.v + (to.v - from.v) * part) * kKmhPerMs;
        }
    }

    // The bike gains no more speed: it covers the rest of the distance at the speed it has.
    void Steady(const RunState& s) {
        if (!m_run.t400mS && s.v > 0) {
            m_run.t400mS = s.t + (kRunDistanceM - s.x) / s.v;
            m_run.v400mKmh = s.v * kKmhPerMs;
        }
    }

    // True once the distance is covered and every speed not yet reached is beyond the top.
    bool Done() const {
        for (std::size_t i = 0; i < std::size(kTargetsMs); ++i) {
            if (!(m_run.*kTargetTimes[i]) && kTargetsMs[i] < m_topMs)
                return false;
        }
        return m_run.t400mS.has_value();
    }

    const AccelerationRun& Result() const { return m_run; }

private:
    double m_topMs;
    AccelerationRun m_run;
};

} // namespace

std::variant<PerformanceModel, std::string>
PerformanceModel::Build(const GearAnalysis& gearing, const PerformanceInputs& inputs) {
    if (inputs.torque.Empty())
        return Translate("PerformanceModel", "トルクカーブがありません");
    if (const auto problem = CheckPerformanceInputs(inputs))
        return *problem;
    if (const auto problem = CheckGearing(gearing))
        return *problem;
    PerformanceModel model;
    model.m_in = inputs;
    const double revLimit = gearing.calculated.m_revLimit;
    const double curveEnd = inputs.torque.HighestRpm();
    model.m_endRpm = revLimit > 0 && revLimit <= curveEnd ? revLimit : curveEnd;
    for (const GearRow& row : gearing.rows) {
        // One metre per second is 3.6 km/h: the rpm there, in rad/s, is k.
        const double k = kRadPerSecondPerRpm * gearing.RpmAt(row, kKmhPerMs);
        if (!std::isfinite(k) || k <= 0)
            continue;
        model.m_gears.push_back({row.gear, k, model.m_endRpm * kRadPerSecondPerRpm / k});
    }
    if (model.m_gears.empty())
        return Translate("PerformanceModel", "ギア比と減速比から速度が求まりません");
    model.m_launchRpm = inputs.launchRpm.value_or(DefaultLaunchRpm(inputs.torque, revLimit));
    if (model.m_launchRpm > model.m_endRpm)
        return FillArguments(
            Translate("PerformanceModel",
                      "発進回転数 %1 rpm がエンジンの上限 %2 rpm を超えています"),
            {FormatGeneral(model.m_launchRpm, 6), FormatGeneral(model.m_endRpm, 6)});
    model.m_launchSpeed = model.m_launchRpm * kRadPerSecondPerRpm / model.m_gears.front().k;
    return model;
}

double PerformanceModel::DefaultLaunchRpm(const TorqueCurve& curve, double revLimit) {
    const std::vector<TorquePoint>& points = curve.Points();
    if (points.empty())
        return 0.0;
    // max_element keeps the first of equal elements: the lowest rpm among a tie.
    const auto peak = std::max_element(
        points.begin(), points.end(),
        [](const TorquePoint& a, const TorquePoint& b) { return a.torqueNm < b.torqueNm; });
    // A rider does not launch against the limiter: leave a tenth of the range below it.
    constexpr double kLaunchShareOfRevLimit = 0.9;
    return revLimit > 0 ? std::min(peak->rpm, kLaunchShareOfRevLimit * revLimit) : peak->rpm;
}

double PerformanceModel::RpmAt(std::size_t index, double speedMs) const {
    return m_gears[index].k * speedMs / kRadPerSecondPerRpm;
}

double PerformanceModel::ThrustN(std::size_t index, double speedMs) const {
    // The clutch slips until the lowest gear turns the engine at the launch rpm.
    if (index == 0 && speedMs < m_launchSpeed)
        return m_in.efficiency * m_in.torque.TorqueAt(m_launchRpm) * m_gears[0].k;
    const double rpm = RpmAt(index, speedMs);
    if (rpm > m_endRpm * (1 + kSlack))
        return 0.0;
    return m_in.efficiency * m_in.torque.TorqueAt(std::min(rpm, m_endRpm)) * m_gears[index].k;
}

double PerformanceModel::ResistanceN(double speedMs) const {
    return 0.5 * m_in.airDensity * m_in.cdaM2 * speedMs * speedMs +
           m_in.rollingResistance * m_in.massKg * kStandardGravity;
}

// 0, the speeds of the curve's points in this gear below `upTo`, the clutch's end in the lowest
// gear, and `upTo`: between two of them the gear's thrust is linear in speed.
std::vector<double> PerformanceModel::Breakpoints(std::size_t index, double upTo) const {
    std::vector<double> speeds{0.0, upTo};
    if (index == 0 && m_launchSpeed < upTo)
        speeds.push_back(m_launchSpeed);
    for (const TorquePoint& p : m_in.torque.Points()) {
        const double v = p.rpm * kRadPerSecondPerRpm / m_gears[index].k;
        if (v < upTo)
            speeds.push_back(v);
    }
    return speeds;
}

// Stay in the gear until the next one pulls at least as hard, or the engine's end. Nobody
// shifts out of the lowest gear while the clutch still slips.
double PerformanceModel::ShiftSpeed(std::size_t index) const {
    const double end = m_gears[index].endSpeed;
    const double from = index == 0 ? std::min(m_launchSpeed, end) : 0.0;
    std::vector<double> speeds = Breakpoints(index, end);
    const std::vector<double> next = Breakpoints(index + 1, end);
    speeds.insert(speeds.end(), next.begin(), next.end());
    std::erase_if(speeds, [from](double v) { return v < from; });
    speeds.push_back(from);
    std::sort(speeds.begin(), speeds.end());
    auto gain = [&](double v) { return ThrustN(index + 1, v) - ThrustN(index, v); };
    for (std::size_t i = 0; i + 1 < speeds.size(); ++i) {
        const double a = speeds[i], b = speeds[i + 1];
        if (gain(a) >= 0)
            return a;
        if (b > a && gain(b) >= 0)
            return a + (b - a) * -gain(a) / (gain(b) - gain(a));
    }
    return end;
}

std::vector<GearShiftPoint> PerformanceModel::ShiftPoints() const {
    std::vector<GearShiftPoint> shifts;
    for (std::size_t i = 0; i + 1 < m_gears.size(); ++i) {
        const double v = ShiftSpeed(i);
        const bool atEnd = v >= m_gears[i].endSpeed * (1 - kSlack);
        shifts.push_back({m_gears[i].number, v * kKmhPerMs, RpmAt(i, v), RpmAt(i + 1, v), atEnd});
    }
    return shifts;
}

std::vector<GearThrustPeak> PerformanceModel::ThrustPeaks() const {
    std::vector<GearThrustPeak> peaks;
    for (std::size_t i = 0; i < m_gears.size(); ++i) {
        GearThrustPeak peak{m_gears[i].number, -1.0, 0.0};
        for (const double v : Breakpoints(i, m_gears[i].endSpeed)) {
            // The slipping clutch's thrust is the launch rpm's: its speed is where the engine
            // itself gives it.
            if (i == 0 && v < m_launchSpeed)
                continue;
            const double thrust = ThrustN(i, v);
            if (thrust > peak.thrustN)
                peak = {m_gears[i].number, thrust, v * kKmhPerMs};
        }
        peaks.push_back(peak);
    }
    return peaks;
}

// The highest speed where the gear's thrust still meets the resistance, or -1 for none;
// `atEnd` tells whether it is the engine's end rather than the air.
double PerformanceModel::HighestSpeedWithThrust(std::size_t index, bool& atEnd) const {
    std::vector<double> speeds = Breakpoints(index, m_gears[index].endSpeed);
    std::sort(speeds.begin(), speeds.end());
    const double c = 0.5 * m_in.airDensity * m_in.cdaM2;
    const double d = ResistanceN(0.0);
    atEnd = false;
    for (std::size_t i = speeds.size() - 1; i > 0; --i) {
        const double a = speeds[i - 1], b = speeds[i];
        const double fa = ThrustN(index, a), fb = ThrustN(index, b);
        const double slope = b > a ? (fb - fa) / (b - a) : 0.0;
        const double f0 = fa - slope * a;
        const double vertex = c > 0 ? std::clamp(slope / (2 * c), a, b) : a;
        auto h = [&](double v) { return f0 + slope * v - c * v * v - d; };
        if (std::max({h(a), h(b), h(vertex)}) < 0)
            continue;
        atEnd = i == speeds.size() - 1 && h(b) >= 0;
        return LastNonNegative(std::max(a, vertex), b, f0, slope, c, d);
    }
    return -1.0;
}

double PerformanceModel::LimitMs() const {
    return m_in.speedLimitKmh ? *m_in.speedLimitKmh / kKmhPerMs
                              : std::numeric_limits<double>::infinity();
}

// The gear the run is in at `speedMs`: the first whose shift lies beyond it.
int PerformanceModel::GearAtSpeed(double speedMs) const {
    for (std::size_t i = 0; i + 1 < m_gears.size(); ++i) {
        if (ShiftSpeed(i) > speedMs)
            return m_gears[i].number;
    }
    return m_gears.back().number;
}

RealTopSpeed PerformanceModel::TopSpeed() const {
    const RealTopSpeed top = UnlimitedTopSpeed();
    const double limit = LimitMs();
    if (top.gear == 0 || top.kmh <= limit * kKmhPerMs)
        return top;
    return {limit * kKmhPerMs, GearAtSpeed(limit), TopSpeedLimit::Limiter};
}

RealTopSpeed PerformanceModel::UnlimitedTopSpeed() const {
    RealTopSpeed top;
    for (std::size_t i = 0; i < m_gears.size(); ++i) {
        bool atEnd = false;
        const double v = HighestSpeedWithThrust(i, atEnd);
        if (v >= 0 && v * kKmhPerMs >= top.kmh) {
            top.kmh = v * kKmhPerMs;
            top.gear = m_gears[i].number;
            top.limitedBy = atEnd ? TopSpeedLimit::RevLimit : TopSpeedLimit::Drag;
        }
    }
    return top;
}

PerformanceResult PerformanceModel::Evaluate() const {
    return {ShiftPoints(), ThrustPeaks(), TopSpeed(), Run(), m_launchRpm};
}

double PerformanceModel::Acceleration(std::size_t index, double speedMs) const {
    const double drive = (ThrustN(index, speedMs) - ResistanceN(speedMs)) / m_in.massKg;
    return std::min(drive, m_in.launchLimitG * kStandardGravity);
}

AccelerationRun PerformanceModel::Run(double stepS) const {
    std::vector<double> shiftAt;
    for (std::size_t i = 0; i + 1 < m_gears.size(); ++i)
        shiftAt.push_back(ShiftSpeed(i));
    RunRecorder recorder(TopSpeed().kmh);
    const double limit = LimitMs();
    auto coast = [this](double v) { return -ResistanceN(v) / m_in.massKg; };
    RunState s;
    std::size_t gear = 0;
    double shiftLeft = 0.0;
    while (s.t < kLongestRunS && !recorder.Done()) {
        const bool canShift = gear < shiftAt.size();
        // The rider shifts at shiftAt, so the trial speeds of a step that ends there never
        // see the engine's end beyond it.
        const double driveCap = canShift ? shiftAt[gear] : std::numeric_limits<double>::infinity();
        auto drive = [this, gear, driveCap](double v) {
            return Acceleration(gear, std::min(v, driveCap));
        };
        RunState next;
        if (shiftLeft > 0) {
            const double dt = std::min(stepS, shiftLeft);
            next = Step(s, dt, coast);
            shiftLeft -= dt;
        } else if (s.v >= limit * (1 - kSlack)) { // the limiter holds the speed
            recorder.Steady(s);
            break;
        } else if (canShift && s.v >= shiftAt[gear]) {
            ++gear;
            shiftLeft = m_in.shiftTimeS;
            continue;
        } else if (drive(s.v) <= 0) {
            recorder.Steady(s);
            break;
        } else {
            next = Step(s, stepS, drive);
            // End the step at the shift or at the limiter, whichever comes first.
            const double stopAt = std::min(driveCap, limit);
            if (next.v > stopAt) {
                next = Step(s, stepS * (stopAt - s.v) / (next.v - s.v), drive);
                next.v = std::max(next.v, stopAt);
            }
            next.v = std::min(next.v, limit); // the limiter lets no step past it
        }
        recorder.Record(s, next);
        s = next;
    }
    return recorder.Result();
}
