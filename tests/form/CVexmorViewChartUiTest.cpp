#include <QFile>
#include <QMouseEvent>
#include <QTest>

#include "form/CVexmorView.h"
#include "form/ViewCommandIds.h"
#include "framework/CProfile.h"
#include "support/ExampleVehicles.h"
#include "support/SixGearChartInputs.h"
#include "support/UiTestFixture.h"

namespace {

constexpr QRgb kBlack = 0xFF000000;
constexpr QRgb kBlue = 0xFF0000FF;
constexpr QRgb kYellow = 0xFFFFFF00;
constexpr QRgb kWhite = 0xFFFFFFFF;

// A view of the six-gear example, painted once as its frame would be.
class ChartOnForm : public UiTest {
protected:
    CVexmorView m_view{m_ui};

    void SetUp() override {
        UiTest::SetUp();
        VehicleSpec record;
        SetSixGears(record);
        m_view.SetRecord(record);
        m_view.SetResult(std::string(), kSixGearCircumferenceKm);
        m_view.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&m_view));
        m_view.repaint();
    }

    // Client pixel of the view's surface.
    QRgb At(int x, int y) { return m_view.Surface().Image().pixel(x, y); }
    // Plot pixel, relative to the chart's top-left corner at client (385, 15).
    QRgb Plot(int x, int y) { return At(385 + x, 15 + y); }
    // A menu command, run as the frame runs it: through the view's dispatch table.
    void Run(int id) { (*m_view.Commands().FindHandler(id))(); }
};

TEST_F(ChartOnForm, PaintDrawsTheChartBesideTheForm) {
    EXPECT_EQ(Plot(0, 0), kBlack);
    EXPECT_EQ(Plot(479, 339), kBlack);
    EXPECT_EQ(Plot(0, 320), kBlue);
    EXPECT_EQ(Plot(479, 20), kBlue);
    // The six gear lines start where the example puts them.
    for (const QPoint start :
         {QPoint(16, 320), QPoint(31, 310), QPoint(54, 300), QPoint(84, 290), QPoint(127, 280)}) {
        EXPECT_EQ(Plot(start.x(), start.y()), kYellow) << start.x();
    }
    // Nothing of the chart outside its rectangle.
    EXPECT_NE(At(384, 100), kBlack);
    EXPECT_NE(At(865, 100), kBlack);
}

TEST_F(ChartOnForm, PaintWritesTheAxisLabelsInBlack) {
    // "0" at (372, 355) and "17000" at (340, 5): some black glyph pixels in each label box.
    auto hasInk = [&](QRect box) {
        for (int y = box.top(); y <= box.bottom(); ++y)
            for (int x = box.left(); x <= box.right(); ++x)
                if (At(x, y) == kBlack)
                    return true;
        return false;
    };
    EXPECT_TRUE(hasInk(QRect(372, 355, 10, 14)));
    EXPECT_TRUE(hasInk(QRect(340, 5, 40, 14)));
    EXPECT_TRUE(hasInk(QRect(853, 355, 24, 14)));
}

TEST_F(ChartOnForm, MouseOverTheChartDrawsTheCrosshair) {
    QMouseEvent move(QEvent::MouseMove, QPointF(500, 200), QPointF(500, 200), Qt::NoButton,
                     Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(&m_view, &move);
    EXPECT_EQ(At(500, 354), kWhite);
    EXPECT_EQ(At(500, 16), kWhite);
    EXPECT_NE(At(500, 15), kWhite); // the vertical line's end pixel is left out
    EXPECT_EQ(At(385, 200), kWhite);
    EXPECT_EQ(At(864, 200), kWhite);
}

TEST_F(ChartOnForm, CrosshairAtTheCornersCoversTheChartEdges) {
    m_view.OnMouseMove({385, 15});
    EXPECT_EQ(At(385, 354), kWhite);
    EXPECT_EQ(At(385, 16), kWhite);
    EXPECT_EQ(At(864, 15), kWhite);
    EXPECT_NE(At(385, 15 - 1), kWhite);

    m_view.OnMouseMove({864, 354});
    EXPECT_NE(At(385, 300), kWhite) << "the fresh chart wipes the previous crosshair";
    EXPECT_EQ(At(864, 100), kWhite);
    EXPECT_EQ(At(400, 354), kWhite);
}

class PointerOffTheChart : public ChartOnForm, public testing::WithParamInterface<QPoint> {};

TEST_P(PointerOffTheChart, DrawsNothingAndKeepsTheLastCrosshair) {
    m_view.OnMouseMove({600, 100});
    const QImage before = m_view.Surface().Image().copy();
    m_view.OnMouseMove(GetParam());
    EXPECT_EQ(m_view.Surface().Image(), before);
}

INSTANTIATE_TEST_SUITE_P(Edges, PointerOffTheChart,
                         testing::Values(QPoint(384, 100), QPoint(865, 100), QPoint(600, 14),
                                         QPoint(600, 355)));

TEST_F(ChartOnForm, CrosshairIsTheBackgroundsInverse) {
    m_ui.chosenColors = {0x808080};
    Run(ID_OPTION_BACKCOLOR);
    m_view.OnMouseMove({600, 100});
    EXPECT_EQ(Plot(0, 0), 0xFF808080);
    EXPECT_EQ(At(600, 300), 0xFF7F7F7F);
}

TEST_F(ChartOnForm, ColourDialogOpensOnTheCurrentColourAndAChoiceRedraws) {
    m_ui.chosenColors = {0x0000FF}; // red
    Run(ID_OPTION_DATACOLOR);
    EXPECT_EQ(m_ui.colorDialogs, std::vector<uint32_t>{65535});
    EXPECT_EQ(m_view.Chart().Colors().data, 0x0000FFu);
    EXPECT_EQ(Plot(127, 280), 0xFFFF0000);
}

TEST_F(ChartOnForm, CancelledColourDialogKeepsTheColourAndStillRedraws) {
    m_view.OnMouseMove({600, 100});
    m_ui.chosenColors = {std::nullopt};
    Run(ID_OPTION_LINECOLOR);
    EXPECT_EQ(m_view.Chart().Colors().line, 16711680u);
    EXPECT_EQ(Plot(0, 320), kBlue);
    EXPECT_NE(At(600, 300), kWhite) << "the redraw wipes the crosshair";
}

class ChartColourSettings : public UiTest {
protected:
    QString IniPath() const { return Path(QStringLiteral("Vexmor.ini")); }
    QByteArray IniText() const {
        QFile file(IniPath());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
};

TEST_F(ChartColourSettings, FirstRunWithoutASettingsFileWritesTheDefaults) {
    CProfile profile(IniPath().toStdString());
    { CVexmorView view(m_ui, &profile); }
    EXPECT_EQ(IniText(),
              QByteArray("[Vexmor]\nBackColor=0\nLineColor=16711680\nDataColor=65535\n"));
}

TEST_F(ChartColourSettings, ColoursComeFromTheFileAndGoBackAsSignedDecimals) {
    CProfile profile(IniPath().toStdString());
    profile.WriteProfileString("Vexmor", "BackColor", "16777215");
    profile.WriteProfileString("Vexmor", "DataColor", "-1");
    {
        CVexmorView view(m_ui, &profile);
        EXPECT_EQ(view.Chart().Colors().back, 0xFFFFFFu);
        EXPECT_EQ(view.Chart().Colors().line, 16711680u);
        EXPECT_EQ(view.Chart().Colors().data, 0xFFFFFFFFu);
    }
    EXPECT_EQ(profile.GetProfileString("Vexmor", "DataColor"), "-1");
    EXPECT_EQ(profile.GetProfileString("Vexmor", "LineColor"), "16711680");
}

} // namespace
