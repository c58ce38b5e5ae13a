#include "core/GearTable.h"

#include <cmath>

#include "core/NumberFormat.h"
#include "core/PercentChange.h"
#include "core/TextTranslation.h"
#include "core/TopSpeedCalculator.h"

namespace {

std::string NumberText(double value, int decimals) {
    return std::isfinite(value) ? FormatFixed(value, decimals) : kUnknownSpeedText;
}

// One numeric column: how its value is read from a row and how many decimals it shows.
struct NumericColumn {
    double (*value)(const GearRow&, SpeedUnit);
    int decimals;
    bool onlyWithNextGear;
};

const NumericColumn kNumeric[] = {
    {[](const GearRow& r, SpeedUnit) { return r.overallRatio; }, 4, false},
    {[](const GearRow& r, SpeedUnit u) { return KmhToUnit(r.kmhPer1000Rpm, u); }, 2, false},
    {[](const GearRow& r, SpeedUnit u) { return KmhToUnit(r.speedAtLimitKmh, u); }, 1, false},
    {[](const GearRow& r, SpeedUnit) { return r.cruiseRpm; }, 0, false},
    {[](const GearRow& r, SpeedUnit) { return r.rpmAfterUpshift; }, 0, true},
    {[](const GearRow& r, SpeedUnit) { return r.rpmDrop; }, 0, true},
};

bool HasValue(const NumericColumn& column, const GearRow* row) {
    return row != nullptr && (!column.onlyWithNextGear || row->hasNextGear);
}

} // namespace

GearTable::GearTable(const GearAnalysis& current, const GearAnalysis* reference, SpeedUnit unit,
                     double cruiseInUnit)
    : GearTable(current,
                reference != nullptr ? std::vector<const GearAnalysis*>{reference}
                                     : std::vector<const GearAnalysis*>{},
                unit, cruiseInUnit) {}

GearTable::GearTable(const GearAnalysis& current, const std::vector<const GearAnalysis*>& others,
                     SpeedUnit unit, double cruiseInUnit)
    : m_unit(unit), m_others(others.size()) {
    const std::string speedUnit = SpeedUnitText(unit);
    m_headers = {Translate("GearTable", "ギア"),
                 Translate("GearTable", "総減速比"),
                 FillArguments(Translate("GearTable", "1000rpmあたりの速度 (%1)"), {speedUnit}),
                 FillArguments(Translate("GearTable", "レブリミットでの速度 (%1)"), {speedUnit}),
                 FillArguments(Translate("GearTable", "%1 %2での回転数 (rpm)"),
                               {FormatGeneral(cruiseInUnit, 6), speedUnit}),
                 Translate("GearTable", "シフトアップ後の回転数 (rpm)"),
                 Translate("GearTable", "シフトアップでの回転落差 (rpm)")};
    for (const GearRow& row : current.rows)
        m_rows.push_back(RowCells(row, others));
}

std::vector<GearTable::Cell>
GearTable::RowCells(const GearRow& row, const std::vector<const GearAnalysis*>& others) const {
    std::vector<Cell> cells;
    cells.push_back({GearName(row.gear), std::vector<Other>(others.size()), false});
    for (const NumericColumn& column : kNumeric) {
        Cell cell;
        if (HasValue(column, &row))
            cell.value = NumberText(column.value(row, m_unit), column.decimals);
        for (const GearAnalysis* other : others) {
            const GearRow* theirs = other->Row(row.gear);
            Other figure;
            if (HasValue(column, &row) && HasValue(column, theirs)) {
                figure.value = NumberText(column.value(*theirs, m_unit), column.decimals);
                // The other setup against the current one: what the change would do. The
                // change is the same in either unit; it is taken from the km/h figures.
                figure.change = PercentChangeText(column.value(*theirs, SpeedUnit::Kmh),
                                                  column.value(row, SpeedUnit::Kmh));
            }
            cell.others.push_back(figure);
        }
        cells.push_back(cell);
    }
    cells[CruiseRpm].aboveRevLimit = row.cruiseAboveRevLimit;
    return cells;
}

bool GearTable::AnyAboveRevLimit() const {
    for (std::size_t r = 0; r < m_rows.size(); ++r) {
        if (AboveRevLimit(r))
            return true;
    }
    return false;
}

std::string GearTable::NoGearText() {
    return Translate("GearTable", "変速比が入力されたギアがありません");
}

namespace {

std::string ChangeText(const std::string& change) {
    return change + (change == kUnknownSpeedText ? "" : "%");
}

} // namespace

std::string GearTable::CombinedText(const Cell& cell, const std::string& separator) {
    std::string text = cell.value;
    for (const Other& other : cell.others) {
        if (other.value.empty())
            continue;
        text += separator + "(" + other.value;
        if (!other.change.empty())
            text += ", " + ChangeText(other.change);
        text += ")";
    }
    return text;
}

std::string GearTable::OtherText(const Other& other) {
    if (other.value.empty() || other.change.empty())
        return other.value;
    return other.value + " (" + ChangeText(other.change) + ")";
}
