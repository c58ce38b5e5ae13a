/*
 * Paints chart lines into an image with ComposeChart and checks single pixels. The checks cover a
 * 480 by 340 image with a black background and a blue grid, yellow gear lines drawn over the grid
 * and clipped at the edges, and chosen colours. The file then checks CrosshairColor, the
 * IsOverChart hit test over the client rectangle 385..864 by 15..354, and DrawCrosshair on a gray
 * client image.
 */
#include <gtest/gtest.h>

#include <QImage>

#include "chart/ChartPainter.h"
#include "support/ExampleVehicles.h"
#include "support/SixGearChartInputs.h"

namespace {

// Opaque ARGB values, the form QImage::pixel returns.
constexpr QRgb kBlack = 0xFF000000;
constexpr QRgb kBlue = 0xFF0000FF;
constexpr QRgb kYellow = 0xFFFFFF00;
constexpr QRgb kWhite = 0xFFFFFFFF;

ChartInputs SixGears() {
    return SixGearChartInputs();
}

TEST(ComposeChart, DefaultColoursFillGridAndGearLines) {
    const QImage chart = ComposeChart(BuildChartLines(SixGears()), ChartColors{});
    ASSERT_EQ(chart.size(), QSize(480, 340));
    EXPECT_EQ(chart.pixel(0, 0), kBlack);
    EXPECT_EQ(chart.pixel(479, 339), kBlack);
    // Grid rows 20..320 run the full width: the end point (480, y) lies outside anyway.
    for (int y = 20; y <= 320; y += 20) {
        EXPECT_EQ(chart.pixel(0, y), kBlue) << y;
        EXPECT_EQ(chart.pixel(479, y), kBlue) << y;
        EXPECT_EQ(chart.pixel(240, y + 1), kBlack) << y;
    }
    // 1st gear starts at the origin (0, 340), below the image: its first visible pixel is
    // the next step up. 6th gear paints its start and stops short of its end, which lies on
    // the 10000 rpm grid row, so the grid shows there.
    EXPECT_EQ(chart.pixel(127, 280), kYellow);
    EXPECT_EQ(chart.pixel(423, 140), kBlue);
    EXPECT_EQ(chart.pixel(422, 140), kYellow);
    EXPECT_EQ(chart.pixel(134, 141), kYellow); // 1st gear just before its end (135, 140)
    EXPECT_EQ(chart.pixel(135, 140), kBlue);
}

TEST(ComposeChart, GearLinesArePaintedOverTheGrid) {
    // 2nd gear starts on the 1000 rpm grid row at (16, 320).
    const QImage chart = ComposeChart(BuildChartLines(SixGears()), ChartColors{});
    // Gear lines are painted after the grid, so the pixel they share shows the gear's colour.
    EXPECT_EQ(chart.pixel(16, 320), kYellow);
}

TEST(ComposeChart, LineLeavingThePlotIsClipped) {
    ChartInputs in = SixGears();
    // The line leaves the image, and clipping still paints the part inside, so some top-row pixels
    // turn yellow.
    in.revLimit = 18000; // ends at y = -20, through the top
    const QImage chart = ComposeChart(BuildChartLines(in), ChartColors{});
    int topRowYellow = 0;
    for (int x = 0; x < 480; ++x) {
        topRowYellow += chart.pixel(x, 0) == kYellow;
    }
    EXPECT_GT(topRowYellow, 0);
}

TEST(ComposeChart, UsesTheChosenColours) {
    // COLORREF keeps red in the low byte, so 0x0000FF is red, which QImage reports as 0xFFFF0000.
    const ChartColors colors{0xFFFFFF, 0x000000, 0x0000FF}; // white, black grid, red data
    const QImage chart = ComposeChart(BuildChartLines(SixGears()), colors);
    EXPECT_EQ(chart.pixel(300, 339), kWhite);
    EXPECT_EQ(chart.pixel(300, 20), kBlack);
    EXPECT_EQ(chart.pixel(127, 280), 0xFFFF0000);
}

struct CrosshairCase {
    COLORREF back;
    COLORREF expected;
};

class CrosshairColour : public testing::TestWithParam<CrosshairCase> {};

// Each channel becomes 255 minus itself, so 0x80 gives 0x7F.
TEST_P(CrosshairColour, IsTheBackgroundsInverse) {
    EXPECT_EQ(CrosshairColor(GetParam().back), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, CrosshairColour,
                         testing::Values(CrosshairCase{0x000000, 0xFFFFFF},
                                         CrosshairCase{0xFFFFFF, 0x000000},
                                         CrosshairCase{0x808080, 0x7F7F7F}));

struct PointerCase {
    int x, y;
    bool over;
};

class PointerOverChart : public testing::TestWithParam<PointerCase> {};

// Both bounds are inclusive: x 385..864 and y 15..354 give 480 by 340, the chart image's size,
// while 384, 865, 14 and 355 fall outside.
TEST_P(PointerOverChart, CoversExactlyTheChartPixels) {
    EXPECT_EQ(IsOverChart({GetParam().x, GetParam().y}), GetParam().over);
}

INSTANTIATE_TEST_SUITE_P(Cases, PointerOverChart,
                         testing::Values(PointerCase{385, 15, true}, PointerCase{864, 354, true},
                                         PointerCase{384, 100, false}, PointerCase{865, 100, false},
                                         PointerCase{500, 14, false},
                                         PointerCase{500, 355, false}));

// A gray fill, neither black nor white, shows exactly which pixels the crosshair paints.
QImage BlankClient() {
    QImage client(900, 400, QImage::Format_RGB32);
    client.fill(Qt::gray);
    return client;
}

// On a black background the crosshair is white. The vertical runs from row 16 down to 354, leaving
// row 15 to the horizontal, which spans exactly the chart columns 385 to 864.
TEST(Crosshair, AtTheTopLeftCornerLeavesTheTopRowOfTheVerticalOut) {
    QImage client = BlankClient();
    DrawCrosshair(client, {385, 15}, 0);
    for (int y = 16; y <= 354; ++y) {
        ASSERT_EQ(client.pixel(385, y), kWhite) << y;
    }
    for (int x = 385; x <= 864; ++x) {
        ASSERT_EQ(client.pixel(x, 15), kWhite) << x;
    }
    EXPECT_NE(client.pixel(865, 15), kWhite);
    EXPECT_NE(client.pixel(385, 355), kWhite);
    EXPECT_NE(client.pixel(385, 14), kWhite);
}

// On white the crosshair is black; the vertical again starts at row 16, and the horizontal stops
// at column 385, the chart's left edge.
TEST(Crosshair, AtTheBottomRightCornerRunsAlongTheLastColumnAndRow) {
    QImage client = BlankClient();
    DrawCrosshair(client, {864, 354}, 0xFFFFFF);
    constexpr QRgb kCrossBlack = 0xFF000000;
    EXPECT_EQ(client.pixel(864, 354), kCrossBlack);
    EXPECT_EQ(client.pixel(864, 16), kCrossBlack);
    EXPECT_NE(client.pixel(864, 15), kCrossBlack);
    EXPECT_EQ(client.pixel(385, 354), kCrossBlack);
    EXPECT_NE(client.pixel(865, 354), kCrossBlack);
}

} // namespace
