#include <gtest/gtest.h>

#include "core/ChainFitter.h"

namespace {

using Verdict = ChainFit::Verdict;

// The bike of the worked example: a 520 chain of 112 links on 16/43, so C₀ = 651.271 mm.
// With 112 links, C(15/45) = 646.431, C(16/47) = 634.132 (hand-worked as in
// ChainGeometryTest); the nearby even chains put the axle at the moves listed.
struct FitCase {
    const char* what;
    SprocketPair pair;
    double back;
    double forward;
    double linksExact;
    int linksNeeded;
    double move; // with the current 112 links
    Verdict verdict;
    int otherLinks; // 0: none reported
    double otherMove;
};

const FitCase kCases[] = {
    {"the current pair: no move, fits with no adjuster left",
     {16, 43},
     0,
     0,
     112,
     112,
     0,
     Verdict::FitsCurrentChain,
     0,
     0},
    {"the example: 15/45 moves the axle forward 4.8 mm",
     {15, 45},
     20,
     10,
     112.6056,
     114,
     -4.840,
     Verdict::FitsCurrentChain,
     0,
     0},
    {"forward only 3 mm: a 114-link chain puts it 11.1 mm back",
     {15, 45},
     20,
     3,
     112.6056,
     114,
     -4.840,
     Verdict::NeedsOtherChain,
     114,
     11.142},
    {"neither way: the nearest even chain is reported",
     {15, 45},
     5,
     3,
     112.6056,
     114,
     -4.840,
     Verdict::CannotFit,
     112,
     -4.840},
    {"16/47 wants 114 links, 1.1 mm forward",
     {16, 47},
     20,
     10,
     114.1432,
     116,
     -17.139,
     Verdict::NeedsOtherChain,
     114,
     -1.145},
    {"18/39 with the 112: 9.4 mm back",
     {18, 39},
     10,
     10,
     110.8222,
     112,
     9.380,
     Verdict::FitsCurrentChain,
     0,
     0},
};

TEST(ChainFitter, AxleMoveAdjustersAndTheChainAPairNeeds) {
    for (const FitCase& c : kCases) {
        SCOPED_TRACE(c.what);
        const auto fitter = ChainFitter::For({15.875, 112, c.back, c.forward}, {16, 43});
        ASSERT_TRUE(fitter);
        EXPECT_NEAR(fitter->CentreDistanceMm(), 651.271, 0.001);
        const ChainFit fit = fitter->Fit(c.pair);
        EXPECT_NEAR(fit.linksExact, c.linksExact, 5e-5);
        EXPECT_EQ(fit.linksNeeded, c.linksNeeded);
        ASSERT_TRUE(fit.axleMoveMm);
        EXPECT_NEAR(*fit.axleMoveMm, c.move, 0.001);
        EXPECT_EQ(fit.verdict, c.verdict);
        ASSERT_EQ(fit.otherChain.has_value(), c.otherLinks != 0);
        if (fit.otherChain) {
            EXPECT_EQ(fit.otherChain->links, c.otherLinks);
            EXPECT_NEAR(fit.otherChain->axleMoveMm, c.otherMove, 0.001);
        }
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
    EXPECT_EQ(fit.linksNeeded, 74);
    EXPECT_EQ(fit.verdict, Verdict::NeedsOtherChain);
    ASSERT_TRUE(fit.otherChain);
    EXPECT_EQ(fit.otherChain->links, 72);
    EXPECT_NEAR(fit.otherChain->axleMoveMm, -0.081, 5e-4);
    // The sprockets of 30/90 overlap at 232 mm: no chain at all.
    EXPECT_FALSE(fitter->Fit({30, 90}).otherChain);
    EXPECT_EQ(fitter->Fit({30, 90}).verdict, Verdict::CannotFit);
}

} // namespace
