#include <QCheckBox>
#include <QScrollArea>
#include <QTabWidget>
#include <QVBoxLayout>

#include <utility>

#include "analysis/AccelerationTab.h"
#include "analysis/GearAnalysisWindow.h"
#include "analysis/SpeedometerTab.h"
#include "analysis/SprocketsTab.h"
#include "analysis/ThrustChartWidget.h"
#include "core/WheelCircumference.h"
#include "framework/UserInterface.h"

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
    m_tabs->addTab(new QWidget, tr("加速(&4)"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_tabs);
    m_useRollout = new QCheckBox(tr("実測のロールアウトを使う(&M)"), gears);
    m_useRollout->setObjectName(QStringLiteral("UseRollout"));
    m_useRollout->setToolTip(tr("スピードメーターのタブに入れた実測の外周で速度を計算します。"
                                "オフのときはメインウィンドウと同じ数字です。"));
    static_cast<QVBoxLayout*>(gears->layout())->insertWidget(1, m_useRollout);
    connect(m_useRollout, &QCheckBox::toggled, this, [this] { Refresh(); });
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
    m_acceleration = new AccelerationTab;
    for (auto [index, page] :
         {std::pair<int, QWidget*>{1, m_sprockets}, {2, m_speedometer}, {3, m_acceleration}}) {
        auto* layout = new QVBoxLayout(m_tabs->widget(index));
        layout->setContentsMargins(0, 0, 0, 0);
        layout->addWidget(Scrolled(page));
    }
    m_sprockets->ShowExtras(m_extras);
    m_speedometer->ShowExtras(m_extras);
    FollowTabs();
    connect(m_sprockets, &SprocketsTab::Edited, this, [this] { OnExtrasEdited(); });
    connect(m_sprockets, &SprocketsTab::PairChosen, this, [this](const SprocketPair& pair) {
        m_speedometer->SetPair(pair);
        CompareWithPair(pair);
    });
    connect(m_sprockets, &SprocketsTab::ApplyToFormRequested, this,
            &GearAnalysisWindow::ApplyPairRequested);
    connect(m_speedometer, &SpeedometerTab::Edited, this, [this] { OnExtrasEdited(); });
    ConnectAcceleration();
}

void GearAnalysisWindow::ConnectAcceleration() {
    m_acceleration->ShowExtras(m_extras);
    m_acceleration->SetMetricForce(m_metricForce);
    m_acceleration->Follow(m_current, m_reference, m_unit);
    connect(m_acceleration, &AccelerationTab::MetricForceChosen, this,
            [this](ForceUnit metric) { m_metricForce = metric; });
    connect(this, &GearAnalysisWindow::Refreshed, m_acceleration,
            [this] { m_acceleration->Follow(m_current, m_reference, m_unit); });
    connect(m_acceleration, &AccelerationTab::Edited, this, [this] { OnExtrasEdited(); });
    connect(m_acceleration, &AccelerationTab::ImportRequested, this, [this] {
        FileDialogRequest request{tr("トルクカーブを読み込む").toStdString(), DocumentFolder(),
                                  tr("テキストファイル (*.csv *.txt)").toStdString(), ".csv"};
        const auto path = m_ui.ChooseFileToOpen(request);
        if (!path || !m_sources.readTorqueFile)
            return;
        const auto read = m_sources.readTorqueFile(*path);
        Report(read.bytes ? m_acceleration->ImportTorque(*read.bytes) : read.error);
    });
    connect(m_acceleration, &AccelerationTab::SaveCsvRequested, this, [this] {
        const FileDialogRequest request{
            tr("表をCSVで保存").toStdString(),
            ProposedExportName(m_current.calculated.m_vehicleName, ".csv"),
            tr("CSVファイル (*.csv)").toStdString(), ".csv"};
        if (const auto path = m_ui.ChooseFileToSave(request))
            SaveAccelerationCsvTo(*path);
    });
    connect(m_acceleration, &AccelerationTab::SavePngRequested, this, [this] {
        const FileDialogRequest request{
            tr("グラフをPNGで保存").toStdString(),
            ProposedExportName(m_current.calculated.m_vehicleName, ".png"),
            tr("PNG画像 (*.png)").toStdString(), ".png"};
        if (const auto path = m_ui.ChooseFileToSave(request))
            SaveAccelerationPngTo(*path);
    });
}

AccelerationTab* GearAnalysisWindow::Acceleration() {
    CreatePlannerPages();
    return m_acceleration;
}

bool GearAnalysisWindow::SaveAccelerationCsvTo(const std::string& path) {
    return Export(path, QByteArray::fromStdString(Acceleration()->Csv()));
}

bool GearAnalysisWindow::SaveAccelerationPngTo(const std::string& path) {
    ThrustChartWidget* chart = Acceleration()->Chart();
    const std::optional<QByteArray> png =
        PngBytes(chart->Render(chart->size().expandedTo(QSize(640, 400))));
    if (!png)
        return Report(m_sources.saveErrorText(CFileException::genericException, path));
    return Export(path, *png);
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
    if (m_useRollout->isChecked())
        Refresh();
    if (!m_sprockets)
        return;
    m_sprockets->ShowExtras(extras);
    m_speedometer->ShowExtras(extras);
    m_acceleration->ShowExtras(extras);
}

void GearAnalysisWindow::OnExtrasEdited() {
    m_extras = m_acceleration->Apply(m_speedometer->Apply(m_sprockets->Apply(m_extras)));
    if (UsesRollout())
        Refresh();
    emit ExtrasEdited(m_extras);
}

void GearAnalysisWindow::FollowTabs() {
    if (!m_sprockets)
        return;
    m_sprockets->Follow(m_calculated, m_unit, CruiseKmh());
    m_speedometer->Follow(m_calculated, m_unit);
}

void GearAnalysisWindow::CompareWithPair(const SprocketPair& pair) {
    VehicleSpec record = m_calculated;
    record.m_driveTeeth = pair.front;
    record.m_drivenTeeth = pair.rear;
    m_reference = AnalyseGearing(OnRollout(record), CruiseKmh());
    m_referenceKind = ReferenceKind::Pair;
    m_referencePair = pair;
    m_referencePath.clear();
    m_referenceNote.clear();
    m_referenceName = tr("スプロケット %1/%2").arg(pair.front).arg(pair.rear).toStdString();
    Refresh();
}

void GearAnalysisWindow::SetUseRollout(bool use) {
    m_useRollout->setChecked(use);
}

bool GearAnalysisWindow::UsesRollout() const {
    return m_useRollout->isChecked() && m_extras.tyreRolloutMm.has_value();
}

// The record with an outer diameter that makes the main window's relation roll exactly the
// measured roll-out per wheel turn; the tyre size is dropped so that it does not override it.
VehicleSpec GearAnalysisWindow::OnRollout(const VehicleSpec& record) const {
    if (m_useRollout == nullptr || !UsesRollout())
        return record;
    VehicleSpec measured = record;
    measured.m_tireWidth = 0;
    measured.m_outerDiameter = MainWindowDiameterRollingMm(*m_extras.tyreRolloutMm);
    return measured;
}
