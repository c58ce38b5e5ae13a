#include "core/ChainPitch.h"

std::optional<double> ChainPitchMm(std::string_view size) {
    for (const ChainSize& known : kChainSizes) {
        if (known.name == size)
            return known.pitchMm;
    }
    return std::nullopt;
}

std::string KnownChainSizesText() {
    std::string text;
    for (const ChainSize& known : kChainSizes)
        text += (text.empty() ? "" : ", ") + std::string(known.name);
    return text;
}
