#include "core/PlausibilityNotes.h"

#include <cmath>
#include <iterator>

#include "core/NumberFormat.h"
#include "core/TextTranslation.h"
#include "core/ZeroTest.h"

namespace {

constexpr double kLowestRevLimit = 1000;
constexpr double kHighestRevLimit = 25000;
constexpr double kSmallestDiameter = 300;
constexpr double kLargestDiameter = 900;

std::string Number(double value) {
    return FormatGeneral(value, 6);
}

constexpr const char* kContext = "PlausibilityNotes";

std::string Text(const char* text) {
    return Translate(kContext, text);
}

// A negative or non-finite value; true when it was one (so no range note follows).
bool SignNote(std::vector<std::string>& notes, const std::string& what, double value) {
    if (!std::isfinite(value)) {
        notes.push_back(
            FillArguments(Translate("PlausibilityNotes", "%1が有限の数ではありません (%2)"),
                          {what, Number(value)}));
        return true;
    }
    if (value < 0) {
        notes.push_back(FillArguments(Translate("PlausibilityNotes", "%1が負の値です (%2)"),
                                      {what, Number(value)}));
        return true;
    }
    return false;
}

void RangeNote(std::vector<std::string>& notes, const std::string& what, double value, double low,
               double high, const std::string& unit) {
    if (value < low || value > high) {
        notes.push_back(FillArguments(
            Translate("PlausibilityNotes", "%1 %2 %3 は普通の範囲 (%4～%5 %3) の外です"),
            {what, Number(value), unit, Number(low), Number(high)}));
    }
}

void DescendingNotes(std::vector<std::string>& notes, const GearAnalysis& a) {
    for (std::size_t i = 0; i + 1 < a.rows.size(); ++i) {
        const GearRow& row = a.rows[i];
        const GearRow& next = a.rows[i + 1];
        if (!(next.ratio < row.ratio)) {
            notes.push_back(FillArguments(
                Translate("PlausibilityNotes", "%1の変速比 %2 が%3の %4 より小さくありません"),
                {GearName(next.gear), Number(next.ratio), GearName(row.gear), Number(row.ratio)}));
        }
    }
}

// The form writes a number into its box with this many significant digits, so a derived
// value read back from its box differs from the value itself below them.
constexpr int kBoxDigits = 15;

// Only a difference the box can show counts: a derived value that the form wrote into the box
// and read back is the same value, not one the rider typed.
bool DiffersInTheBox(double typed, double derived) {
    return FormatGeneral(typed, kBoxDigits) != FormatGeneral(derived, kBoxDigits);
}

bool SecondaryFromSprockets(const VehicleSpec& s) {
    return PassesZeroTest(s.m_drivenTeeth) && PassesZeroTest(s.m_driveTeeth);
}

bool DiameterFromTyreSize(const VehicleSpec& s) {
    return PassesZeroTest(s.m_aspectRatio) && PassesZeroTest(s.m_rimDiameter) &&
           PassesZeroTest(s.m_tireWidth);
}

// A note whose two numbers read the same would tell the rider nothing: the values must differ
// as the note writes them, which is coarser than the box (so a value the form wrote into its
// box and read back never gets one either).
void ReplacedNote(std::vector<std::string>& notes, const std::string& what, double typed,
                  double derived, const std::string& by) {
    const std::string typedText = Number(typed);
    const std::string derivedText = Number(derived);
    if (PassesZeroTest(typed) && typedText != derivedText) {
        notes.push_back(
            FillArguments(Translate("PlausibilityNotes",
                                    "入力された%1 %2 は%3から求めた %4 に置き換えられました"),
                          {what, typedText, by, derivedText}));
    }
}

} // namespace

std::vector<std::string> PlausibilityNotes(const VehicleSpec& typed, const GearAnalysis& a,
                                           SpeedUnit unit) {
    const VehicleSpec& s = a.calculated;
    std::vector<std::string> notes;
    for (const GearRow& row : a.rows)
        SignNote(notes,
                 FillArguments(Translate("PlausibilityNotes", "%1の変速比"), {GearName(row.gear)}),
                 row.ratio);
    const std::string revLimit = Text(VX_TRANSLATE_NOOP("PlausibilityNotes", "レブリミット"));
    const std::string outerDiameter = Text(VX_TRANSLATE_NOOP("PlausibilityNotes", "タイヤ外径"));
    const std::string secondary = Text(VX_TRANSLATE_NOOP("PlausibilityNotes", "二次減速比"));
    SignNote(notes, Text(VX_TRANSLATE_NOOP("PlausibilityNotes", "一次減速比")), s.m_primaryRatio);
    SignNote(notes, secondary, s.m_secondaryRatio);
    if (!SignNote(notes, revLimit, s.m_revLimit))
        RangeNote(notes, revLimit, s.m_revLimit, kLowestRevLimit, kHighestRevLimit, "rpm");
    if (!SignNote(notes, outerDiameter, s.m_outerDiameter))
        RangeNote(notes, outerDiameter, s.m_outerDiameter, kSmallestDiameter, kLargestDiameter,
                  "mm");
    DescendingNotes(notes, a);
    for (const GearRow& row : a.rows) {
        if (row.speedAtLimitKmh > kMainChartTopKmh) {
            notes.push_back(FillArguments(
                Translate("PlausibilityNotes", "%1のレブリミットでの速度 %2 %3 は %4 km/h を超え、"
                                               "その線はメイン画面のグラフからはみ出します"),
                {GearName(row.gear), FormatFixed(KmhToUnit(row.speedAtLimitKmh, unit), 1),
                 SpeedUnitText(unit), Number(kMainChartTopKmh)}));
        }
    }
    if (SecondaryFromSprockets(typed))
        ReplacedNote(notes, secondary, typed.m_secondaryRatio, s.m_secondaryRatio,
                     Text(VX_TRANSLATE_NOOP("PlausibilityNotes", "スプロケットの歯数")));
    if (DiameterFromTyreSize(typed)) {
        ReplacedNote(notes, outerDiameter, typed.m_outerDiameter, s.m_outerDiameter,
                     Text(VX_TRANSLATE_NOOP("PlausibilityNotes", "タイヤサイズ")));
    }
    return notes;
}

std::optional<std::string> CruiseAboveRevLimitNote(const GearAnalysis& a, SpeedUnit unit) {
    const GearRow* lowestThatCruises = nullptr;
    bool anyAbove = false;
    for (const GearRow& row : a.rows) {
        anyAbove = anyAbove || row.cruiseAboveRevLimit;
        if (!row.cruiseAboveRevLimit && lowestThatCruises == nullptr)
            lowestThatCruises = &row;
    }
    if (!anyAbove)
        return std::nullopt;
    const std::string speed =
        FormatGeneral(KmhToUnit(a.cruiseKmh, unit), 6) + " " + SpeedUnitText(unit);
    const std::string limit = Number(a.calculated.m_revLimit);
    if (lowestThatCruises == nullptr) {
        return FillArguments(
            Translate("PlausibilityNotes", "%1 ではどのギアでもレブリミット %2 rpm を超えます"),
            {speed, limit});
    }
    return FillArguments(Translate("PlausibilityNotes",
                                   "%1 ではレブリミット %2 rpm を超えるギアがあります。"
                                   "その速度で巡航できる最も低いギアは%3です"),
                         {speed, limit, GearName(lowestThatCruises->gear)});
}

VehicleSpec RiderTypedValues(const VehicleSpec& pulled, const VehicleSpec& lastPulled,
                             const VehicleSpec& lastResult) {
    VehicleSpec typed = pulled;
    if (SecondaryFromSprockets(lastPulled) &&
        !DiffersInTheBox(pulled.m_secondaryRatio, lastResult.m_secondaryRatio)) {
        typed.m_secondaryRatio = 0;
    }
    if (DiameterFromTyreSize(lastPulled) &&
        !DiffersInTheBox(pulled.m_outerDiameter, lastResult.m_outerDiameter)) {
        typed.m_outerDiameter = 0;
    }
    return typed;
}

std::vector<std::string> GearingNotes(const VehicleSpec& typed, const GearAnalysis& analysis,
                                      SpeedUnit unit) {
    std::vector<std::string> notes;
    if (auto cruise = CruiseAboveRevLimitNote(analysis, unit))
        notes.push_back(std::move(*cruise));
    std::vector<std::string> more = PlausibilityNotes(typed, analysis, unit);
    notes.insert(notes.end(), std::make_move_iterator(more.begin()),
                 std::make_move_iterator(more.end()));
    return notes;
}
