#include "core/PerformanceFigures.h"

#include <cmath>

#include "core/GearAnalysis.h"
#include "core/NumberFormat.h"
#include "core/TextTranslation.h"

std::vector<std::string> PerformanceFigureNames(SpeedUnit unit) {
    return {Translate("PerformanceFigures", "最高速"),
            unit == SpeedUnit::Mph ? Translate("PerformanceFigures", "0–60 mph")
                                   : Translate("PerformanceFigures", "0–100 km/h"),
            Translate("PerformanceFigures", "0–200 km/h"),
            Translate("PerformanceFigures", "400 m のタイム"),
            Translate("PerformanceFigures", "400 m の速度"),
            Translate("PerformanceFigures", "発進回転数")};
}

std::vector<PerformanceFigure> PerformanceFigures(const PerformanceResult& result, SpeedUnit unit) {
    const std::string speed = SpeedUnitText(unit);
    const auto shown = [unit](std::optional<double> kmh) {
        return kmh ? std::optional<double>(KmhToUnit(*kmh, unit)) : std::nullopt;
    };
    std::optional<double> top;
    if (result.topSpeed.gear > 0)
        top = KmhToUnit(result.topSpeed.kmh, unit);
    const std::optional<double> launch =
        unit == SpeedUnit::Mph ? result.run.t60mphS : result.run.t100S;
    const std::vector<std::string> names = PerformanceFigureNames(unit);
    return {{names[0], top, 1, speed},
            {names[1], launch, 2, "s"},
            {names[2], result.run.t200S, 2, "s"},
            {names[3], result.run.t400mS, 2, "s"},
            {names[4], shown(result.run.v400mKmh), 1, speed},
            {names[5], result.launchRpm, 0, "rpm"}};
}

std::string NotReachedText() {
    return Translate("PerformanceFigures", "到達しない");
}

std::string PerformanceFigureText(const PerformanceFigure& figure) {
    if (!figure.value)
        return NotReachedText();
    return FormatFixed(*figure.value, figure.decimals) + " " + figure.unit;
}

std::string SignedDifference(double value, int decimals) {
    const std::string digits = FormatFixed(std::abs(value), decimals);
    if (std::stod(digits) == 0)
        return "±" + digits;
    return (value < 0 ? "−" : "+") + digits;
}

std::string PerformanceDifferenceText(const PerformanceFigure& now,
                                      const PerformanceFigure& before) {
    if (!now.value || !before.value)
        return "—";
    return SignedDifference(*now.value - *before.value, now.decimals) + " " + now.unit;
}

std::string TopSpeedNoteText(const RealTopSpeed& top) {
    if (top.gear == 0)
        return Translate("PerformanceFigures", "どのギアでも走り出せません");
    const std::string gear = GearName(top.gear);
    switch (top.limitedBy) {
    case TopSpeedLimit::RevLimit:
        return FillArguments(Translate("PerformanceFigures", "%1、回転数の上限で頭打ち"), {gear});
    case TopSpeedLimit::Limiter:
        return FillArguments(Translate("PerformanceFigures", "%1、スピードリミッターで頭打ち"),
                             {gear});
    case TopSpeedLimit::Drag:
        break;
    }
    return FillArguments(Translate("PerformanceFigures", "%1、空気抵抗で頭打ち"), {gear});
}
