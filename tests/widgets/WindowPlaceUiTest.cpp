/*
 * Tests FitWindowPlace, which either fits a saved left, top, width and height to a work area and a
 * minimum size or gives nullopt. Also tests RestoreWindowPlace, which applies the largest such
 * numbers to a real window on the primary screen.
 */
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include <climits>

#include "widgets/WindowPlace.h"

namespace {

struct PlaceCase {
    const char* name;
    int left, top, width, height;
    std::optional<QRect> fitted;
};

// A 1920 × 1040 work area beside a task bar, and a window of at least 300 × 200.
const QRect kAvailable(0, 40, 1920, 1040);
const QSize kMinimum(300, 200);

// With INT_MAX throughout, the size shrinks to the work area and the left and top edges land 48 px
// before its right end (1920 − 48 = 1872) and bottom (1080 − 48 = 1032). From INT_MIN, 48 px of an
// 800-wide window stays on screen (48 − 800 = −752) and the top moves down to the work area's 40.
// A window at 1700 reaching 2500 keeps its place, since 220 px still show.
const PlaceCase kPlaceCases[] = {
    {"FitsAsItIs", 100, 140, 800, 600, QRect(100, 140, 800, 600)},
    {"LargestNumbersGiveTheScreensSize", INT_MAX, INT_MAX, INT_MAX, INT_MAX,
     QRect(1872, 1032, 1920, 1040)},
    {"SmallestCornerKeepsTheTitleBarOnScreen", INT_MIN, INT_MIN, 800, 600,
     QRect(-752, 40, 800, 600)},
    {"TooSmallGrowsToTheMinimum", 10, 50, 20, 10, QRect(10, 50, 300, 200)},
    {"AboveTheWorkAreaMovesDown", 10, -500, 400, 300, QRect(10, 40, 400, 300)},
    {"PartlyOffTheRightStaysWhereItWas", 1700, 100, 800, 600, QRect(1700, 100, 800, 600)},
    {"ZeroSizeCannotBeFitted", 10, 50, 0, 300, std::nullopt},
};

class WindowPlaceCase : public testing::TestWithParam<PlaceCase> {};

TEST_P(WindowPlaceCase, IsFittedToTheScreen) {
    const PlaceCase& c = GetParam();
    EXPECT_EQ(FitWindowPlace(c.left, c.top, c.width, c.height, kAvailable, kMinimum), c.fitted);
}

INSTANTIATE_TEST_SUITE_P(Cases, WindowPlaceCase, testing::ValuesIn(kPlaceCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(WindowPlace, AMinimumLargerThanTheScreenCannotBeFitted) {
    EXPECT_EQ(FitWindowPlace(0, 0, 800, 600, QRect(0, 0, 640, 480), QSize(700, 100)), std::nullopt);
    EXPECT_EQ(FitWindowPlace(0, 0, 800, 600, QRect(), QSize(1, 1)), std::nullopt);
}

TEST(WindowPlace, RestoredWindowIsNoLargerThanItsScreen) {
    QWidget window;
    ASSERT_TRUE(RestoreWindowPlace(window, INT_MAX, INT_MAX, INT_MAX, INT_MAX));
    const QRect available = QGuiApplication::primaryScreen()->availableGeometry();
    EXPECT_LE(window.width(), available.width());
    EXPECT_LE(window.height(), available.height());
    EXPECT_LE(window.y(), available.bottom());
    EXPECT_LE(window.x(), available.right());
}

} // namespace
