#pragma once

#include <optional>
#include <string>

// How far a current value lies from a reference value, in percent of the reference:
// ((current - reference) / reference) * 100. A reference of zero gives no percentage.
std::optional<double> PercentChange(double current, double reference);

// The change with a sign and one decimal ("+4.0", "-12.5"), "---" when it is not finite,
// and empty when there is none. The same change gives the same text however the figures
// were reached: noise below 1e-9 of the value is removed before the rounding, whose ties go
// away from zero (-6.25 reads "-6.3").
std::string PercentChangeText(double current, double reference);
