#include "analysis/LapTimeRankPanel.h"

#include "analysis/ReadOnlyTable.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTableWidget>
#include <QThread>
#include <QVBoxLayout>

#include <cmath>
#include <utility>

#include "core/PerformanceFigures.h"
#include "ride/LapTimeWording.h"

namespace {

// The bike rides the same lap when every figure the simulation reads is the same; its name
// and its chain are not among them.
bool SameBike(const RideSetup& a, const RideSetup& b) {
    for (const VehicleSpecNumberField& field : kVehicleSpecNumberFields) {
        const double x = a.record.*field.member;
        const double y = b.record.*field.member;
        if (x != y && !(std::isnan(x) && std::isnan(y)))
            return false;
    }
    return a.extras.performance == b.extras.performance;
}

} // namespace

LapTimeRankPanel::LapTimeRankPanel(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("LapTimeRank"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* row = new QHBoxLayout;
    m_rank = new QPushButton(tr("読み込んだ周回のタイム順に並べる(&O)"), this);
    m_rank->setObjectName(QStringLiteral("RankByLapTime"));
    m_stop = new QPushButton(tr("中止"), this);
    m_stop->setObjectName(QStringLiteral("StopRanking"));
    row->addWidget(m_rank);
    row->addWidget(m_stop);
    row->addStretch(1);
    layout->addLayout(row);
    m_progress = new QProgressBar(this);
    m_progress->setObjectName(QStringLiteral("RankProgress"));
    m_progress->setFormat(tr("%v / %m 組"));
    layout->addWidget(m_progress);
    m_note = new QLabel(this);
    m_note->setObjectName(QStringLiteral("RankNote"));
    m_note->setWordWrap(true);
    layout->addWidget(m_note);
    m_table = ReadOnlyTable(QStringLiteral("RankTable"), this);
    m_table->setAccessibleName(tr("周回タイム順のスプロケット"));
    m_table->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_table->setSelectionMode(QAbstractItemView::SingleSelection);
    m_table->setColumnCount(4);
    m_table->setHorizontalHeaderLabels(
        {tr("順位"), tr("フロント / リア"), tr("周回タイム"), tr("今の組み合わせとの差 (s)")});
    layout->addWidget(m_table, 1);
    connect(m_rank, &QPushButton::clicked, this, &LapTimeRankPanel::Start);
    connect(m_stop, &QPushButton::clicked, this, &LapTimeRankPanel::Stop);
    connect(m_table, &QTableWidget::cellClicked, this, [this](int row) {
        if (row >= 0 && row < int(m_results.size())) {
            const PairLapTime& pair = m_results[std::size_t(row)];
            emit PairClicked({pair.front, pair.rear});
        }
    });
    ShowState();
}

// The worker holds its own share of the job and the lap, so stopping only has to wait for
// the pair in hand.
LapTimeRankPanel::~LapTimeRankPanel() {
    Stop();
}

void LapTimeRankPanel::SetLap(std::shared_ptr<const PreparedRideLap> lap) {
    if (lap == m_lap)
        return;
    m_lap = std::move(lap);
    InputsChanged();
}

void LapTimeRankPanel::SetBike(const RideSetup& bike) {
    if (m_bike && SameBike(*m_bike, bike))
        return;
    m_bike = bike;
    InputsChanged();
}

void LapTimeRankPanel::SetPairs(std::vector<SprocketPair> pairs,
                                std::optional<SprocketPair> current) {
    if (pairs == m_pairs && current == m_current)
        return;
    m_pairs = std::move(pairs);
    m_current = current;
    InputsChanged();
}

// A ranking made for another lap, bike or grid no longer holds: it goes, and so does one
// under way.
void LapTimeRankPanel::InputsChanged() {
    Stop();
    m_results.clear();
    ShowResults();
    ShowState();
}

void LapTimeRankPanel::Start() {
    if (Running() || !Ready())
        return;
    m_job = std::make_shared<Job>();
    std::vector<std::pair<int, int>> pairs;
    for (const SprocketPair& pair : m_pairs)
        pairs.emplace_back(pair.front, pair.rear);
    m_progress->setRange(0, int(pairs.size()));
    m_progress->setValue(0);
    m_thread = QThread::create([job = m_job, lap = m_lap, bike = *m_bike, pairs, this] {
        job->ranked = RankPairsByLapTime(*lap, bike, pairs, [&](std::size_t done, std::size_t) {
            job->done = done;
            // Queued to the window's thread; the panel outlives the thread (Stop waits).
            QMetaObject::invokeMethod(
                this, [this, done] { m_progress->setValue(int(done)); }, Qt::QueuedConnection);
            return !job->stop;
        });
    });
    // A ranking stopped meanwhile has dropped its job, so its late end is told apart.
    connect(m_thread, &QThread::finished, this, [this, job = m_job] {
        if (job == m_job)
            Finish();
    });
    m_thread->start();
    ShowState();
}

void LapTimeRankPanel::Stop() {
    if (!m_thread)
        return;
    m_job->stop = true;
    m_thread->wait();
    delete m_thread;
    m_thread = nullptr;
    m_job.reset();
    ShowState();
}

// Runs in the window's thread once the worker has ended.
void LapTimeRankPanel::Finish() {
    m_thread->wait();
    delete m_thread;
    m_thread = nullptr;
    const bool stopped = m_job->stop;
    if (!stopped)
        m_results = std::move(m_job->ranked);
    m_job.reset();
    ShowResults();
    ShowState();
    if (!stopped)
        emit Ranked();
}

void LapTimeRankPanel::ShowResults() {
    m_table->setRowCount(int(m_results.size()));
    std::optional<double> currentS;
    for (const PairLapTime& pair : m_results) {
        if (m_current && pair.front == m_current->front && pair.rear == m_current->rear)
            currentS = pair.lapTimeS;
    }
    for (int r = 0; r < int(m_results.size()); ++r) {
        const PairLapTime& pair = m_results[std::size_t(r)];
        const bool isCurrent =
            m_current && pair.front == m_current->front && pair.rear == m_current->rear;
        const QString name = QStringLiteral("%1 / %2").arg(pair.front).arg(pair.rear);
        m_table->setItem(r, 0, TextCell(QString::number(r + 1)));
        m_table->setItem(r, 1, TextCell(isCurrent ? tr("%1 (今)").arg(name) : name));
        m_table->setItem(r, 2, TextCell(QString::fromStdString(StopwatchTime(pair.lapTimeS))));
        m_table->setItem(r, 3,
                         TextCell(currentS ? QString::fromStdString(
                                                 SignedDifference(pair.lapTimeS - *currentS, 2))
                                           : QStringLiteral("-")));
        if (isCurrent) {
            for (int c = 0; c < m_table->columnCount(); ++c) {
                QFont font = m_table->item(r, c)->font();
                font.setBold(true);
                m_table->item(r, c)->setFont(font);
            }
        }
    }
}

bool LapTimeRankPanel::HasCurve() const {
    return m_bike && m_bike->extras.performance && !m_bike->extras.performance->torque.Empty();
}

bool LapTimeRankPanel::Ready() const {
    return m_lap && m_lap->problem.empty() && HasCurve() && !m_pairs.empty();
}

void LapTimeRankPanel::ShowState() {
    const bool running = Running();
    m_rank->setEnabled(Ready() && !running);
    m_stop->setVisible(running);
    m_progress->setVisible(running);
    m_table->setVisible(!m_results.empty());
    if (!m_lap)
        m_note->setText(tr("走行ログタブで周回を読み込むと、表の組み合わせをその周回の"
                           "タイム順に並べられます。"));
    else if (!m_lap->problem.empty())
        m_note->setText(QString::fromStdString(m_lap->problem));
    else if (!HasCurve())
        m_note->setText(tr("周回タイムで並べるには、加速タブでトルクカーブを入れてください。"));
    else if (running)
        m_note->setText(tr("%1 組の組み合わせで周回を走らせています...").arg(m_pairs.size()));
    else if (m_results.empty())
        m_note->setText(tr("表の %1 組 (チェーンが収まらない組は除く) を、読み込んだ周回の"
                           "シミュレーションでタイム順に並べます。")
                            .arg(m_pairs.size()));
    else
        m_note->setText(tr("速い順。クリックするとギアタブで比較します。"));
}
