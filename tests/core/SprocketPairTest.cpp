#include <gtest/gtest.h>

#include "core/SprocketPair.h"

namespace {

struct PairCase {
    SprocketPair pair;
    bool hunting;
    double changeAgainst16x43; // percent, worked by hand
};

// 16/43 is 2.6875; 15/45 is 3.0, 3.0 / 2.6875 = 1.116279…
const PairCase kCases[] = {
    {{16, 43}, true, 0.0},        {{15, 45}, false, 11.627907}, // gcd 15
    {{17, 43}, true, -5.882353},                                // 2.529412 / 2.6875
    {{16, 44}, false, 2.325581},                                // gcd 4
    {{14, 42}, false, 11.627907},                               // same ratio as 15/45, gcd 14
    {{13, 41}, true, 17.352415},                                // both prime
};

TEST(SprocketPair, HuntingToothAndRatioChangeAgainstTheCurrentPair) {
    const SprocketPair current{16, 43};
    for (const PairCase& c : kCases) {
        SCOPED_TRACE(std::to_string(c.pair.front) + "/" + std::to_string(c.pair.rear));
        EXPECT_EQ(c.pair.IsHuntingTooth(), c.hunting);
        EXPECT_NEAR(c.pair.RatioChangePercent(current), c.changeAgainst16x43, 5e-7);
    }
}

} // namespace
