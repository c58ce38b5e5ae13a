#include "core/ShiftChartSeries.h"

#include <algorithm>
#include <cmath>

std::vector<ShiftChartLine> ShiftChartLines(const GearAnalysis& a) {
    std::vector<ShiftChartLine> lines;
    for (std::size_t i = 0; i < a.rows.size(); ++i) {
        const GearRow& row = a.rows[i];
        ShiftChartLine line;
        line.gear = row.gear;
        if (i > 0) {
            line.fromKmh = a.rows[i - 1].speedAtLimitKmh;
            line.fromRpm = a.rows[i - 1].rpmAfterUpshift;
        }
        line.toKmh = row.speedAtLimitKmh;
        line.toRpm = a.calculated.m_revLimit;
        if (std::isfinite(line.fromKmh) && std::isfinite(line.fromRpm) &&
            std::isfinite(line.toKmh) && std::isfinite(line.toRpm)) {
            lines.push_back(line);
        }
    }
    return lines;
}

ShiftChartExtent ExtentOf(const std::vector<ShiftChartLine>& lines) {
    ShiftChartExtent extent;
    for (const ShiftChartLine& line : lines) {
        extent.kmh = std::max({extent.kmh, line.fromKmh, line.toKmh});
        extent.rpm = std::max({extent.rpm, line.fromRpm, line.toRpm});
    }
    return extent;
}
