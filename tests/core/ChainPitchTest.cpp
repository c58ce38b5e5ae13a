#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "core/ChainPitch.h"

namespace {

TEST(ChainPitch, SizesGiveTheirPitchAndAnythingElseNone) {
    const std::pair<std::string, std::optional<double>> cases[] = {
        {"415", 12.7},      {"420", 12.7},          {"428", 12.7},          {"520", 15.875},
        {"525", 15.875},    {"530", 15.875},        {"630", 19.05},         {"521", std::nullopt},
        {"", std::nullopt}, {"520 ", std::nullopt}, {"5200", std::nullopt},
    };
    for (const auto& [size, pitch] : cases) {
        SCOPED_TRACE(size);
        const auto got = ChainPitchMm(size);
        ASSERT_EQ(got.has_value(), pitch.has_value());
        if (pitch) {
            EXPECT_DOUBLE_EQ(*got, *pitch);
        }
    }
}

TEST(ChainPitch, MessagesNameEveryKnownSize) {
    EXPECT_EQ(KnownChainSizesText(), "415, 420, 428, 520, 525, 530, 630");
}

} // namespace
