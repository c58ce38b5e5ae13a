#include <gtest/gtest.h>

#include "core/PerformanceFigures.h"

namespace {

PerformanceResult SampleRun() {
    PerformanceResult result;
    result.topSpeed = {241.4, 6, TopSpeedLimit::Drag};
    result.run.t60mphS = 3.1;
    result.run.t100S = 3.26;
    result.run.t400mS = 11.7;
    result.run.v400mKmh = 193.12;
    result.launchRpm = 6500;
    return result; // never reaches 200 km/h
}

// One wording for every place the run's figures are shown: km/h and mph alike, a figure
// never reached, and the change with its sign always written.
TEST(PerformanceFigures, ReadTheSameOnTheTabTheSheetAndTheCommandLine) {
    const std::vector<PerformanceFigure> kmh = PerformanceFigures(SampleRun(), SpeedUnit::Kmh);
    ASSERT_EQ(kmh.size(), 6u);
    EXPECT_EQ(PerformanceFigureText(kmh[0]), "241.4 km/h");
    EXPECT_EQ(kmh[1].name, "0–100 km/h");
    EXPECT_EQ(PerformanceFigureText(kmh[1]), "3.26 s");
    EXPECT_EQ(PerformanceFigureText(kmh[2]), NotReachedText());
    EXPECT_EQ(PerformanceFigureText(kmh[5]), "6500 rpm");
    // 193.12 km/h is 120.00 mph; a rider who reads mph knows the launch as 0–60 mph.
    const std::vector<PerformanceFigure> mph = PerformanceFigures(SampleRun(), SpeedUnit::Mph);
    EXPECT_EQ(PerformanceFigureText(mph[4]), "120.0 mph");
    EXPECT_EQ(mph[1].name, "0–60 mph");
    EXPECT_EQ(PerformanceFigureText(mph[1]), "3.10 s");

    PerformanceResult quicker = SampleRun();
    quicker.run.t100S = 3.04;
    quicker.topSpeed.kmh = 241.43;
    const std::vector<PerformanceFigure> other = PerformanceFigures(quicker, SpeedUnit::Kmh);
    EXPECT_EQ(PerformanceDifferenceText(other[1], kmh[1]), "−0.22 s");
    EXPECT_EQ(PerformanceDifferenceText(kmh[1], other[1]), "+0.22 s");
    EXPECT_EQ(PerformanceDifferenceText(other[0], kmh[0]), "±0.0 km/h");
    EXPECT_EQ(PerformanceDifferenceText(other[2], kmh[2]), "—");
}

TEST(PerformanceFigures, TheTopSpeedSaysWhatHoldsItBack) {
    EXPECT_EQ(TopSpeedNoteText({241.4, 6, TopSpeedLimit::Drag}), "6速、空気抵抗で頭打ち");
    EXPECT_EQ(TopSpeedNoteText({299, 5, TopSpeedLimit::Limiter}),
              "5速、スピードリミッターで頭打ち");
    EXPECT_EQ(TopSpeedNoteText({0, 0, TopSpeedLimit::Drag}), "どのギアでも走り出せません");
}

} // namespace
