#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/PerformanceModel.h"

// What --performance prints for one gearing file: the bike's name and the model's figures.
struct PerformanceReport {
    std::string name;
    PerformanceResult result;
    // The setup's label when setups are compared: it heads the text, and the JSON gains it.
    std::optional<std::string> setup;
    // What the rider should know about the figures (a curve that stops below the rev limit);
    // the text prints each on a line of its own.
    std::vector<std::string> notes;
};

// The report as aligned text headed by the bike's name (or `file` when it has none, either
// with its control characters shown as escapes), speeds in mph when `mph` is set; ends in a
// line break.
std::string PerformanceText(const std::string& file, const PerformanceReport& report, bool mph);

// The report as one line of JSON, speeds always in km/h (0.1 km/h, 1 rpm, 0.01 s), null for a
// figure the run never reaches and for one that is not finite (which no input in range gives);
// ends in a line break.
std::string PerformanceJsonLine(const std::string& file, const PerformanceReport& report);

// A compared setup whose figures cannot be worked out: its label and the reason, as text
// (ends in a line break).
std::string PerformanceMissingText(const std::string& setup, const std::string& reason);
// The same as one line of JSON with every figure null, so that each setup has the same keys.
std::string PerformanceMissingJsonLine(const std::string& file, const std::string& setup,
                                       const std::string& reason);
