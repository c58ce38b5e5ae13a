#include "chart/ChartGeometry.h"

#include <cmath>
#include <limits>

#include "core/RoadSpeed.h"
#include "core/ZeroTest.h"

namespace {

constexpr double kPixelsPerRpm = 0.02;
constexpr double kPixelsPerKmPerMinute = 90; // 60 min/h × 1.5 px per km/h

int32_t RpmToY(double rpm) {
    return ToPixel(kPlotHeight - rpm * kPixelsPerRpm);
}

// Arithmetic order matters for bit-exact pixels: the road covered per minute as the top speed
// works it out, then the scale.
int32_t RpmToX(double rpm, double gear, const ChartInputs& in) {
    const RoadSpeed road(in.primaryRatio, in.secondaryRatio, in.circumferenceKm);
    return ToPixel(road.KmPerMinute(rpm, gear) * kPixelsPerKmPerMinute);
}

// Where the line of each gear starts: 1st at the origin, the others at a fixed engine speed
// on their own line.
constexpr double kStartRpm[6] = {0, 1000, 1500, 2000, 2500, 3000};

std::string Digits(int value) {
    return std::to_string(value);
}

} // namespace

ChartInputs ChartInputsOf(const VehicleSpec& s, double circumferenceKm) {
    return ChartInputs{{s.m_gear1, s.m_gear2, s.m_gear3, s.m_gear4, s.m_gear5, s.m_gear6},
                       s.m_primaryRatio,
                       s.m_secondaryRatio,
                       s.m_revLimit,
                       circumferenceKm};
}

int32_t ToPixel(double value) {
    constexpr double kTwo63 = 9223372036854775808.0;
    int64_t wide = std::numeric_limits<int64_t>::min();
    const double truncated = std::trunc(value);
    if (truncated >= -kTwo63 && truncated < kTwo63) { // false for NaN
        wide = static_cast<int64_t>(truncated);
    }
    return static_cast<int32_t>(static_cast<uint32_t>(static_cast<uint64_t>(wide)));
}

std::vector<ChartLine> BuildChartLines(const ChartInputs& in) {
    std::vector<ChartLine> lines;
    lines.reserve(16 + 6);
    for (int y = 320; y >= 20; y -= 20) {
        lines.push_back({{0, y}, {kPlotWidth, y}, ChartLineRole::Grid});
    }
    const int32_t endY = RpmToY(in.revLimit);
    for (int n = 0; n < 6; ++n) {
        const double gear = in.gears[n];
        if (!PassesZeroTest(gear)) {
            continue;
        }
        const ChartPoint end{RpmToX(in.revLimit, gear, in), endY};
        const ChartPoint start =
            n == 0 ? ChartPoint{0, kPlotHeight}
                   : ChartPoint{RpmToX(kStartRpm[n], gear, in), RpmToY(kStartRpm[n])};
        lines.push_back({start, end, ChartLineRole::Data});
    }
    return lines;
}

std::vector<ChartLabel> BuildChartLabels() {
    std::vector<ChartLabel> labels;
    labels.reserve(34);
    labels.push_back({"0", {372, 355}});
    for (int rpm = 1000; rpm <= 17000; rpm += 1000) {
        const int x = rpm <= 9000 ? 348 : 340; // five digits start further left
        labels.push_back({Digits(rpm), {x, 345 - rpm / 50}});
    }
    for (int kmh = 20; kmh <= 320; kmh += 20) {
        const double shift = kmh <= 80 ? 8 : 12; // centre two or three digits on the mark
        labels.push_back({Digits(kmh), {ToPixel(kmh * 1.5 + kPlotClientLeft - shift), 355}});
    }
    return labels;
}
