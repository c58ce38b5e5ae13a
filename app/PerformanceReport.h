#pragma once

#include <string>

#include "core/PerformanceModel.h"

// What --performance prints for one gearing file: the bike's name and the model's figures.
struct PerformanceReport {
    std::string name;
    PerformanceResult result;
};

// The report as aligned text headed by the bike's name (or `file` when it has none, either
// with its control characters shown as escapes), speeds in mph when `mph` is set; ends in a
// line break.
std::string PerformanceText(const std::string& file, const PerformanceReport& report, bool mph);

// The report as one line of JSON, speeds always in km/h (0.1 km/h, 1 rpm, 0.01 s), null for a
// figure the run never reaches and for one that is not finite (which no input in range gives);
// ends in a line break.
std::string PerformanceJsonLine(const std::string& file, const PerformanceReport& report);
