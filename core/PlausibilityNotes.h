#pragma once

#include <string>
#include <vector>

#include "core/GearAnalysis.h"
#include "core/SpeedUnit.h"

// Things in a gearing that are possible to type but unlikely to be meant, one line each, in
// Japanese. They only inform: nothing is refused or changed because of them.
//
// `typed` is the record before the calculation (to see a typed secondary ratio or outer
// diameter that the sprockets or the tyre size replaced); `analysis` is its analysis.
// Speeds in the notes are written in `unit`.
std::vector<std::string> PlausibilityNotes(const VehicleSpec& typed, const GearAnalysis& analysis,
                                           SpeedUnit unit);

// Above this speed at the rev limit, a gear's line leaves the main window's chart.
inline constexpr double kMainChartTopKmh = 320;
