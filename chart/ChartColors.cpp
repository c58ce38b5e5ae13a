#include "chart/ChartColors.h"

#include "framework/CProfile.h"

namespace {

constexpr const char* kSection = "Vexmor";
constexpr const char* kBackKey = "BackColor";
constexpr const char* kLineKey = "LineColor";
constexpr const char* kDataKey = "DataColor";

// The file holds signed decimals; the bits are the COLORREF's.
COLORREF Read(const CProfile& profile, const char* key, COLORREF fallback) {
    return static_cast<COLORREF>(profile.GetProfileInt(kSection, key, static_cast<int>(fallback)));
}

} // namespace

ChartColors ReadChartColors(const CProfile& profile) {
    const ChartColors defaults;
    return ChartColors{Read(profile, kBackKey, defaults.back),
                       Read(profile, kLineKey, defaults.line),
                       Read(profile, kDataKey, defaults.data)};
}

void WriteChartColors(CProfile& profile, const ChartColors& colors) {
    profile.WriteProfileInt(kSection, kBackKey, static_cast<int>(colors.back));
    profile.WriteProfileInt(kSection, kLineKey, static_cast<int>(colors.line));
    profile.WriteProfileInt(kSection, kDataKey, static_cast<int>(colors.data));
}
