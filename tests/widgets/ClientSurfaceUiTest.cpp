/*
 * Checks that a CFormView's paint step erases and reruns OnDraw only for the area neither recorded
 * as drawn nor covered by a child control, and otherwise just copies its surface to the window.
 * SquareView counts its OnDraw runs, so each test tells a redraw from a plain copy by that count
 * and by pixels read back.
 */
#include <QLineEdit>
#include <QPainter>
#include <QScreen>
#include <QTest>
#include <array>

#include "support/UiTestFixture.h"
#include "widgets/CDataExchange.h"
#include "widgets/CFormView.h"

namespace {

constexpr int kBox = 1;
constexpr std::array<DialogControlTemplate, 1> kControls{{
    {DialogControlKind::Edit, kBox, "", 5, 5, 40, 14},
}};
constexpr DialogTemplate kForm{200, 100, kControls};

// A form with one box whose paint step draws a red square at (150, 20) and counts its runs.
class SquareView : public CFormView {
public:
    // Controls are created before resizing, and FormSize turns the template's 200 × 100 dialog
    // units into pixels with the dialog font.
    explicit SquareView(UserInterface& ui) : CFormView(kForm, ui) {
        CreateControls();
        resize(FormSize());
    }
    int paintSteps = 0;

protected:
    void DoDataExchange(CDataExchange&) override {}
    void OnEditChange(int) override {}
    void OnDraw() override {
        ++paintSteps;
        QPainter painter(&Surface().Image());
        painter.fillRect(QRect(150, 20, 10, 10), Qt::red);
        Surface().Invalidate(QRect(150, 20, 10, 10));
    }
};

class Surface : public UiTest {
protected:
    // Built before SetUp from the base's m_ui, which already exists because base members are
    // constructed first.
    SquareView m_view{m_ui};

    void SetUp() override {
        UiTest::SetUp();
        m_view.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&m_view));
        // Lets pending paint events run, so every test starts after the first paint has finished.
        QCoreApplication::processEvents();
    }

    // What the window shows, read back from the screen (grab() would paint the view anew).
    QColor ScreenPixel(QPoint point) {
        return m_view.screen()->grabWindow(m_view.winId()).toImage().pixelColor(point);
    }
};

TEST_F(Surface, ExposureRunsThePaintStepAndShowsWhatItDrew) {
    EXPECT_EQ(m_view.paintSteps, 1);
    EXPECT_EQ(m_view.Surface().Image().pixelColor(155, 25), QColor(Qt::red));
    EXPECT_EQ(ScreenPixel({155, 25}), QColor(Qt::red));
    EXPECT_EQ(ScreenPixel({100, 80}), m_view.palette().color(QPalette::Window));
}

TEST_F(Surface, DrawingOutsideThePaintStepShowsWithoutRunningIt) {
    const int before = m_view.paintSteps;
    {
        QPainter painter(&m_view.Surface().Image());
        painter.fillRect(QRect(100, 60, 5, 5), Qt::blue);
    }
    m_view.Surface().Invalidate(QRect(100, 60, 5, 5));
    QCoreApplication::processEvents();
    EXPECT_EQ(m_view.paintSteps, before);
    EXPECT_EQ(ScreenPixel({102, 62}), QColor(Qt::blue));
}

TEST_F(Surface, RepaintBehindAChildControlOnlyCopies) {
    const int before = m_view.paintSteps;
    // The whole requested region lies under the box, which counts as covered, so nothing is left
    // to erase and the surface is only copied.
    m_view.repaint(m_view.GetDlgItem(kBox)->geometry());
    EXPECT_EQ(m_view.paintSteps, before);
}

TEST_F(Surface, InvalidatingTheWindowErasesAndRunsThePaintStepAgain) {
    {
        QPainter painter(&m_view.Surface().Image());
        painter.fillRect(QRect(100, 60, 5, 5), Qt::blue);
    }
    const int before = m_view.paintSteps;
    // A full repaint finds nothing recorded, so everything but the box is erased, wiping the blue,
    // and OnDraw puts the red square back.
    m_view.repaint();
    EXPECT_EQ(m_view.paintSteps, before + 1);
    EXPECT_EQ(m_view.Surface().Image().pixelColor(102, 62),
              m_view.palette().color(QPalette::Window));
    EXPECT_EQ(m_view.Surface().Image().pixelColor(155, 25), QColor(Qt::red));
}

} // namespace
