#include <gtest/gtest.h>

#include "core/ChainGeometry.h"

namespace {

struct CentreCase {
    const char* what;
    double pitch;
    double links;
    SprocketPair pair;
    double centreMm; // worked by hand
};

// C = (p/4)·[A + √(A² − 8·((z₂−z₁)/2π)²)], A = L − (z₁+z₂)/2.
const CentreCase kCentres[] = {
    // A = 82.5; 8·(27/2π)² = 147.731; √(6806.25 − 147.731) = 81.5998; 3.96875 · 164.0998
    {"520, 112 links, 16/43", 15.875, 112, {16, 43}, 651.271},
    // A = 82; 8·(30/2π)² = 182.378; √(6724 − 182.378) = 80.8804; 3.96875 · 162.8804
    {"520, 112 links, 15/45", 15.875, 112, {15, 45}, 646.431},
    // A = 74; 8·(24/2π)² = 116.72; √(5476 − 116.72) = 73.2071; 3.175 · 147.2071
    {"428, 100 links, 14/38", 12.7, 100, {14, 38}, 467.383},
    // equal sprockets: the chain runs straight, C = (p/2)·(L − z) = 6.35 · 83
    {"428, 100 links, 17/17", 12.7, 100, {17, 17}, 527.05},
};

TEST(ChainGeometry, CentreDistanceFromLinksAndBackAgain) {
    for (const CentreCase& c : kCentres) {
        SCOPED_TRACE(c.what);
        const ChainGeometry chain(c.pitch);
        const auto centre = chain.CentreDistanceMm(c.links, c.pair);
        ASSERT_TRUE(centre);
        EXPECT_NEAR(*centre, c.centreMm, 0.001);
        // The relations are inverses: the pair on its own chain needs exactly that chain.
        EXPECT_NEAR(chain.LinksAt(*centre, c.pair), c.links, 1e-9);
        EXPECT_EQ(ChainGeometry::EvenLinksAtLeast(chain.LinksAt(*centre, c.pair)), c.links);
    }
}

TEST(ChainGeometry, LinksAnotherPairNeedsAtTheSameCentreDistance) {
    const ChainGeometry chain(15.875);
    // 2·651.271/15.875 + 30 + 15.875·900/(4π²·651.271) = 82.0497 + 30 + 0.5557
    EXPECT_NEAR(chain.LinksAt(651.270993, {15, 45}), 112.6056, 5e-5);
}

TEST(ChainGeometry, LinksThatCannotWrapThePairGiveNoCentreDistance) {
    const ChainGeometry chain(15.875);
    EXPECT_FALSE(chain.CentreDistanceMm(20, {16, 43})); // A = −9.5
    EXPECT_FALSE(chain.CentreDistanceMm(34, {16, 43})); // A = 4.5: no real root
    EXPECT_FALSE(chain.CentreDistanceMm(42, {16, 43})); // C 61 mm: pitch circles overlap (149 mm)
    EXPECT_TRUE(chain.CentreDistanceMm(60, {16, 43}));  // C 232 mm
}

TEST(ChainGeometry, EvenLinksRoundUpPastBinaryNoiseOnly) {
    const std::pair<double, int> cases[] = {
        {112.0, 112}, {112.0000000001, 112}, {111.9999999999, 112}, {112.01, 114}, {112.6056, 114},
        {113.0, 114}, {111.5, 112},          {110.8222, 112},       {-3.0, 0},     {1e300, 0},
    };
    for (const auto& [exact, even] : cases)
        EXPECT_EQ(ChainGeometry::EvenLinksAtLeast(exact), even) << exact;
}

} // namespace
