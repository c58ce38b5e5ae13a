#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>

#include "core/SprocketGrid.h"
#include "support/ExampleVehicles.h"

namespace {

// The example bike on 16/43 with the worked example's 520 chain of 112 links.
SprocketGrid::Inputs ChainedExample() {
    VehicleSpec record = ExampleBike();
    record.m_driveTeeth = 16, record.m_drivenTeeth = 43;
    SprocketGrid::Inputs inputs = SprocketGrid::DefaultInputs(record, {16, 43});
    inputs.chain = ChainSetup{15.875, 112, 20, 10};
    inputs.sensor = SpeedSensor::Gearbox;
    return inputs;
}

const PairFigures& At(const SprocketGrid& grid, SprocketPair pair) {
    for (const PairFigures& f : grid.Pairs()) {
        if (f.pair == pair)
            return f;
    }
    throw std::logic_error("no such pair");
}

TEST(SprocketGrid, DefaultRangesFrontsAsRowsInAscendingOrder) {
    const SprocketGrid grid(ChainedExample());
    ASSERT_EQ(grid.Pairs().size(), 5u * 9u); // fronts 14–18, rears 39–47
    EXPECT_EQ(grid.Pairs().front().pair, (SprocketPair{14, 39}));
    EXPECT_EQ(grid.Pairs()[1].pair, (SprocketPair{14, 40}));
    EXPECT_EQ(grid.Pairs()[9].pair, (SprocketPair{15, 39}));
    EXPECT_EQ(grid.Pairs().back().pair, (SprocketPair{18, 47}));
    EXPECT_TRUE(grid.ChainWrapsCurrentPair());
}

TEST(SprocketGrid, TheCurrentPairAndTheWorkedExample) {
    const SprocketGrid grid(ChainedExample());
    const PairFigures& current = At(grid, {16, 43});
    EXPECT_EQ(current.ratioChangePercent, 0.0);
    ASSERT_TRUE(current.chain);
    EXPECT_EQ(current.chain->advised->links, 112);
    EXPECT_EQ(current.chain->axleMoveMm, 0.0);
    EXPECT_EQ(current.speedoIndicatedOverTrue, 1.0);

    const PairFigures& example = At(grid, {15, 45});
    EXPECT_DOUBLE_EQ(example.ratio, 3.0);
    EXPECT_NEAR(example.ratioChangePercent, 11.628, 5e-4);
    EXPECT_FALSE(example.huntingTooth);
    EXPECT_NEAR(*example.topSpeedKmh, 197.8, 0.05);
    EXPECT_NEAR(*example.chain->axleMoveMm, -4.840, 5e-4);
    EXPECT_EQ(example.chain->verdict, ChainFit::Verdict::FitsCurrentChain);
    EXPECT_NEAR(*example.speedoIndicatedOverTrue, 1.116279, 5e-7);
}

TEST(SprocketGrid, LeavesOutWhatItWasNotGiven) {
    SprocketGrid::Inputs inputs = ChainedExample();
    inputs.chain.reset();
    inputs.sensor.reset();
    inputs.record.m_gear6 = 0;
    const SprocketGrid bare(inputs);
    const PairFigures& f = At(bare, {15, 45});
    EXPECT_FALSE(f.chain);
    EXPECT_FALSE(f.speedoIndicatedOverTrue);
    EXPECT_FALSE(f.topSpeedKmh);
    EXPECT_FALSE(f.cruiseRpm);

    inputs = ChainedExample();
    inputs.chain->links = 30; // cannot wrap 16/43
    const SprocketGrid refused(inputs);
    EXPECT_FALSE(refused.ChainWrapsCurrentPair());
    EXPECT_FALSE(At(refused, {15, 45}).chain);
}

TEST(SprocketGrid, CurrentPairAndRangesStayWithinPossibleTeeth) {
    VehicleSpec record;
    const std::pair<std::pair<double, double>, bool> pairs[] = {
        {{16, 43}, true},   {{8, 100}, true}, {{15.5, 43}, false}, {{7, 43}, false},
        {{16, 101}, false}, {{0, 43}, false}, {{16, NAN}, false}};
    for (const auto& [teeth, taken] : pairs) {
        record.m_driveTeeth = teeth.first, record.m_drivenTeeth = teeth.second;
        EXPECT_EQ(SprocketGrid::CurrentPair(record).has_value(), taken)
            << teeth.first << "/" << teeth.second;
    }
    const SprocketGrid::Inputs low = SprocketGrid::DefaultInputs(record, {9, 98});
    EXPECT_EQ(low.fronts.from, 8);
    EXPECT_EQ(low.fronts.to, 11);
    EXPECT_EQ(low.rears.from, 94);
    EXPECT_EQ(low.rears.to, 100);
}

} // namespace
