#include "core/CruiseSpeed.h"

#include <cmath>

#include "core/NumberFormat.h"
#include "core/TextTranslation.h"

std::optional<std::string> CruiseSpeedProblem(double value, SpeedUnit unit) {
    const std::string typed = FormatGeneral(value, 6) + " " + SpeedUnitText(unit);
    if (!std::isfinite(value)) {
        return FillArguments(Translate("CruiseSpeed", "巡航速度 %1 は有限の数ではありません"),
                             {typed});
    }
    if (value <= 0) {
        return FillArguments(
            Translate("CruiseSpeed", "巡航速度 %1 は 0 より大きくなければなりません"), {typed});
    }
    if (UnitToKmh(value, unit) > kLargestCruiseKmh) {
        return FillArguments(Translate("CruiseSpeed", "巡航速度 %1 は %2 km/h を超えています"),
                             {typed, FormatGeneral(kLargestCruiseKmh, 6)});
    }
    return std::nullopt;
}
