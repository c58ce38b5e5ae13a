#include "core/GearingCheck.h"

#include "core/InputRanges.h"
#include "core/TextTranslation.h"

namespace {

std::optional<std::string> Outside(const std::string& what, double value, const InputRange& range,
                                   const std::string& unit = {}) {
    if (range.Holds(value))
        return std::nullopt;
    return OutOfRangeText(what, value, range, unit);
}

} // namespace

std::optional<std::string> CheckGearing(const GearAnalysis& analysis) {
    if (analysis.rows.empty())
        return std::nullopt;
    for (const GearRow& row : analysis.rows) {
        if (auto problem = Outside(
                FillArguments(Translate("GearingCheck", "%1の変速比"), {GearName(row.gear)}),
                row.ratio, InputRanges::kGearRatio))
            return problem;
    }
    const VehicleSpec& s = analysis.calculated;
    if (auto problem = Outside(Translate("GearingCheck", "一次減速比"), s.m_primaryRatio,
                               InputRanges::kPrimaryRatio))
        return problem;
    if (auto problem = Outside(Translate("GearingCheck", "二次減速比"), s.m_secondaryRatio,
                               InputRanges::kSecondaryRatio))
        return problem;
    if (auto problem = Outside(Translate("GearingCheck", "タイヤ外径"), s.m_outerDiameter,
                               InputRanges::kOuterDiameterMm, "mm"))
        return problem;
    if (s.m_revLimit == 0)
        return std::nullopt;
    return Outside(Translate("GearingCheck", "レブリミット"), s.m_revLimit,
                   InputRanges::kRevLimitRpm, "rpm");
}
