#include "core/InputRanges.h"

#include "core/NumberFormat.h"
#include "core/TextTranslation.h"

namespace {

std::string WithUnit(const std::string& text, const std::string& unit) {
    return unit.empty() ? text : text + " " + unit;
}

} // namespace

std::string RangeText(const InputRange& range, const std::string& unit) {
    return WithUnit(FormatGeneral(range.lowest, 6) + "〜" + FormatGeneral(range.highest, 6), unit);
}

std::string OutOfRangeText(const std::string& what, double value, const InputRange& range,
                           const std::string& unit) {
    return FillArguments(Translate("InputRanges", "%1 %2 は %3 の範囲の外です"),
                         {what, WithUnit(FormatGeneral(value, 6), unit), RangeText(range, unit)});
}
