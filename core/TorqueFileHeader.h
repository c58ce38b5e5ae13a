#pragma once

#include <string_view>
#include <vector>

#include "core/TorqueFileReader.h"

// The units a header line of a torque file names for its values, each once: N·m ("Nm", "N·m",
// "N.m", "torque", "トルク"), kW, PS ("PS", "CV") or hp ("hp", "bhp", "whp"), as whole words
// in any case. Words that name no unit ("Power", "rpm") name nothing.
std::vector<TorqueColumn> UnitsNamedIn(std::string_view headerLine);
