#include <QScrollArea>
#include <QTabWidget>
#include <QVBoxLayout>

#include <utility>

#include "analysis/GearAnalysisWindow.h"
#include "analysis/SpeedometerTab.h"
#include "analysis/SprocketsTab.h"

// The window's pages beside the gear table: the sprocket planner and the speedometer, and the
// bike's extras they edit. The window reads no file: the extras come from the program around
// it, and every edit goes back there (ExtrasEdited).

namespace {

// The planner's pages scroll when the window is smaller than they are.
QScrollArea* Scrolled(QWidget* page) {
    auto* area = new QScrollArea;
    area->setWidgetResizable(true);
    area->setFrameShape(QFrame::NoFrame);
    area->setWidget(page);
    return area;
}

} // namespace

void GearAnalysisWindow::CreateTabs(QWidget* gears) {
    m_tabs = new QTabWidget(this);
    m_tabs->setObjectName(QStringLiteral("AnalysisTabs"));
    m_tabs->addTab(gears, tr("ギア(&1)"));
    m_tabs->addTab(new QWidget, tr("スプロケットとチェーン(&2)"));
    m_tabs->addTab(new QWidget, tr("スピードメーター(&3)"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_tabs);
    connect(m_tabs, &QTabWidget::currentChanged, this, [this](int index) {
        if (index > 0)
            CreatePlannerPages();
    });
}

// The planner's pages are made when one is first shown, so a window that only shows gears
// costs nothing more, and its children are the Gears page's alone until then.
void GearAnalysisWindow::CreatePlannerPages() {
    if (m_sprockets)
        return;
    m_sprockets = new SprocketsTab;
    m_speedometer = new SpeedometerTab;
    for (auto [index, page] : {std::pair<int, QWidget*>{1, m_sprockets}, {2, m_speedometer}}) {
        auto* layout = new QVBoxLayout(m_tabs->widget(index));
        layout->setContentsMargins(0, 0, 0, 0);
        layout->addWidget(Scrolled(page));
    }
    m_sprockets->ShowExtras(m_extras);
    m_speedometer->ShowExtras(m_extras);
    m_sprockets->Follow(m_current.calculated);
    m_speedometer->Follow(m_current.calculated);
    connect(m_sprockets, &SprocketsTab::Edited, this, [this] { OnExtrasEdited(); });
    connect(m_speedometer, &SpeedometerTab::Edited, this, [this] { OnExtrasEdited(); });
}

SprocketsTab* GearAnalysisWindow::Sprockets() {
    CreatePlannerPages();
    return m_sprockets;
}

SpeedometerTab* GearAnalysisWindow::Speedometer() {
    CreatePlannerPages();
    return m_speedometer;
}

void GearAnalysisWindow::SetExtras(const BikeExtras& extras) {
    m_extras = extras;
    if (!m_sprockets)
        return;
    m_sprockets->ShowExtras(extras);
    m_speedometer->ShowExtras(extras);
}

void GearAnalysisWindow::OnExtrasEdited() {
    m_extras = m_speedometer->Apply(m_sprockets->Apply(m_extras));
    emit ExtrasEdited(m_extras);
}

void GearAnalysisWindow::FollowTabs(const VehicleSpec& calculated) {
    if (!m_sprockets)
        return;
    m_sprockets->Follow(calculated);
    m_speedometer->Follow(calculated);
}
