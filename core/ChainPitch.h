#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "core/Units.h"

// A roller chain's size as riders name it and its pitch: the 4xx sizes are 1/2 inch
// (12.7 mm), the 5xx sizes 5/8 inch (15.875 mm) and 630 is 3/4 inch (19.05 mm). The last
// digits only tell the width, which the geometry does not need.
struct ChainSize {
    std::string_view name;
    double pitchMm;
};

// The sizes the program knows, in the order a rider picks them from.
inline constexpr std::array<ChainSize, 7> kChainSizes{{
    {"415", kMmPerInch / 2},
    {"420", kMmPerInch / 2},
    {"428", kMmPerInch / 2},
    {"520", kMmPerInch * 5 / 8},
    {"525", kMmPerInch * 5 / 8},
    {"530", kMmPerInch * 5 / 8},
    {"630", kMmPerInch * 3 / 4},
}};

// The pitch of a chain of size `size`; nothing for a size not in kChainSizes.
std::optional<double> ChainPitchMm(std::string_view size);

// The sizes of kChainSizes for a message: "415, 420, 428, 520, 525, 530, 630".
std::string KnownChainSizesText();
