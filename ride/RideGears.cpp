#include "ride/RideGears.h"

#include <algorithm>
#include <cmath>
#include <variant>

#include "core/PerformanceModel.h"

namespace {

constexpr double kPullShare = 0.85;

bool HasCurve(const std::optional<PerformanceInputs>& inputs) {
    return inputs && !inputs->torque.Empty();
}

} // namespace

int GearFromRpm(const GearAnalysis& gearing, double kmh, double rpm) {
    if (!(kmh >= kSlowestGearKmh) || !(rpm > 0))
        return 0;
    int best = 0;
    double bestOff = kGearTolerance;
    for (const GearRow& row : gearing.rows) {
        const double expected = gearing.RpmAt(row, kmh);
        if (!(expected > 0))
            continue;
        const double off = std::abs(rpm / expected - 1);
        if (off <= bestOff) {
            best = row.gear;
            bestOff = off;
        }
    }
    return best;
}

ModelGears::ModelGears(const GearAnalysis& gearing, const std::optional<PerformanceInputs>& inputs)
    : m_gearing(gearing) {
    if (!HasCurve(inputs))
        return;
    auto model = PerformanceModel::Build(gearing, *inputs);
    if (!std::holds_alternative<PerformanceModel>(model))
        return;
    m_rule = GearRule::ShiftPoints;
    for (const GearShiftPoint& shift : std::get<PerformanceModel>(model).ShiftPoints())
        m_shiftKmh.push_back(shift.speedKmh);
}

int ModelGears::GearAt(double kmh) const {
    const std::vector<GearRow>& rows = m_gearing.rows;
    if (rows.empty() || !(kmh >= kSlowestGearKmh))
        return 0;
    if (m_rule == GearRule::ShiftPoints) {
        for (std::size_t i = 0; i < m_shiftKmh.size() && i + 1 < rows.size(); ++i) {
            if (kmh < m_shiftKmh[i])
                return rows[i].gear;
        }
        return rows.back().gear;
    }
    const double limit = m_gearing.calculated.m_revLimit;
    if (limit > 0) {
        for (const GearRow& row : rows) {
            if (m_gearing.RpmAt(row, kmh) <= limit)
                return row.gear;
        }
    }
    return rows.back().gear;
}

std::optional<double> PullRpm(const std::optional<PerformanceInputs>& inputs) {
    if (!HasCurve(inputs))
        return std::nullopt;
    const std::vector<TorquePoint>& points = inputs->torque.Points();
    double peak = 0;
    for (const TorquePoint& p : points)
        peak = std::max(peak, p.torqueNm);
    const double target = kPullShare * peak;
    if (points.front().torqueNm >= target)
        return points.front().rpm;
    for (std::size_t i = 1; i < points.size(); ++i) {
        const TorquePoint& a = points[i - 1];
        const TorquePoint& b = points[i];
        if (b.torqueNm >= target)
            return a.rpm + (target - a.torqueNm) / (b.torqueNm - a.torqueNm) * (b.rpm - a.rpm);
    }
    return points.back().rpm;
}
