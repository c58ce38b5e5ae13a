#include <gtest/gtest.h>

#include <set>
#include <utility>
#include <vector>

#include "framework/LineRaster.h"

namespace {

using Pixels = std::vector<std::pair<int, int>>;

Pixels Rasterize(int32_t x0, int32_t y0, int32_t x1, int32_t y1, int w = 20, int h = 20) {
    Pixels pixels;
    RasterizeLine(x0, y0, x1, y1, w, h, [&](int x, int y) { pixels.emplace_back(x, y); });
    return pixels;
}

struct LineCase {
    const char* what;
    int32_t x0, y0, x1, y1;
    Pixels expected;
};

class LineRasterCase : public testing::TestWithParam<LineCase> {};

TEST_P(LineRasterCase, VisitsThePixelsOfTheLine) {
    const LineCase& c = GetParam();
    SCOPED_TRACE(c.what);
    EXPECT_EQ(Rasterize(c.x0, c.y0, c.x1, c.y1), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LineRasterCase,
    testing::Values(
        LineCase{"horizontal, end pixel left out", 2, 3, 5, 3, {{2, 3}, {3, 3}, {4, 3}}},
        LineCase{"drawn backwards keeps its start", 5, 3, 2, 3, {{5, 3}, {4, 3}, {3, 3}}},
        LineCase{"vertical upward", 4, 6, 4, 3, {{4, 6}, {4, 5}, {4, 4}}},
        LineCase{"diagonal", 0, 0, 3, 3, {{0, 0}, {1, 1}, {2, 2}}},
        LineCase{"shallow slope", 0, 0, 4, 2, {{0, 0}, {1, 1}, {2, 1}, {3, 2}}},
        LineCase{"length zero paints nothing", 7, 7, 7, 7, {}},
        LineCase{"clipped on the left", -2, 1, 2, 1, {{0, 1}, {1, 1}}},
        LineCase{"clipped at the bottom", 1, 18, 1, 22, {{1, 18}, {1, 19}}},
        LineCase{"wholly outside", -5, -5, -1, -1, {}},
        LineCase{"a line along the right edge stays inside",
                 19,
                 0,
                 19,
                 3,
                 {{19, 0}, {19, 1}, {19, 2}}}));

TEST(LineRaster, HugeCoordinatesAreClippedBeforeTheWalk) {
    // A gear line whose end x wrapped to two billion pixels must still draw its visible part
    // and only that.
    const Pixels pixels = Rasterize(0, 10, 2000000000, 10);
    ASSERT_EQ(pixels.size(), 20u);
    EXPECT_EQ(pixels.front(), std::make_pair(0, 10));
    EXPECT_EQ(pixels.back(), std::make_pair(19, 10));

    const Pixels steep = Rasterize(5, INT32_MIN, 5, INT32_MAX);
    EXPECT_EQ(steep.size(), 20u);
}

TEST(LineRaster, SteepLineCrossingTheImageStaysOnItsLine) {
    // From far below to far above, through (10, 10): every visited pixel lies near x = 10.
    for (const auto& [x, y] :
         Rasterize(10 - 1000000, 10 - 2000000000, 10 + 1000000, 10 + 2000000000)) {
        EXPECT_EQ(x, 10) << y;
    }
}

} // namespace
