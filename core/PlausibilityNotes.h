#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/GearAnalysis.h"
#include "core/SpeedUnit.h"

// Things in a gearing that are possible to type but unlikely to be meant, one line each, in
// Japanese. They only inform: nothing is refused or changed because of them.
//
// `typed` is the record before the calculation (to see a typed secondary ratio or outer
// diameter that the sprockets or the tyre size replaced, by more than the form's box shows;
// a value the program itself wrote into the box must be left out of it, as zero);
// `analysis` is its analysis.
// Speeds in the notes are written in `unit`.
std::vector<std::string> PlausibilityNotes(const VehicleSpec& typed, const GearAnalysis& analysis,
                                           SpeedUnit unit);

// The values the rider typed (or the file held) among those the form pulled from its boxes:
// a secondary ratio or outer diameter that the last calculation worked out and wrote into
// its box, read back unchanged (to the box's precision), was written by the program and
// becomes zero. `lastPulled` and `lastResult` are the last calculation's.
VehicleSpec RiderTypedValues(const VehicleSpec& pulled, const VehicleSpec& lastPulled,
                             const VehicleSpec& lastResult);

// The note that some gear would turn past the rev limit at the analysis's cruising speed,
// naming the lowest gear that can cruise there; nothing when every gear can.
std::optional<std::string> CruiseAboveRevLimitNote(const GearAnalysis& analysis, SpeedUnit unit);

// Every note on a gearing as the window and the sheet list them: the cruise column's first,
// next to the table, then the plausibility notes.
std::vector<std::string> GearingNotes(const VehicleSpec& typed, const GearAnalysis& analysis,
                                      SpeedUnit unit);

// Above this speed at the rev limit, a gear's line leaves the main window's chart.
inline constexpr double kMainChartTopKmh = 320;
