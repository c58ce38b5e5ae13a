#include <QTableWidget>

#include "analysis/SpeedometerInputs.h"
#include "support/UiTestFixture.h"

namespace {

class SpeedometerInputsTest : public UiTest {};

// A reading typed with a decimal comma is the number it means, as in the torque table.
TEST_F(SpeedometerInputsTest, CalibrationCellsTakeADecimalCommaAsThePoint) {
    SpeedometerInputs inputs;
    BikeExtras extras;
    extras.speedometer = SpeedometerExtras{SpeedSensor::Gearbox, {{60, 58}}};
    inputs.Show(extras);
    auto* table = inputs.findChild<QTableWidget*>(QStringLiteral("CalibrationTable"));
    ASSERT_NE(table, nullptr);
    table->item(0, 0)->setText(QStringLiteral("60,0"));
    table->item(0, 1)->setText(QStringLiteral("56,5"));
    const auto speedometer = inputs.Apply(BikeExtras()).speedometer;
    ASSERT_TRUE(speedometer);
    ASSERT_EQ(speedometer->calibration.size(), 1u);
    EXPECT_EQ(speedometer->calibration[0].dash, 60.0);
    EXPECT_EQ(speedometer->calibration[0].gps, 56.5);
}

} // namespace
