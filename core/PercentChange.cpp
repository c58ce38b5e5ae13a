#include "core/PercentChange.h"

#include <cmath>

#include "core/NumberFormat.h"
#include "core/TopSpeedCalculator.h"

std::optional<double> PercentChange(double current, double reference) {
    if (reference == 0.0)
        return std::nullopt;
    return ((current - reference) / reference) * 100;
}

namespace {

// Significant digits a percentage keeps before it is rounded for its text: what lies below
// them is the noise of binary arithmetic, which would otherwise push a change that is exactly
// a tie (-6.25) to either side of it from one gear to the next.
constexpr int kSignificantDigits = 9;

double WithoutNoise(double value) {
    if (value == 0.0 || !std::isfinite(value))
        return value;
    const double scale =
        std::pow(10.0, kSignificantDigits - std::ceil(std::log10(std::fabs(value))));
    return std::round(value * scale) / scale;
}

} // namespace

std::string PercentChangeText(double current, double reference) {
    const std::optional<double> change = PercentChange(current, reference);
    if (!change)
        return {};
    if (!std::isfinite(*change))
        return kUnknownSpeedText;
    const std::string text = FormatFixed(WithoutNoise(*change), 1);
    return text.starts_with('-') ? text : "+" + text;
}
