#pragma once

#include <string>
#include <vector>

#include "core/GearAnalysis.h"
#include "core/SpeedUnit.h"

// The gear analysis as texts, one row per listed gear, in the unit the rider chose: what the
// window's table, the clipboard, the CSV file and the command line all show. With a
// reference, each number gains the reference's value for the same gear and the change in
// percent. Numbers go through the one number-text module; a value that is not finite reads
// "---" as the main window's speed does.
class GearTable {
public:
    enum Column {
        Gear,
        OverallRatio,
        SpeedPer1000Rpm,
        SpeedAtLimit,
        CruiseRpm,
        UpshiftRpm,
        RpmDrop
    };
    static constexpr int kColumns = 7;

    struct Cell {
        std::string value;
        std::string reference;      // empty without a reference or when it lacks this gear
        std::string change;         // e.g. "+4.0"; empty when there is no percentage
        bool aboveRevLimit = false; // a cruise rpm the engine cannot turn
    };

    // `cruiseInUnit` is the cruising speed as the rider typed it, for the header.
    GearTable(const GearAnalysis& current, const GearAnalysis* reference, SpeedUnit unit,
              double cruiseInUnit);

    // The column titles with their units, e.g. "レブリミットでの速度 (km/h)".
    const std::vector<std::string>& Headers() const { return m_headers; }
    const std::vector<std::vector<Cell>>& Rows() const { return m_rows; }
    bool HasReference() const { return m_hasReference; }
    // True when some gear's cruise rpm lies above the rev limit.
    bool AnyAboveRevLimit() const;
    // Whether row `row`'s cruise rpm lies above the rev limit.
    bool AboveRevLimit(std::size_t row) const { return m_rows[row][CruiseRpm].aboveRevLimit; }

    // The one line the table shows when no gear has a ratio.
    static std::string NoGearText();

    // A cell as one text: "197.8", or with a reference "197.8 (190.2, +4.0%)"; `separator`
    // stands between the value and the parenthesis.
    static std::string CombinedText(const Cell& cell, const std::string& separator = " ");

private:
    std::vector<Cell> RowCells(const GearRow& row, const GearRow* reference) const;

    SpeedUnit m_unit;
    bool m_hasReference;
    std::vector<std::string> m_headers;
    std::vector<std::vector<Cell>> m_rows;
};
