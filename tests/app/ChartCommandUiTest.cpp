#include <QImage>

#include <sstream>

#include "app/ChartCommand.h"
#include "chart/ChartPainter.h"
#include "core/TopSpeedCalculator.h"
#include "document/CVexmorDoc.h"
#include "support/ExampleVehicles.h"
#include "support/UiTestFixture.h"

namespace {

class ChartCommand : public UiTest {
protected:
    std::string SaveSixGearFile() {
        CVexmorDoc doc;
        SetSixGears(doc.m_spec);
        const std::string file = Path(QStringLiteral("six.vxm")).toStdString();
        EXPECT_FALSE(doc.OnSaveDocument(file).has_value());
        return file;
    }
};

TEST_F(ChartCommand, WritesTheChartTheWindowComposes) {
    const std::string file = SaveSixGearFile();
    const QString png = Path(QStringLiteral("six.png"));
    const ChartColors colors{0xFFFFFF, 0x808080, 0x0000FF};
    std::ostringstream err;
    ASSERT_EQ(WriteChartPng(file, png.toStdString(), colors, err), 0) << err.str();

    CVexmorDoc doc;
    ASSERT_FALSE(doc.OnOpenDocument(file).has_value());
    const TopSpeedResult result = CalculateTopSpeed(doc.m_spec);
    const QImage expected =
        ComposeChart(BuildChartLines(ChartInputsOf(doc.m_spec, result.circumferenceKm)), colors);
    const QImage written(png);
    ASSERT_EQ(written.size(), QSize(480, 340));
    EXPECT_EQ(written.convertToFormat(QImage::Format_RGB32), expected);
    EXPECT_EQ(written.pixel(127, 280), 0xFFFF0000); // 6th gear starts here, in red
}

TEST_F(ChartCommand, UnreadableFileGivesItsMessageAndStatusOne) {
    std::ostringstream err;
    const std::string missing = Path(QStringLiteral("missing.vxm")).toStdString();
    EXPECT_EQ(WriteChartPng(missing, Path(QStringLiteral("x.png")).toStdString(), {}, err), 1);
    EXPECT_EQ(err.str(), missing + " が見つかりませんでした。\n");
    EXPECT_FALSE(QFile::exists(Path(QStringLiteral("x.png"))));
}

TEST_F(ChartCommand, UnwritableOutputGivesStatusOne) {
    const std::string file = SaveSixGearFile();
    std::ostringstream err;
    EXPECT_EQ(
        WriteChartPng(file, Path(QStringLiteral("no/such/folder.png")).toStdString(), {}, err), 1);
    EXPECT_NE(err.str().find("cannot write"), std::string::npos);
}

} // namespace
