#include <gtest/gtest.h>

#include <vector>

#include "core/SprocketSearch.h"

namespace {

using Kind = SprocketTarget::Kind;
using Verdict = ChainFit::Verdict;

PairFigures Pair(int front, int rear, double change, std::optional<double> kmh,
                 std::optional<Verdict> verdict) {
    PairFigures f;
    f.pair = {front, rear};
    f.ratioChangePercent = change;
    f.topSpeedKmh = kmh;
    f.cruiseRpm = kmh ? std::optional<double>(*kmh * 20) : std::nullopt;
    if (verdict) {
        f.chain = ChainFit{};
        f.chain->verdict = *verdict;
    }
    return f;
}

std::vector<SprocketPair> Found(const std::vector<PairFigures>& pairs, SprocketTarget target) {
    std::vector<SprocketPair> found;
    for (const PairFigures& f : SprocketSearch::Find(pairs, target))
        found.push_back(f.pair);
    return found;
}

TEST(SprocketSearch, MeetsTheTargetCurrentChainFirstThenClosest) {
    const std::vector<PairFigures> pairs = {
        Pair(14, 40, 12.0, 180, Verdict::NeedsOtherChain),
        Pair(15, 44, 9.0, 190, Verdict::FitsCurrentChain),
        Pair(15, 45, 11.5, 185, Verdict::FitsCurrentChain),
        Pair(16, 47, 10.0, 200, Verdict::CannotFit),
        Pair(17, 47, 11.0, 195, Verdict::NeedsOtherChain),
        Pair(17, 48, 14.0, 170, Verdict::FitsCurrentChain),
    };
    // 11.6 ± 2: 9.0 and 14.0 are out of reach.
    const std::vector<SprocketPair> byChange = {{15, 45}, {14, 40}, {17, 47}, {16, 47}};
    EXPECT_EQ(Found(pairs, {Kind::RatioChangePercent, 11.6, 2}), byChange);
    // 185 ± 10: 190 and 185 fit the chain, 180 and 195 need another, 200 is out of reach.
    const std::vector<SprocketPair> bySpeed = {{15, 45}, {15, 44}, {14, 40}, {17, 47}};
    EXPECT_EQ(Found(pairs, {Kind::TopSpeedKmh, 186, 10}), bySpeed);
    const std::vector<SprocketPair> byRpm = {{17, 48}};
    EXPECT_EQ(Found(pairs, {Kind::CruiseRpm, 3400, 0}), byRpm);
}

// Here the closest pairs fit worst, so closeness alone, or the groups in another order, would
// list them differently.
TEST(SprocketSearch, ChainFitRanksBeforeClosenessWhenTheyDisagree) {
    const std::vector<PairFigures> pairs = {
        Pair(14, 40, 10.0, 190, Verdict::CannotFit),
        Pair(14, 41, 11.0, 190, Verdict::NeedsOtherChain),
        Pair(15, 44, 13.0, 190, Verdict::FitsCurrentChain),
        Pair(15, 45, 9.5, 190, Verdict::NeedsOtherChain),
        Pair(16, 47, 12.0, 190, Verdict::FitsCurrentChain),
        Pair(16, 48, 14.0, 190, Verdict::CannotFit),
        Pair(17, 48, 8.0, 190, Verdict::FitsCurrentChain),
    };
    // 10 ± 4: first the current chain's 16/47 and 17/48 (both 2 away, so in the grid's order)
    // and 15/44 (3 away), then 15/45 and 14/41, which need another chain, then 14/40 and
    // 16/48, which no chain fits, though 14/40 hits the target exactly.
    const std::vector<SprocketPair> expected = {{16, 47}, {17, 48}, {15, 44}, {15, 45},
                                                {14, 41}, {14, 40}, {16, 48}};
    EXPECT_EQ(Found(pairs, {Kind::RatioChangePercent, 10, 4}), expected);
}

TEST(SprocketSearch, WithoutChainDataOnlyClosenessAndPairsWithoutTheFigureNever) {
    const std::vector<PairFigures> pairs = {
        Pair(14, 40, 3.0, std::nullopt, std::nullopt),
        Pair(15, 44, -1.0, 190, std::nullopt),
        Pair(15, 45, 1.0, 185, std::nullopt),
        Pair(16, 47, 0.5, 200, std::nullopt),
    };
    // −1 and +1 are as close as each other: they keep the grid's order.
    const std::vector<SprocketPair> byChange = {{16, 47}, {15, 44}, {15, 45}};
    EXPECT_EQ(Found(pairs, {Kind::RatioChangePercent, 0, 1}), byChange);
    EXPECT_TRUE(Found(pairs, {Kind::TopSpeedKmh, 0, 1000}).size() == 3);
}

TEST(SprocketSearch, SearchesEverySoldPairAndTheBikesOwnHoweverOdd) {
    struct Case {
        SprocketPair current;
        int frontFrom, frontTo, rearFrom, rearTo;
    };
    const Case cases[] = {
        {{16, 43}, 10, 25, 10, 60}, // a usual pair lies within
        {{9, 70}, 9, 25, 10, 70},   // a pit bike's 9/70 stretches both
        {{30, 8}, 10, 30, 8, 60},
    };
    for (const Case& c : cases) {
        const TeethRange fronts = SearchedFronts(c.current);
        const TeethRange rears = SearchedRears(c.current);
        EXPECT_EQ(fronts.from, c.frontFrom) << c.current.front;
        EXPECT_EQ(fronts.to, c.frontTo) << c.current.front;
        EXPECT_EQ(rears.from, c.rearFrom) << c.current.rear;
        EXPECT_EQ(rears.to, c.rearTo) << c.current.rear;
    }
}

} // namespace
