#include "core/ChainPitch.h"

#include <array>
#include <utility>

namespace {

constexpr double kMmPerInch = 25.4;

constexpr std::array<std::pair<std::string_view, double>, 7> kPitches{{
    {"415", kMmPerInch / 2},
    {"420", kMmPerInch / 2},
    {"428", kMmPerInch / 2},
    {"520", kMmPerInch * 5 / 8},
    {"525", kMmPerInch * 5 / 8},
    {"530", kMmPerInch * 5 / 8},
    {"630", kMmPerInch * 3 / 4},
}};

} // namespace

std::optional<double> ChainPitchMm(std::string_view size) {
    for (const auto& [name, pitch] : kPitches) {
        if (name == size)
            return pitch;
    }
    return std::nullopt;
}
