#pragma once

#include <string>
#include <vector>

#include "core/GearAnalysis.h"
#include "core/SpeedUnit.h"

// The gear analysis as texts, one row per listed gear, in the unit the rider chose: what the
// window's table, the clipboard, the CSV file and the command line all show. With other
// setups, each number gains each other setup's value for the same gear and its change in
// percent against the current one (what the change would do). Numbers go through the one
// number-text module; a value that is not finite reads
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

    // Another setup's figure beside the current one.
    struct Other {
        std::string value;  // empty when that setup lacks this gear
        std::string change; // against the current one, e.g. "+4.0"; empty without a percentage
        bool operator==(const Other&) const = default;
    };
    struct Cell {
        std::string value;
        std::vector<Other> others;  // one per other setup, in their order
        bool aboveRevLimit = false; // a cruise rpm the engine cannot turn
    };

    // `cruiseInUnit` is the cruising speed as the rider typed it, for the header.
    GearTable(const GearAnalysis& current, const std::vector<const GearAnalysis*>& others,
              SpeedUnit unit, double cruiseInUnit);
    // The same with at most one other setup.
    GearTable(const GearAnalysis& current, const GearAnalysis* reference, SpeedUnit unit,
              double cruiseInUnit);

    // The column titles with their units, e.g. "レブリミットでの速度 (km/h)".
    const std::vector<std::string>& Headers() const { return m_headers; }
    const std::vector<std::vector<Cell>>& Rows() const { return m_rows; }
    bool HasReference() const { return m_others > 0; }
    std::size_t OtherCount() const { return m_others; }
    // The setups' labels, the current one's first, for headers that name them; without them
    // the headers say "reference".
    void SetLabels(std::vector<std::string> labels) { m_labels = std::move(labels); }
    const std::vector<std::string>& Labels() const { return m_labels; }
    // True when some gear's cruise rpm lies above the rev limit.
    bool AnyAboveRevLimit() const;
    // Whether row `row`'s cruise rpm lies above the rev limit.
    bool AboveRevLimit(std::size_t row) const { return m_rows[row][CruiseRpm].aboveRevLimit; }

    // The one line the table shows when no gear has a ratio.
    static std::string NoGearText();

    // A cell as one text: "197.8", or with another setup "197.8 (190.2, -3.8%)", a
    // parenthesis per setup; `separator` stands before each parenthesis.
    static std::string CombinedText(const Cell& cell, const std::string& separator = " ");
    // One other setup's figure as "190.2 (-3.8%)"; empty when it lacks this gear.
    static std::string OtherText(const Other& other);

private:
    std::vector<Cell> RowCells(const GearRow& row,
                               const std::vector<const GearAnalysis*>& others) const;

    SpeedUnit m_unit;
    std::size_t m_others;
    std::vector<std::string> m_labels;
    std::vector<std::string> m_headers;
    std::vector<std::vector<Cell>> m_rows;
};
