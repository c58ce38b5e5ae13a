#include <QApplication>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabWidget>
#include <QTableWidget>

#include "analysis/AccelerationInputs.h"
#include "analysis/AccelerationTab.h"
#include "analysis/GearAnalysisWindow.h"
#include "analysis/SprocketGridView.h"
#include "analysis/SprocketsTab.h"
#include "support/AnalysisWindowFixture.h"
#include "support/ExamplePerformance.h"
#include "support/ExampleVehicles.h"

namespace {

// The window at the size it opens with, on a bike every page has something to show for: the
// teeth and tyre for the grid and the speedometer, a chain, a torque curve for the tables.
class AnalysisWindowLayoutTest : public AnalysisWindowTest {
protected:
    GearAnalysisWindow m_window{m_ui, Sources(), GearAnalysisSettings()};

    void SetUp() override {
        AnalysisWindowTest::SetUp();
        VehicleSpec bike = SixGearBike(43.0 / 16);
        bike.m_driveTeeth = 16;
        bike.m_drivenTeeth = 43;
        m_window.Follow(bike, bike);
        BikeExtras extras;
        extras.chain = ChainExtras{"520", 15.875, 112, 5.0, 5.0};
        extras.performance = TwinInputs();
        m_window.SetExtras(extras);
        m_window.show();
        Settle();
    }
    static void Settle() {
        for (int i = 0; i < 3; ++i)
            QApplication::processEvents();
    }
    void ShowTab(int index) {
        m_window.Tabs()->setCurrentIndex(index);
        Settle();
    }
    // The area that scrolls the page of tab `index`.
    QScrollArea* PageArea(int index) {
        return m_window.Tabs()->widget(index)->findChild<QScrollArea*>(QString(),
                                                                       Qt::FindDirectChildrenOnly);
    }
    // The nearest scroll area around `widget`.
    static QScrollArea* AreaAround(QWidget* widget) {
        for (QWidget* w = widget->parentWidget(); w != nullptr; w = w->parentWidget()) {
            if (auto* area = qobject_cast<QScrollArea*>(w))
                return area;
        }
        return nullptr;
    }
    static bool ScrollsAcross(const QAbstractScrollArea* area) {
        return area->horizontalScrollBar()->maximum() > 0;
    }
};

// A 1280 × 800 screen less a title bar.
TEST_F(AnalysisWindowLayoutTest, DefaultSizeFitsALaptopScreenAndNoPageIsCutAcross) {
    EXPECT_LE(m_window.frameGeometry().width(), 1280);
    EXPECT_LE(m_window.height() + 30, 800);
    const auto* gearTable = m_window.Tabs()->widget(0)->findChild<QTableWidget*>();
    ASSERT_NE(gearTable, nullptr);
    EXPECT_FALSE(ScrollsAcross(gearTable));
    for (int index = 1; index < m_window.Tabs()->count(); ++index) {
        ShowTab(index);
        SCOPED_TRACE(m_window.Tabs()->tabText(index).toStdString());
        // A page in a scroll area must not need it across; a page laid out to the window's
        // size (the Ride page) must not need more width than it has.
        QWidget* page = m_window.Tabs()->widget(index);
        if (QScrollArea* area = PageArea(index))
            EXPECT_FALSE(ScrollsAcross(area));
        else
            EXPECT_LE(page->minimumSizeHint().width(), page->width());
    }
    // Every column of the acceleration results is in sight, not behind a scroll bar.
    ShowTab(3);
    EXPECT_FALSE(ScrollsAcross(m_window.Acceleration()->Figures()));
    EXPECT_FALSE(ScrollsAcross(m_window.Acceleration()->GearTable()));
}

// Side by side the inputs and results need more than the window's default width; narrow, the
// results move under the inputs, and back beside them when the window is widened.
TEST_F(AnalysisWindowLayoutTest, AccelerationResultsGoUnderTheInputsWhenNarrow) {
    ShowTab(3);
    AccelerationTab* tab = m_window.Acceleration();
    auto placeOf = [tab](QWidget* w) { return QRect(w->mapTo(tab, QPoint(0, 0)), w->size()); };
    m_window.resize(760, m_window.height());
    Settle();
    const QRect inputs = placeOf(tab->Inputs());
    EXPECT_GE(placeOf(tab->Figures()).top(), inputs.bottom());
    EXPECT_FALSE(ScrollsAcross(PageArea(3)));
    EXPECT_FALSE(ScrollsAcross(tab->GearTable()));
    m_window.resize(1800, m_window.height());
    Settle();
    EXPECT_GE(placeOf(tab->Figures()).left(), placeOf(tab->Inputs()).right());
    EXPECT_LT(placeOf(tab->Figures()).top(), placeOf(tab->Inputs()).bottom());
}

struct GridCase {
    TeethRange fronts;
    TeethRange rears;
    bool gridScrolls;
};

// Up to 9 fronts by 13 rears the grid shows whole; a larger one scrolls in its own area, never
// the page across.
TEST_F(AnalysisWindowLayoutTest, GridScrollsOnlyBeyondNineByThirteenCells) {
    const GridCase cases[] = {
        {{14, 18}, {39, 47}, false}, // the default 5 × 9
        {{12, 20}, {37, 49}, false}, // 9 × 13
        {{12, 21}, {37, 49}, true},  // 10 × 13
        {{12, 20}, {37, 50}, true},  // 9 × 14
    };
    ShowTab(1);
    for (const GridCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.fronts.Count() << " x " << c.rears.Count());
        m_window.Sprockets()->SetRanges(c.fronts, c.rears);
        Settle();
        EXPECT_FALSE(ScrollsAcross(PageArea(1)));
        QScrollArea* grid = AreaAround(m_window.Sprockets()->Grid());
        ASSERT_NE(grid, nullptr);
        const bool scrolls = ScrollsAcross(grid) || grid->verticalScrollBar()->maximum() > 0;
        EXPECT_EQ(scrolls, c.gridScrolls);
        if (c.gridScrolls)
            EXPECT_NE(grid, PageArea(1));
    }
}

} // namespace
