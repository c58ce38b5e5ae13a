#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QScrollArea>
#include <QTabWidget>
#include <QVBoxLayout>

#include <utility>

#include "analysis/AccelerationTab.h"
#include "analysis/GearAnalysisWindow.h"
#include "analysis/GearsPage.h"
#include "analysis/RideTab.h"
#include "analysis/ShiftChartPainter.h"
#include "analysis/SpeedometerTab.h"
#include "analysis/SprocketsTab.h"
#include "analysis/ThrustChartWidget.h"
#include "core/InputRanges.h"
#include "core/TopSpeedCalculator.h"
#include "framework/UserInterface.h"

// The window's pages beside the gear table: the sprocket planner and the speedometer, and the
// bike's extras they edit. The window reads no file: the extras come from the program around
// it, and every edit goes back there (ExtrasEdited).

namespace {

// A small sample of how the chart draws the setup at `shownIndex` of `shownCount`.
QIcon SetupSwatch(std::size_t shownIndex, std::size_t shownCount) {
    QPixmap pixmap(24, 12);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    const QColor color = shownIndex == 0   ? ShiftChartPainter::GearColor(1)
                         : shownCount == 2 ? QColor(Qt::black)
                                           : ShiftChartPainter::SetupColor(shownIndex);
    painter.setPen(QPen(color, 3, shownIndex == 0 ? Qt::SolidLine : Qt::DashLine));
    painter.drawLine(2, 6, 22, 6);
    return QIcon(pixmap);
}

// The planner's pages scroll when the window is smaller than they are.
QScrollArea* Scrolled(QWidget* page) {
    auto* area = new QScrollArea;
    area->setWidgetResizable(true);
    area->setFrameShape(QFrame::NoFrame);
    area->setWidget(page);
    return area;
}

} // namespace

void GearAnalysisWindow::CreateTabs() {
    m_tabs = new QTabWidget(this);
    m_tabs->setObjectName(QStringLiteral("AnalysisTabs"));
    m_tabs->addTab(m_gears, tr("ギア(&1)"));
    m_tabs->addTab(new QWidget, tr("スプロケットとチェーン(&2)"));
    m_tabs->addTab(new QWidget, tr("スピードメーター(&3)"));
    m_tabs->addTab(new QWidget, tr("加速(&4)"));
    m_tabs->addTab(new QWidget, tr("走行ログ(&5)"));
    connect(m_tabs, &QTabWidget::currentChanged, this, [this](int index) {
        if (index > 0)
            CreatePlannerPages();
    });
}

std::vector<AnalysisPage*> GearAnalysisWindow::Pages() const {
    if (!m_sprockets)
        return {m_gears};
    return {m_gears, m_sprockets, m_speedometer, m_acceleration, m_ride};
}

// The compared setups, shared by every page: each shown or hidden by its check box, taken out
// or moved in the order. Only there while something is compared.
QWidget* GearAnalysisWindow::CreateSetupRow() {
    m_setupRow = new QWidget(this);
    auto* layout = new QHBoxLayout(m_setupRow);
    layout->setContentsMargins(0, 0, 0, 0);
    m_setupList = new QListWidget(m_setupRow);
    m_setupList->setObjectName(QStringLiteral("SetupList"));
    m_setupList->setFlow(QListView::LeftToRight);
    m_setupList->setWrapping(true);
    m_setupList->setMaximumHeight(fontMetrics().height() * 3 + 8);
    m_setupList->setAccessibleName(tr("比較する設定"));
    auto* remove = new QPushButton(tr("外す(&E)"), m_setupRow);
    auto* earlier = new QPushButton(tr("前へ"), m_setupRow);
    auto* later = new QPushButton(tr("後へ"), m_setupRow);
    layout->addWidget(new QLabel(tr("比較する設定:"), m_setupRow));
    layout->addWidget(m_setupList, 1);
    layout->addWidget(remove);
    layout->addWidget(earlier);
    layout->addWidget(later);
    const auto selected = [this]() -> std::size_t {
        const int row = m_setupList->currentRow();
        return row < 0 ? 0 : std::size_t(row);
    };
    connect(remove, &QPushButton::clicked, this, [this, selected] { RemoveSetup(selected()); });
    connect(earlier, &QPushButton::clicked, this, [this, selected] {
        const std::size_t index = selected();
        MoveSetup(index, -1);
        m_setupList->setCurrentRow(int(index > 1 ? index - 1 : index));
    });
    connect(later, &QPushButton::clicked, this, [this, selected] {
        const std::size_t index = selected();
        MoveSetup(index, +1);
        m_setupList->setCurrentRow(int(index + 1 < Setups().Count() ? index + 1 : index));
    });
    connect(m_setupList, &QListWidget::itemChanged, this, [this](QListWidgetItem* item) {
        const int row = m_setupList->row(item);
        if (row > 0)
            ShowSetup(std::size_t(row), item->checkState() == Qt::Checked);
    });
    m_setupRow->hide();
    return m_setupRow;
}

// Every listed setup with its label as the chart names it (hidden ones named among all).
void GearAnalysisWindow::ShowSetupList() {
    if (m_setupList == nullptr)
        return;
    const QSignalBlocker blocker(m_setupList);
    const int selected = m_setupList->currentRow();
    m_setupList->clear();
    std::vector<std::size_t> all;
    const SetupList& setups = Setups();
    for (std::size_t i = 0; i < setups.Count(); ++i)
        all.push_back(i);
    const std::vector<std::string> labels = setups.Labels(all);
    std::size_t shownSoFar = 0;
    for (std::size_t i = 0; i < labels.size(); ++i) {
        auto* item = new QListWidgetItem(QString::fromStdString(labels[i]), m_setupList);
        item->setToolTip(item->text());
        const bool shown = i == 0 || setups.At(i).shown;
        if (i > 0) {
            item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
            item->setCheckState(shown ? Qt::Checked : Qt::Unchecked);
            if (!setups.At(i).extrasProblem.empty())
                item->setToolTip(QString::fromStdString(setups.At(i).extrasProblem));
        }
        if (shown) {
            item->setIcon(SetupSwatch(shownSoFar, m_comparison.ShownCount()));
            ++shownSoFar;
        }
    }
    m_setupList->setCurrentRow(std::min(selected, m_setupList->count() - 1));
    m_setupRow->setVisible(setups.Count() > 1);
}

// The planner's pages are made when one is first shown, so a window that only shows gears
// costs nothing more, and its children are the Gears page's alone until then.
void GearAnalysisWindow::CreatePlannerPages() {
    if (m_sprockets)
        return;
    m_sprockets = new SprocketsTab;
    m_speedometer = new SpeedometerTab;
    m_acceleration = new AccelerationTab;
    m_ride = new RideTab;
    for (auto [index, page] :
         {std::pair<int, QWidget*>{1, m_sprockets}, {2, m_speedometer}, {3, m_acceleration}}) {
        auto* layout = new QVBoxLayout(m_tabs->widget(index));
        layout->setContentsMargins(0, 0, 0, 0);
        layout->addWidget(Scrolled(page));
    }
    // The Ride page's trace and tables grow with the window rather than scroll.
    auto* rideLayout = new QVBoxLayout(m_tabs->widget(4));
    rideLayout->setContentsMargins(0, 0, 0, 0);
    rideLayout->addWidget(m_ride);
    for (AnalysisPage* page : Pages()) {
        page->ShowExtras(m_extras);
        page->FollowSetups(m_comparison);
        connect(page, &AnalysisPage::Edited, this, [this] { OnExtrasEdited(); });
    }
    connect(m_sprockets, &SprocketsTab::PairChosen, this, [this](const SprocketPair& pair) {
        m_speedometer->SetPair(pair);
        CompareWithPair(pair);
    });
    connect(m_sprockets, &SprocketsTab::ApplyToFormRequested, this,
            [this](const SprocketPair& pair) {
                // In the form the pair is the bike itself: compared, it would be compared with
                // itself.
                SetupList& setups = m_comparison.Setups();
                if (const auto index = setups.FindPair(pair))
                    setups.Remove(*index);
                Refresh();
                emit ApplyPairRequested(pair);
            });
    ConnectAcceleration();
    ConnectRide();
    OpenKeptRideLog();
}

void GearAnalysisWindow::ConnectAcceleration() {
    m_acceleration->SetMetricForce(m_metricForce);
    connect(m_acceleration, &AccelerationTab::MetricForceChosen, this,
            [this](ForceUnit metric) { m_metricForce = metric; });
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
            ProposedExportName(Current().calculated.m_vehicleName, ".csv"),
            tr("CSVファイル (*.csv)").toStdString(), ".csv"};
        if (const auto path = m_ui.ChooseFileToSave(request))
            SaveAccelerationCsvTo(*path);
    });
    connect(m_acceleration, &AccelerationTab::SavePngRequested, this, [this] {
        const FileDialogRequest request{
            tr("グラフをPNGで保存").toStdString(),
            ProposedExportName(Current().calculated.m_vehicleName, ".png"),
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
    if (m_gears->RolloutChosen() || Setups().Count() > 1)
        Refresh();
    else
        FollowExtrasAlone();
    for (AnalysisPage* page : Pages())
        page->ShowExtras(extras);
    OpenKeptRideLog();
}

// The saved version and the pairs carry this bike's extras, so they follow an edit too.
void GearAnalysisWindow::OnExtrasEdited() {
    for (AnalysisPage* page : Pages())
        m_extras = page->Apply(m_extras);
    if (UsesRollout() || Setups().Count() > 1)
        Refresh();
    else
        FollowExtrasAlone();
    emit ExtrasEdited(m_extras);
}

// With the open bike alone and its figures not on its extras, nothing is worked out again; but
// the Ride page reads the bike's extras from the comparison (the torque curve's pull, the model's
// gears), so the comparison takes them and that page follows.
void GearAnalysisWindow::FollowExtrasAlone() {
    m_comparison.FollowCurrent(m_comparison.Typed(), m_comparison.Calculated(), m_extras,
                               SavedPath());
    if (m_ride)
        m_ride->FollowSetups(m_comparison);
}

void GearAnalysisWindow::CompareWithPair(const SprocketPair& pair) {
    SetupList& setups = m_comparison.Setups();
    if (setups.FindPair(pair)) {
        setups.TogglePair(pair);
        Refresh();
        return;
    }
    Added(setups.TogglePair(pair));
}

void GearAnalysisWindow::SetUseRollout(bool use) {
    m_gears->SetRolloutChosen(use);
}

bool GearAnalysisWindow::UsesRollout() const {
    // A roll-out no tyre has would give speeds that mean nothing; the Speedometer tab says so.
    return m_gears->RolloutChosen() && m_extras.tyreRolloutMm.has_value() &&
           InputRanges::kRolloutMm.Holds(*m_extras.tyreRolloutMm);
}
