#pragma once

#include <string>
#include <vector>

#include "core/SpeedUnit.h"
#include "ride/RideAnalysis.h"

// The corners and straights × setups as texts, one place for every view of them (the tab's
// table, its CSV, the command line), so all say the same: number, kind, time and distance from
// the start of what was analysed, speed, then each setup's gear and rpm and whether that rpm
// is above its rev limit.
class RideEventTable {
public:
    RideEventTable(const RideResult& result, const std::vector<std::string>& labels,
                   SpeedUnit unit);

    const std::vector<std::string>& Header() const { return m_header; }
    const std::vector<std::vector<std::string>>& Rows() const { return m_rows; }

    // The table as CSV, a header line first; an rpm above the limit flagged in its own column.
    std::string Csv() const;
    // The table as aligned columns for a terminal: an rpm above the limit marked with "*", a
    // line under the table saying what the mark means when one is.
    std::string AlignedText() const;

    static std::string KindText(RideEventKind kind);

private:
    std::vector<std::string> m_header;
    std::vector<std::vector<std::string>> m_rows;
    std::size_t m_setups = 0;
};

// The gear rule's sentence for the rider: how the gears were worked out.
std::string GearRuleText(GearRule rule);
// What makes a corner's cell amber for a setup: its torque curve's pull, the rider's floor, or
// nothing.
std::string PullRuleText(const SetupRideStats& stats);
