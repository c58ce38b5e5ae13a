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
    : m_unit(unit), m_hasReference(reference != nullptr) {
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
        m_rows.push_back(RowCells(row, reference != nullptr ? reference->Row(row.gear) : nullptr));
}

std::vector<GearTable::Cell> GearTable::RowCells(const GearRow& row,
                                                 const GearRow* reference) const {
    std::vector<Cell> cells;
    cells.push_back({GearName(row.gear), {}, {}});
    for (const NumericColumn& column : kNumeric) {
        Cell cell;
        if (HasValue(column, &row))
            cell.value = NumberText(column.value(row, m_unit), column.decimals);
        if (HasValue(column, &row) && HasValue(column, reference)) {
            cell.reference = NumberText(column.value(*reference, m_unit), column.decimals);
            // The change is the same in either unit; it is taken from the km/h figures.
            cell.change = PercentChangeText(column.value(row, SpeedUnit::Kmh),
                                            column.value(*reference, SpeedUnit::Kmh));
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

std::string GearTable::CombinedText(const Cell& cell, const std::string& separator) {
    if (cell.reference.empty())
        return cell.value;
    std::string text = cell.value + separator + "(" + cell.reference;
    if (!cell.change.empty())
        text += ", " + cell.change + (cell.change == kUnknownSpeedText ? "" : "%");
    return text + ")";
}
