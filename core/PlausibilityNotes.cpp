#include "core/PlausibilityNotes.h"

#include <cmath>

#include "core/NumberFormat.h"
#include "core/ZeroTest.h"

namespace {

constexpr double kLowestRevLimit = 1000;
constexpr double kHighestRevLimit = 25000;
constexpr double kSmallestDiameter = 300;
constexpr double kLargestDiameter = 900;

std::string Number(double value) {
    return FormatGeneral(value, 6);
}

std::string GearName(int gear) {
    return std::to_string(gear) + "速";
}

// A negative or non-finite value; true when it was one (so no range note follows).
bool SignNote(std::vector<std::string>& notes, const std::string& what, double value) {
    if (!std::isfinite(value)) {
        notes.push_back(what + "が有限の数ではありません (" + Number(value) + ")");
        return true;
    }
    if (value < 0) {
        notes.push_back(what + "が負の値です (" + Number(value) + ")");
        return true;
    }
    return false;
}

void RangeNote(std::vector<std::string>& notes, const std::string& what, double value, double low,
               double high, const std::string& unit) {
    if (value < low || value > high) {
        notes.push_back(what + " " + Number(value) + " " + unit + " は普通の範囲 (" + Number(low) +
                        "～" + Number(high) + " " + unit + ") の外です");
    }
}

void DescendingNotes(std::vector<std::string>& notes, const GearAnalysis& a) {
    for (std::size_t i = 0; i + 1 < a.rows.size(); ++i) {
        const GearRow& row = a.rows[i];
        const GearRow& next = a.rows[i + 1];
        if (!(next.ratio < row.ratio)) {
            notes.push_back(GearName(next.gear) + "の変速比 " + Number(next.ratio) + " が" +
                            GearName(row.gear) + "の " + Number(row.ratio) +
                            " より小さくありません");
        }
    }
}

void ReplacedNote(std::vector<std::string>& notes, const std::string& what, double typed,
                  double derived, const std::string& by) {
    if (PassesZeroTest(typed) && typed != derived) {
        notes.push_back("入力された" + what + " " + Number(typed) + " は" + by + "から求めた " +
                        Number(derived) + " に置き換えられました");
    }
}

} // namespace

std::vector<std::string> PlausibilityNotes(const VehicleSpec& typed, const GearAnalysis& a,
                                           SpeedUnit unit) {
    const VehicleSpec& s = a.calculated;
    std::vector<std::string> notes;
    for (const GearRow& row : a.rows)
        SignNote(notes, GearName(row.gear) + "の変速比", row.ratio);
    SignNote(notes, "一次減速比", s.m_primaryRatio);
    SignNote(notes, "二次減速比", s.m_secondaryRatio);
    if (!SignNote(notes, "レブリミット", s.m_revLimit))
        RangeNote(notes, "レブリミット", s.m_revLimit, kLowestRevLimit, kHighestRevLimit, "rpm");
    if (!SignNote(notes, "タイヤ外径", s.m_outerDiameter))
        RangeNote(notes, "タイヤ外径", s.m_outerDiameter, kSmallestDiameter, kLargestDiameter,
                  "mm");
    DescendingNotes(notes, a);
    for (const GearRow& row : a.rows) {
        if (row.speedAtLimitKmh > kMainChartTopKmh) {
            notes.push_back(GearName(row.gear) + "のレブリミットでの速度 " +
                            FormatFixed(KmhToUnit(row.speedAtLimitKmh, unit), 1) + " " +
                            SpeedUnitText(unit) + " は " + Number(kMainChartTopKmh) +
                            " km/h を超え、その線はメイン画面のグラフからはみ出します");
        }
    }
    if (PassesZeroTest(typed.m_drivenTeeth) && PassesZeroTest(typed.m_driveTeeth))
        ReplacedNote(notes, "二次減速比", typed.m_secondaryRatio, s.m_secondaryRatio,
                     "スプロケットの歯数");
    if (PassesZeroTest(typed.m_aspectRatio) && PassesZeroTest(typed.m_rimDiameter) &&
        PassesZeroTest(typed.m_tireWidth)) {
        ReplacedNote(notes, "タイヤ外径", typed.m_outerDiameter, s.m_outerDiameter, "タイヤサイズ");
    }
    return notes;
}
