#include <gtest/gtest.h>

#include <optional>

#include "core/ChainFitter.h"

namespace {

using Verdict = ChainFit::Verdict;

// Two bikes, both on 16/43 with a 5xx chain (p = 15.875 mm), worked by hand with
// C = p/4·(a + √(a² − 8d²)), a = L − (z₁+z₂)/2, d = (z₂−z₁)/2π, and its inverse
// L = 2C/p + (z₁+z₂)/2 + p·(z₂−z₁)²/(4π²·C).
//
// The worked example: 112 links, so C₀ = 651.271 mm. With 112 links, C(15/45) = 646.431,
// C(16/47) = 634.132 (as in ChainGeometryTest); the nearby even chains put the axle at the
// moves listed.
//
// The MT-07: 108 links, adjusters 15 mm back and 10 mm forward. a = 108 − 29.5 = 78.5,
// d = 27/2π = 4.29718, 8d² = 147.726, √(6162.25 − 147.726) = 77.5534, so
// C₀ = 3.96875 · 156.0534 = 619.337 mm.
// 17/46 at C₀: 2·619.337/15.875 = 78.0267, + 63/2 = 31.5, + 15.875·29²/(4π²·619.337) = 0.5460:
// 110.0727 links. With d = 29/2π (8d² = 170.422):
//   108 links: a = 76.5, √(5852.25 − 170.422) = 75.3779, C = 602.765: 16.57 mm forward, past
//              the 10 mm the adjusters have;
//   110 links: a = 78.5, √(6162.25 − 170.422) = 77.4069, C = 618.755: 0.58 mm forward, fits;
//   112 links: a = 80.5, √(6480.25 − 170.422) = 79.4344, C = 634.740: 15.40 mm back, past the
//              15 mm (rounding 110.07 up to the next even count would advise this one).
// 16/45 at C₀: 78.0267 + 30.5 + 0.5460 = 109.0727 links; the 108 on the bike: a = 77.5,
//   √(6006.25 − 170.422) = 76.3926, C = 610.761: 8.58 mm forward, within the adjusters, so
//   the bike keeps its chain (not 110 links).
struct FitCase {
    const char* what;
    int links; // on the bike, on 16/43
    SprocketPair pair;
    double back;
    double forward;
    double linksExact;
    std::optional<double> move; // with the chain on the bike
    Verdict verdict;
    int advisedLinks;
    double advisedMove;
};

const FitCase kCases[] = {
    {"the current pair: no move, fits with no adjuster left",
     112,
     {16, 43},
     0,
     0,
     112,
     0,
     Verdict::FitsCurrentChain,
     112,
     0},
    {"the example: 15/45 moves the axle forward 4.8 mm on the same chain",
     112,
     {15, 45},
     20,
     10,
     112.6056,
     -4.840,
     Verdict::FitsCurrentChain,
     112,
     -4.840},
    {"forward only 3 mm: a 114-link chain puts it 11.1 mm back",
     112,
     {15, 45},
     20,
     3,
     112.6056,
     -4.840,
     Verdict::NeedsOtherChain,
     114,
     11.142},
    {"neither way: 112 is 1.8 mm past the adjusters, 114 is 6.1 mm past",
     112,
     {15, 45},
     5,
     3,
     112.6056,
     -4.840,
     Verdict::CannotFit,
     112,
     -4.840},
    {"neither way: 114 is 1.1 mm past, 112 is 4.8 mm past though it moves the axle less",
     112,
     {15, 45},
     10,
     0,
     112.6056,
     -4.840,
     Verdict::CannotFit,
     114,
     11.142},
    {"16/47 wants 114 links, 1.1 mm forward",
     112,
     {16, 47},
     20,
     10,
     114.1432,
     -17.139,
     Verdict::NeedsOtherChain,
     114,
     -1.145},
    {"18/39 with the 112: 9.4 mm back",
     112,
     {18, 39},
     10,
     10,
     110.8222,
     9.380,
     Verdict::FitsCurrentChain,
     112,
     9.380},
    {"MT-07 on 17/46: 110 links, 0.6 mm forward, not 112 past the adjusters",
     108,
     {17, 46},
     15,
     10,
     110.0727,
     -16.571,
     Verdict::NeedsOtherChain,
     110,
     -0.581},
    {"MT-07 on 16/45: the 108 links fit, 8.6 mm forward",
     108,
     {16, 45},
     15,
     10,
     109.0727,
     -8.576,
     Verdict::FitsCurrentChain,
     108,
     -8.576},
};

TEST(ChainFitter, AxleMoveAdjustersAndTheChainToFit) {
    for (const FitCase& c : kCases) {
        SCOPED_TRACE(c.what);
        const auto fitter = ChainFitter::For({15.875, c.links, c.back, c.forward}, {16, 43});
        ASSERT_TRUE(fitter);
        EXPECT_NEAR(fitter->CentreDistanceMm(), c.links == 112 ? 651.271 : 619.337, 0.001);
        const ChainFit fit = fitter->Fit(c.pair);
        EXPECT_NEAR(fit.linksExact, c.linksExact, 5e-5);
        ASSERT_TRUE(fit.axleMoveMm);
        EXPECT_NEAR(*fit.axleMoveMm, *c.move, 0.001);
        EXPECT_EQ(fit.verdict, c.verdict);
        ASSERT_TRUE(fit.advised);
        EXPECT_EQ(fit.advised->links, c.advisedLinks);
        EXPECT_NEAR(fit.advised->axleMoveMm, c.advisedMove, 0.001);
        EXPECT_EQ(fit.AdvisedChainFits(), c.verdict != Verdict::CannotFit);
    }
}

TEST(ChainFitter, ExactlyZeroMoveForTheCurrentPair) {
    const auto fitter = ChainFitter::For({15.875, 112, 0, 0}, {16, 43});
    ASSERT_TRUE(fitter);
    EXPECT_EQ(fitter->Fit({16, 43}).axleMoveMm, 0.0);
}

TEST(ChainFitter, NoFitterWhenTheChainCannotWrapTheCurrentPair) {
    EXPECT_FALSE(ChainFitter::For({15.875, 30, 10, 10}, {16, 43}));
    EXPECT_FALSE(ChainFitter::For({0, 112, 10, 10}, {16, 43}));
}

TEST(ChainFitter, APairTheCurrentChainCannotWrapGetsNoMoveButAChain) {
    // 60 links wrap 16/43 at 232.07 mm but put 20/60 at 113.9 mm, inside the sprockets' 202.4;
    // at 232.07 mm 20/60 needs 72.009 links, and 72 put the axle 0.08 mm forward.
    const auto fitter = ChainFitter::For({15.875, 60, 20, 10}, {16, 43});
    ASSERT_TRUE(fitter);
    const ChainFit fit = fitter->Fit({20, 60});
    EXPECT_FALSE(fit.axleMoveMm);
    EXPECT_EQ(fit.verdict, Verdict::NeedsOtherChain);
    ASSERT_TRUE(fit.advised);
    EXPECT_EQ(fit.advised->links, 72);
    EXPECT_NEAR(fit.advised->axleMoveMm, -0.081, 5e-4);
    // The sprockets of 30/90 overlap at 232 mm: no chain at all.
    EXPECT_FALSE(fitter->Fit({30, 90}).advised);
    EXPECT_FALSE(fitter->Fit({30, 90}).AdvisedChainFits());
    EXPECT_EQ(fitter->Fit({30, 90}).verdict, Verdict::CannotFit);
}

} // namespace
