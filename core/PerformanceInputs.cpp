#include "core/PerformanceInputs.h"

#include "core/InputRanges.h"
#include "core/TextTranslation.h"

namespace {

// One figure of the inputs: what the rider calls it, its unit and the range it must lie in.
struct Figure {
    const char* what;
    const char* unit;
    double PerformanceInputs::*member;
    InputRange range;
};

const Figure kFigures[] = {
    {VX_TRANSLATE_NOOP("PerformanceInputs", "質量"), "kg", &PerformanceInputs::massKg,
     InputRanges::kMassKg},
    {VX_TRANSLATE_NOOP("PerformanceInputs", "駆動効率"), "", &PerformanceInputs::efficiency,
     InputRanges::kEfficiency},
    {"CdA", "m²", &PerformanceInputs::cdaM2, InputRanges::kCdaM2},
    {VX_TRANSLATE_NOOP("PerformanceInputs", "転がり抵抗係数"), "",
     &PerformanceInputs::rollingResistance, InputRanges::kRollingResistance},
    {VX_TRANSLATE_NOOP("PerformanceInputs", "空気密度"), "kg/m³", &PerformanceInputs::airDensity,
     InputRanges::kAirDensityKgM3},
    {VX_TRANSLATE_NOOP("PerformanceInputs", "発進加速の上限"), "g",
     &PerformanceInputs::launchLimitG, InputRanges::kLaunchLimitG},
    {VX_TRANSLATE_NOOP("PerformanceInputs", "変速時間"), "s", &PerformanceInputs::shiftTimeS,
     InputRanges::kShiftTimeS},
};

// The figures that may be missing: missing takes the model's default.
struct OptionalFigure {
    const char* what;
    const char* unit;
    std::optional<double> PerformanceInputs::*member;
    InputRange range;
};

const OptionalFigure kOptionalFigures[] = {
    {VX_TRANSLATE_NOOP("PerformanceInputs", "発進回転数"), "rpm", &PerformanceInputs::launchRpm,
     InputRanges::kLaunchRpm},
    {VX_TRANSLATE_NOOP("PerformanceInputs", "スピードリミッター"), "km/h",
     &PerformanceInputs::speedLimitKmh, InputRanges::kSpeedLimitKmh},
};

} // namespace

std::optional<std::string> CheckPerformanceInputs(const PerformanceInputs& in) {
    for (const Figure& figure : kFigures) {
        const double value = in.*figure.member;
        if (!figure.range.Holds(value))
            return OutOfRangeText(Translate("PerformanceInputs", figure.what), value, figure.range,
                                  figure.unit);
    }
    for (const OptionalFigure& figure : kOptionalFigures) {
        const std::optional<double>& value = in.*figure.member;
        if (value && !figure.range.Holds(*value))
            return OutOfRangeText(Translate("PerformanceInputs", figure.what), *value, figure.range,
                                  figure.unit);
    }
    return std::nullopt;
}
