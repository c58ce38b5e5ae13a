#include "core/PerformanceInputs.h"

#include <cmath>

#include "core/TextTranslation.h"

namespace {

bool AtLeastZero(double value) {
    return std::isfinite(value) && value >= 0;
}
bool AboveZero(double value) {
    return std::isfinite(value) && value > 0;
}

} // namespace

std::optional<std::string> CheckPerformanceInputs(const PerformanceInputs& in) {
    const char* problem = nullptr;
    if (!AboveZero(in.massKg))
        problem = VX_TRANSLATE_NOOP("PerformanceInputs", "質量は0より大きくなければなりません");
    else if (!AboveZero(in.efficiency) || in.efficiency > 1)
        problem = VX_TRANSLATE_NOOP("PerformanceInputs",
                                    "駆動効率は0より大きく1以下でなければなりません");
    else if (!AtLeastZero(in.cdaM2))
        problem = VX_TRANSLATE_NOOP("PerformanceInputs", "CdAは0以上でなければなりません");
    else if (!AtLeastZero(in.rollingResistance))
        problem =
            VX_TRANSLATE_NOOP("PerformanceInputs", "転がり抵抗係数は0以上でなければなりません");
    else if (!AtLeastZero(in.airDensity))
        problem = VX_TRANSLATE_NOOP("PerformanceInputs", "空気密度は0以上でなければなりません");
    else if (!AboveZero(in.launchLimitG))
        problem =
            VX_TRANSLATE_NOOP("PerformanceInputs", "発進加速の上限は0より大きくなければなりません");
    else if (!AtLeastZero(in.shiftTimeS))
        problem = VX_TRANSLATE_NOOP("PerformanceInputs", "変速時間は0以上でなければなりません");
    if (problem == nullptr)
        return std::nullopt;
    return Translate("PerformanceInputs", problem);
}
