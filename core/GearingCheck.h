#pragma once

#include <optional>
#include <string>

#include "core/GearAnalysis.h"

// Why the gearing behind `analysis` is none a real motorcycle can have, in the language the
// program speaks, or nothing. It looks at what the figures are worked from, as calculated: each
// listed gear's ratio, the primary and secondary ratios, the tyre's outer diameter and the rev
// limit (0 is a rev limit not given), against core/InputRanges. A tyre of 0 mm, a negative
// primary ratio or a rev limit of 1e308 rpm gives speeds that are infinite, negative or 300
// digits long: the analysis switches refuse such a file rather than print them. A record with
// no gear listed gives no figure, so nothing of it is judged.
std::optional<std::string> CheckGearing(const GearAnalysis& analysis);
