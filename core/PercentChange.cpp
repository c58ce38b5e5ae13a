#include "core/PercentChange.h"

#include <cmath>

#include "core/NumberFormat.h"
#include "core/TopSpeedCalculator.h"

std::optional<double> PercentChange(double current, double reference) {
    if (reference == 0.0)
        return std::nullopt;
    return ((current - reference) / reference) * 100;
}

std::string PercentChangeText(double current, double reference) {
    const std::optional<double> change = PercentChange(current, reference);
    if (!change)
        return {};
    if (!std::isfinite(*change))
        return kUnknownSpeedText;
    const std::string text = FormatFixed(*change, 1);
    return text.starts_with('-') ? text : "+" + text;
}
