#include "core/TorqueCurve.h"

#include <algorithm>
#include <cmath>

#include "core/InputRanges.h"
#include "core/TextTranslation.h"
#include "core/Units.h"

namespace {

constexpr double kWattsPerKilowatt = 1000.0;
constexpr double kWattsPerMetricHorsepower = 735.49875;
constexpr double kWattsPerHorsepower = 745.69987158227022;

double Watts(double power, PowerUnit unit) {
    switch (unit) {
    case PowerUnit::Kilowatt:
        return power * kWattsPerKilowatt;
    case PowerUnit::MetricHorsepower:
        return power * kWattsPerMetricHorsepower;
    case PowerUnit::Horsepower:
        break;
    }
    return power * kWattsPerHorsepower;
}

} // namespace

double TorqueFromPower(double rpm, double power, PowerUnit unit) {
    // Turns per minute to radians per second in this order, not through kRadPerSecondPerRpm:
    // that rounds differently for about one rpm in three, and a torque imported from power would
    // then move in its last digits.
    const double omega = kRadiansPerTurn * rpm / kSecondsPerMinute;
    return Watts(power, unit) / omega;
}

std::optional<TorqueCurveFault> CheckTorquePoints(const std::vector<TorquePoint>& points) {
    for (std::size_t i = 0; i < points.size(); ++i) {
        const TorquePoint& p = points[i];
        if (!(p.rpm >= InputRanges::kTorqueRpm.lowest))
            return TorqueCurveFault{TorqueCurveFault::RpmNotPositive, i};
        if (p.rpm > InputRanges::kTorqueRpm.highest)
            return TorqueCurveFault{TorqueCurveFault::RpmTooHigh, i};
        if (i > 0 && !(p.rpm > points[i - 1].rpm))
            return TorqueCurveFault{TorqueCurveFault::RpmNotAscending, i};
        if (!(p.torqueNm >= InputRanges::kTorqueNm.lowest))
            return TorqueCurveFault{TorqueCurveFault::NegativeTorque, i};
        if (p.torqueNm > InputRanges::kTorqueNm.highest)
            return TorqueCurveFault{TorqueCurveFault::TorqueTooHigh, i};
    }
    if (points.size() < 2)
        return TorqueCurveFault{TorqueCurveFault::TooFewPoints, points.size()};
    return std::nullopt;
}

std::string TorqueCurveFaultText(TorqueCurveFault::Kind kind) {
    switch (kind) {
    case TorqueCurveFault::TooFewPoints:
        return Translate("TorqueCurve", "トルクカーブには2点以上が必要です");
    case TorqueCurveFault::RpmNotPositive:
    case TorqueCurveFault::RpmTooHigh:
        return FillArguments(Translate("TorqueCurve", "回転数は %1 の範囲でなければなりません"),
                             {RangeText(InputRanges::kTorqueRpm, "rpm")});
    case TorqueCurveFault::TorqueTooHigh:
        return FillArguments(Translate("TorqueCurve", "トルクは %1 の範囲でなければなりません"),
                             {RangeText(InputRanges::kTorqueNm, "N·m")});
    case TorqueCurveFault::RpmNotAscending:
        return Translate("TorqueCurve",
                         "回転数が前の点より高くありません (昇順で入力してください)");
    case TorqueCurveFault::NegativeTorque:
        break;
    }
    return Translate("TorqueCurve", "トルクまたは出力が負です");
}

std::optional<TorqueCurve> TorqueCurve::FromPoints(std::vector<TorquePoint> points) {
    if (CheckTorquePoints(points))
        return std::nullopt;
    TorqueCurve curve;
    curve.m_points = std::move(points);
    return curve;
}

double TorqueCurve::TorqueAt(double rpm) const {
    if (m_points.empty() || !(rpm <= m_points.back().rpm))
        return 0.0;
    if (rpm <= m_points.front().rpm)
        return m_points.front().torqueNm;
    const auto upper =
        std::lower_bound(m_points.begin(), m_points.end(), rpm,
                         [](const TorquePoint& p, double value) { return p.rpm < value; });
    const TorquePoint& b = *upper;
    const TorquePoint& a = *(upper - 1);
    return a.torqueNm + (b.torqueNm - a.torqueNm) * (rpm - a.rpm) / (b.rpm - a.rpm);
}
