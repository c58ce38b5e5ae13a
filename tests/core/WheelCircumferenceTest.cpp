#include <gtest/gtest.h>

#include "core/WheelCircumference.h"

namespace {

// A 600 mm wheel: 3.14 × 600 = 1884 mm in the main window's relation, π × 600 = 1884.956 mm
// truly. A measured 1950 mm roll-out is a diameter of 1950 / 3.14 = 621.019 mm there.
TEST(WheelCircumference, MainWindowRollsOnPiAsThreePointOneFourTheRestOnTruePi) {
    EXPECT_DOUBLE_EQ(MainWindowCircumferenceKm(600), 0.001884);
    EXPECT_NEAR(TrueCircumferenceMm(600), 1884.956, 5e-4);
    EXPECT_NEAR(MainWindowDiameterRollingMm(1950), 621.019, 5e-4);
    EXPECT_DOUBLE_EQ(MainWindowCircumferenceKm(MainWindowDiameterRollingMm(1950)), 0.00195);
}

} // namespace
