#pragma once

#include <optional>
#include <string_view>

// The pitch of a roller chain from its size as riders name it: the 4xx sizes are 1/2 inch
// (12.7 mm), the 5xx sizes 5/8 inch (15.875 mm) and 630 is 3/4 inch (19.05 mm). The last
// digits only tell the width, which the geometry does not need.
std::optional<double> ChainPitchMm(std::string_view size);

// The sizes ChainPitchMm knows, for a message: "415, 420, 428, 520, 525, 530, 630".
inline constexpr const char* kKnownChainSizes = "415, 420, 428, 520, 525, 530, 630";
