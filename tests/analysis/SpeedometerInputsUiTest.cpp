#include <QLineEdit>
#include <QTableWidget>
#include <QTest>

#include "analysis/SpeedometerInputs.h"
#include "support/UiTestFixture.h"

namespace {

class SpeedometerInputsTest : public UiTest {
protected:
    SpeedometerInputs m_inputs;

    QTableWidget* Table() {
        return m_inputs.findChild<QTableWidget*>(QStringLiteral("CalibrationTable"));
    }
    // Types `text` into a cell as a rider does: the cell's editor opened, its text replaced,
    // Return to finish.
    void Type(int row, int column, const QString& text) {
        Table()->setCurrentCell(row, column);
        Table()->editItem(Table()->item(row, column));
        auto* editor =
            qobject_cast<QLineEdit*>(Table()->indexWidget(Table()->model()->index(row, column)));
        ASSERT_NE(editor, nullptr);
        editor->selectAll();
        QTest::keyClicks(editor, text);
        QTest::keyClick(editor, Qt::Key_Return);
    }
};

TEST_F(SpeedometerInputsTest, TypedReadingsTakeADecimalCommaAsThePoint) {
    BikeExtras extras;
    extras.speedometer = SpeedometerExtras{SpeedSensor::Gearbox, {{60, 58}}};
    m_inputs.Show(extras);
    m_inputs.show();
    Type(0, 0, QStringLiteral("60,0"));
    Type(0, 1, QStringLiteral("56,5"));
    ASSERT_EQ(Table()->item(0, 1)->text(), QStringLiteral("56,5"));
    const auto speedometer = m_inputs.Apply(BikeExtras()).speedometer;
    ASSERT_TRUE(speedometer);
    const std::vector<CalibrationPoint>& points = speedometer->calibration;
    ASSERT_EQ(points.size(), 1u);
    EXPECT_EQ(points[0].dash, 60.0);
    EXPECT_EQ(points[0].gps, 56.5);
}

} // namespace
