/*
 * Tests the pure geometry behind the gearing chart: how ToPixel turns doubles into pixel
 * coordinates, the grid and gear lines BuildChartLines makes, and the axis labels from
 * BuildChartLabels. Lines come back grid first, then one data line per drawn gear. DataLines keeps
 * only the data lines, so the parameterised cases compare gear lines alone. Each case starts from
 * the six-gear example inputs and changes one or two fields through a function pointer.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "chart/ChartGeometry.h"
#include "support/CaseName.h"
#include "support/ExampleVehicles.h"
#include "support/SixGearChartInputs.h"

namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

struct PixelCase {
    double value;
    int32_t expected;
};

class ToPixelCase : public testing::TestWithParam<PixelCase> {};

// Expects truncation toward zero, 0 for NaN and both infinities, and, for finite values beyond 32
// bits, the low 32 bits of the integer read as two's complement.
TEST_P(ToPixelCase, TruncatesTowardZeroAndKeepsTheLow32Bits) {
    EXPECT_EQ(ToPixel(GetParam().value), GetParam().expected) << GetParam().value;
}

// Worked wraps: 4294967301 keeps 5; 2147483648 is 0x80000000, INT32_MIN; -2147483649 has low half
// 0x7FFFFFFF, INT32_MAX; 4294967295.9 truncates to 0xFFFFFFFF, -1. The last value is 2^63 - 1024,
// the largest double below 2^63, whose low half is 0xFFFFFC00.
INSTANTIATE_TEST_SUITE_P(
    Cases, ToPixelCase,
    testing::Values(PixelCase{12.9, 12}, PixelCase{-0.7, 0}, PixelCase{-3.2, -3},
                    PixelCase{423.9, 423}, PixelCase{-0.2, 0}, PixelCase{0.0, 0},
                    PixelCase{kNaN, 0}, PixelCase{kInf, 0}, PixelCase{-kInf, 0},
                    // Finite values beyond 32 bits wrap.
                    PixelCase{4294967296.0 + 5.0, 5}, PixelCase{2147483648.0, INT32_MIN},
                    PixelCase{-2147483649.0, INT32_MAX}, PixelCase{4294967295.9, -1},
                    // Beyond 64 bits the conversion gives INT64_MIN, whose low half is 0.
                    PixelCase{1e19, 0}, PixelCase{-1e19, 0},
                    PixelCase{9223372036854774784.0, static_cast<int32_t>(0xFFFFFC00u)}));

ChartInputs SixGears() {
    return SixGearChartInputs();
}

// Keeps the data lines in their original order, one per drawn gear.
std::vector<ChartLine> DataLines(const std::vector<ChartLine>& lines) {
    std::vector<ChartLine> data;
    for (const ChartLine& line : lines) {
        if (line.role == ChartLineRole::Data) {
            data.push_back(line);
        }
    }
    return data;
}

ChartLine Data(int x0, int y0, int x1, int y1) {
    return {{x0, y0}, {x1, y1}, ChartLineRole::Data};
}

// 16 grid rows plus 6 gear lines; row i sits at y = 320 - 20i, so the rows run from 320 up to 20,
// each spanning x 0 to 480.
TEST(ChartLines, GridComesFirstFromTheBottomUp) {
    const auto lines = BuildChartLines(SixGears());
    ASSERT_EQ(lines.size(), 16u + 6u);
    for (int i = 0; i < 16; ++i) {
        const int y = 320 - 20 * i;
        EXPECT_EQ(lines[i], (ChartLine{{0, y}, {480, y}, ChartLineRole::Grid})) << i;
    }
}

// Start rows fall with each higher gear: 340, 320, 310, 300, 290, 280. Every gear ends on row 140,
// the rev limit's row.
TEST(ChartLines, SixGearExample) {
    const std::vector<ChartLine> expected = {Data(0, 340, 135, 140),  Data(16, 320, 169, 140),
                                             Data(31, 310, 211, 140), Data(54, 300, 271, 140),
                                             Data(84, 290, 339, 140), Data(127, 280, 423, 140)};
    EXPECT_EQ(DataLines(BuildChartLines(SixGears())), expected);
}

struct LinesCase {
    const char* what;
    void (*change)(ChartInputs&);
    std::vector<ChartLine> expected;
};

class ChartLinesCase : public testing::TestWithParam<LinesCase> {};

TEST_P(ChartLinesCase, GivesTheGearLines) {
    SCOPED_TRACE(GetParam().what);
    ChartInputs in = SixGears();
    GetParam().change(in);
    EXPECT_EQ(DataLines(BuildChartLines(in)), GetParam().expected);
}

// Gears are numbered from 1. The others are zeroed because a zero ratio draws no line, which
// leaves only gear n.
void OnlyGear(ChartInputs& in, int n, double ratio) {
    std::fill(std::begin(in.gears), std::end(in.gears), 0.0);
    in.gears[n - 1] = ratio;
}

// These cases follow the row rule y = 340 - rpm / 50 truncated toward zero: 12345 rpm gives 93.1,
// row 93; 17010 gives -0.2, row 0; 18000 gives -20; 800 gives 324. Start rows depend only on the
// gear's position. A zero or NaN ratio leaves the gear out, while a zero primary ratio, secondary
// ratio or circumference keeps the line but pins its x to 0.
INSTANTIATE_TEST_SUITE_P(
    Cases, ChartLinesCase,
    testing::Values(
        LinesCase{"no gears, grid only", [](ChartInputs& in) { OnlyGear(in, 1, 0.0); }, {}},
        LinesCase{"a NaN gear is left out, the others stay",
                  [](ChartInputs& in) {
                      // Gears 3 to 6 are zeroed so only 1st gear is left, which shows that the NaN
                      // 2nd gear draws nothing.
                      in.gears[1] = kNaN;
                      for (int i = 2; i < 6; ++i)
                          in.gears[i] = 0;
                  },
                  {Data(0, 340, 135, 140)}},
        LinesCase{"a negative gear runs off the left",
                  [](ChartInputs& in) { OnlyGear(in, 2, -2.0); },
                  {Data(-16, 320, -169, 140)}},
        LinesCase{"a zero primary ratio puts every x at 0",
                  [](ChartInputs& in) {
                      in.primaryRatio = 0;
                      for (int i = 2; i < 6; ++i)
                          in.gears[i] = 0;
                  },
                  {Data(0, 340, 0, 140), Data(0, 320, 0, 140)}},
        LinesCase{"a zero secondary ratio puts every x at 0",
                  [](ChartInputs& in) {
                      in.secondaryRatio = 0;
                      OnlyGear(in, 6, 0.8);
                  },
                  {Data(0, 280, 0, 140)}},
        LinesCase{"a zero circumference puts every x at 0",
                  [](ChartInputs& in) {
                      in.circumferenceKm = 0;
                      OnlyGear(in, 3, 1.6);
                  },
                  {Data(0, 310, 0, 140)}},
        LinesCase{"rev limit 0 ends every gear at the origin",
                  [](ChartInputs& in) {
                      in.revLimit = 0;
                      // With rev limit 0 each line ends at 0 rpm on row 340, so 2nd gear runs from
                      // its start (16, 320) back to the origin.
                      for (int i = 2; i < 6; ++i)
                          in.gears[i] = 0;
                  },
                  {Data(0, 340, 0, 340), Data(16, 320, 0, 340)}},
        LinesCase{"a rev limit below the start speed runs back down",
                  [](ChartInputs& in) {
                      // 800 rpm lies below 2nd gear's 1000 rpm start row, so the line ends below
                      // and left of where it starts.
                      in.revLimit = 800;
                      OnlyGear(in, 2, 2.0);
                  },
                  {Data(16, 320, 13, 324)}},
        LinesCase{"above 17000 rpm the line leaves through the top",
                  [](ChartInputs& in) {
                      in.revLimit = 18000;
                      OnlyGear(in, 1, 2.5);
                  },
                  {Data(0, 340, 244, -20)}},
        LinesCase{"17010 rpm truncates to row 0, not -1",
                  [](ChartInputs& in) {
                      in.revLimit = 17010;
                      OnlyGear(in, 1, 2.5);
                  },
                  {Data(0, 340, 230, 0)}},
        LinesCase{"12345 rpm ends on row 93",
                  [](ChartInputs& in) {
                      in.revLimit = 12345;
                      OnlyGear(in, 1, 2.5);
                  },
                  {Data(0, 340, 167, 93)}},
        LinesCase{"above 320 km/h the line leaves on the right",
                  [](ChartInputs& in) {
                      in.revLimit = 16000;
                      OnlyGear(in, 6, 0.8);
                  },
                  {Data(127, 280, 678, 20)}}),
    [](const auto& info) { return CaseName(info.param.what); });

// 1 origin label, 17 rpm labels from 1000 to 17000 and 16 km/h labels from 20 to 320, in that
// order, make 34.
TEST(ChartLabels, ThirtyFourLabelsInOrder) {
    const auto labels = BuildChartLabels();
    ASSERT_EQ(labels.size(), 34u);
    EXPECT_EQ(labels[0], (ChartLabel{"0", {372, 355}}));

    // The rpm labels climb 20 px per 1000 rpm; the five-digit labels from 10000 up start 8 px
    // further left.
    const int rpmY[17] = {325, 305, 285, 265, 245, 225, 205, 185, 165,
                          145, 125, 105, 85,  65,  45,  25,  5};
    for (int i = 0; i < 17; ++i) {
        const int rpm = 1000 * (i + 1);
        EXPECT_EQ(labels[1 + i],
                  (ChartLabel{std::to_string(rpm), {rpm <= 9000 ? 348 : 340, rpmY[i]}}));
    }
    // The km/h labels step 30 px, except for a step of 26 from 80 to 100, where the text gains a
    // digit.
    const int kmhX[16] = {407, 437, 467, 497, 523, 553, 583, 613,
                          643, 673, 703, 733, 763, 793, 823, 853};
    for (int i = 0; i < 16; ++i) {
        EXPECT_EQ(labels[18 + i], (ChartLabel{std::to_string(20 * (i + 1)), {kmhX[i], 355}}));
    }
}

} // namespace
