#include "analysis/GearAnalysisSettings.h"

#include <cmath>
#include <cstdlib>
#include <string>

#include "core/CruiseSpeed.h"
#include "core/NumberFormat.h"
#include "framework/CProfile.h"

namespace {

constexpr const char* kSection = "GearAnalysis";
constexpr int kUnset = -2147483647 - 1;

double ReadNumber(const CProfile& profile, const char* key, double fallback) {
    const std::string text = profile.GetProfileString(kSection, key);
    char* end = nullptr;
    const double value = std::strtod(text.c_str(), &end);
    return !text.empty() && *end == '\0' && std::isfinite(value) && value >= 0 ? value : fallback;
}

} // namespace

GearAnalysisSettings GearAnalysisSettings::Read(const CProfile& profile) {
    GearAnalysisSettings s;
    s.left = profile.GetProfileInt(kSection, "Left", kUnset);
    s.top = profile.GetProfileInt(kSection, "Top", kUnset);
    s.width = profile.GetProfileInt(kSection, "Width", 0);
    s.height = profile.GetProfileInt(kSection, "Height", 0);
    s.hasGeometry = s.left != kUnset && s.top != kUnset && s.width > 0 && s.height > 0;
    if (!s.hasGeometry)
        s.left = s.top = s.width = s.height = 0;
    s.unit = SpeedUnitFromKey(profile.GetProfileString(kSection, "Unit"));
    const double cruise = ReadNumber(profile, "Cruise", s.cruise);
    if (!CruiseSpeedProblem(cruise, s.unit))
        s.cruise = cruise;
    s.metricForce = MetricForceFromKey(profile.GetProfileString(kSection, "ThrustUnit"));
    s.open = profile.GetProfileInt(kSection, "Open", 0) != 0;
    return s;
}

bool GearAnalysisSettings::Write(CProfile& profile) const {
    bool written = true;
    if (hasGeometry) {
        written &= profile.WriteProfileInt(kSection, "Left", left);
        written &= profile.WriteProfileInt(kSection, "Top", top);
        written &= profile.WriteProfileInt(kSection, "Width", width);
        written &= profile.WriteProfileInt(kSection, "Height", height);
    }
    written &= profile.WriteProfileString(kSection, "Unit", SpeedUnitKey(unit));
    written &= profile.WriteProfileString(kSection, "Cruise", FormatGeneral(cruise, 17));
    written &= profile.WriteProfileString(kSection, "ThrustUnit", MetricForceKey(metricForce));
    written &= profile.WriteProfileInt(kSection, "Open", open ? 1 : 0);
    return written;
}
