#include "analysis/RideTab.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSplitter>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

#include "analysis/KeptSpinBox.h"
#include "analysis/ReadOnlyTable.h"
#include "analysis/RideLapTimePanel.h"
#include "analysis/RideTraceWidget.h"
#include "analysis/ShiftChartPainter.h"
#include "core/Comparison.h"
#include "core/GearAnalysis.h"
#include "core/GearTableFormats.h"
#include "core/NumberFormat.h"
#include "core/Units.h"
#include "ride/LogFormat.h"
#include "ride/RideEventTable.h"

namespace {

constexpr int kWholeLog = -2; // the lap box's entry for the whole log (kNoLap is -1)
constexpr int kFixedColumns = 5;
constexpr int kSetupColumns = 3; // gear, rpm, over the limit (the CSV's flag; not shown)

const QColor kOverRev(255, 170, 170);
const QColor kBelowPull(255, 215, 120);

QString Fixed(double value, int decimals) {
    return std::isfinite(value) ? QString::fromStdString(FormatFixed(value, decimals))
                                : QStringLiteral("-");
}

QString DropsText(const RideDrops& d) {
    QStringList parts;
    if (d.noFix > 0)
        parts << RideTab::tr("GPS の測位がない %1 サンプルを除外").arg(d.noFix);
    if (d.badChecksum > 0)
        parts << RideTab::tr("チェックサムが合わない %1 行を除外").arg(d.badChecksum);
    if (d.badTime > 0)
        parts << RideTab::tr("時刻が重複・逆行した %1 サンプルを除外").arg(d.badTime);
    if (d.spikes > 0)
        parts << RideTab::tr("突発値 %1 サンプルを除外").arg(d.spikes);
    return parts.isEmpty() ? RideTab::tr("除外したサンプルなし") : parts.join(RideTab::tr("、"));
}

} // namespace

RideTab::RideTab(QWidget* parent) : AnalysisPage(parent) {
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(CreateToolRow());
    m_logLabel = new QLabel(tr("走行ログを読み込むと、周回を各設定で走り直した結果を示します。"));
    m_logLabel->setObjectName(QStringLiteral("RideLogLabel"));
    m_logLabel->setWordWrap(true);
    m_logLabel->setTextInteractionFlags(Qt::TextSelectableByMouse);
    layout->addWidget(m_logLabel);
    m_ruleLabel = new QLabel;
    m_ruleLabel->setObjectName(QStringLiteral("RideRuleLabel"));
    m_ruleLabel->setWordWrap(true);
    layout->addWidget(m_ruleLabel);
    m_pullLabel = new QLabel;
    m_pullLabel->setObjectName(QStringLiteral("RidePullLabel"));
    m_pullLabel->setWordWrap(true);
    layout->addWidget(m_pullLabel);
    auto* rolloutRow = new QHBoxLayout;
    m_rolloutLabel = new QLabel;
    m_rolloutButton = new QPushButton(tr("測定ロールアウトとして使う(&U)"));
    m_rolloutButton->setObjectName(QStringLiteral("RideRolloutButton"));
    rolloutRow->addWidget(m_rolloutLabel, 1);
    rolloutRow->addWidget(m_rolloutButton);
    layout->addLayout(rolloutRow);
    connect(m_rolloutButton, &QPushButton::clicked, this, [this] {
        if (m_result.rolloutMm)
            emit RolloutChosen(std::round(*m_result.rolloutMm));
    });
    m_trace = new RideTraceWidget;
    m_lapTimePanel = new RideLapTimePanel;
    m_events = ReadOnlyTable(QStringLiteral("RideEvents"));
    m_stats = ReadOnlyTable(QStringLiteral("RideStats"));
    m_histogram = ReadOnlyTable(QStringLiteral("RideHistogram"));
    m_histogram->setAccessibleName(tr("回転数の分布 (500 rpm ごとの時間の割合)"));
    // The lap-time headline stays in sight; the tables below share one place, a page each,
    // so the trace keeps its height on a laptop's screen.
    layout->addWidget(m_lapTimePanel->Summary());
    auto* details = new QTabWidget;
    details->setObjectName(QStringLiteral("RideDetails"));
    details->addTab(m_events, tr("コーナーと直線(&K)"));
    details->addTab(m_lapTimePanel, tr("周回タイム(&T)"));
    auto* perSetup = new QWidget;
    auto* perSetupLayout = new QVBoxLayout(perSetup);
    perSetupLayout->addWidget(m_stats);
    perSetupLayout->addWidget(new QLabel(tr("回転数の分布 (500 rpm ごとの時間の割合):")));
    perSetupLayout->addWidget(m_histogram);
    perSetupLayout->addStretch(1); // a single setup's rows stay together at the top
    details->addTab(perSetup, tr("ギアと回転数(&G)"));
    auto* splitter = new QSplitter(Qt::Vertical);
    splitter->addWidget(m_trace);
    splitter->addWidget(details);
    splitter->setStretchFactor(0, 2);
    splitter->setStretchFactor(1, 3);
    splitter->setSizes({260, 300});
    layout->addWidget(splitter, 1);
    Analyse();
}

QWidget* RideTab::CreateToolRow() {
    auto* row = new QWidget;
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* import = new QPushButton(tr("読み込み(&I)..."), row);
    import->setObjectName(QStringLiteral("RideImport"));
    m_lapBox = new QComboBox(row);
    m_lapBox->setObjectName(QStringLiteral("RideLap"));
    m_lapBox->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    auto* lapLabel = new QLabel(tr("ラップ(&L):"), row);
    lapLabel->setBuddy(m_lapBox);
    m_csvButton = new QPushButton(tr("表をCSVで保存..."), row);
    m_pngButton = new QPushButton(tr("グラフをPNGで保存..."), row);
    layout->addWidget(import);
    layout->addWidget(lapLabel);
    layout->addWidget(m_lapBox);
    layout->addWidget(CreatePullFloorBox(row));
    layout->addStretch(1);
    layout->addWidget(m_csvButton);
    layout->addWidget(m_pngButton);
    connect(import, &QPushButton::clicked, this, &RideTab::ImportRequested);
    connect(m_csvButton, &QPushButton::clicked, this, &RideTab::SaveCsvRequested);
    connect(m_pngButton, &QPushButton::clicked, this, &RideTab::SavePngRequested);
    connect(m_lapBox, &QComboBox::currentIndexChanged, this, [this] { Analyse(); });
    return row;
}

// The rider's own pull rpm for a bike with no torque curve; 0 is none. A curve, when there is
// one, still gives the pull: it knows the engine better than a number typed once.
QWidget* RideTab::CreatePullFloorBox(QWidget* row) {
    auto* box = new QWidget(row);
    auto* layout = new QHBoxLayout(box);
    layout->setContentsMargins(0, 0, 0, 0);
    m_pullFloor = new KeptSpinBox(box);
    m_pullFloor->setObjectName(QStringLiteral("RidePullFloor"));
    m_pullFloor->setRange(0, 30000);
    m_pullFloor->setDecimals(0);
    m_pullFloor->setSingleStep(100);
    m_pullFloor->setSuffix(QStringLiteral(" rpm"));
    m_pullFloor->setSpecialValueText(tr("なし"));
    m_pullFloor->setToolTip(tr("トルクカーブのない設定で、コーナーの回転数がこれを下回ると"
                               "琥珀色になります"));
    auto* label = new QLabel(tr("曲線がないときの下限(&W):"), box);
    label->setBuddy(m_pullFloor);
    layout->addWidget(label);
    layout->addWidget(m_pullFloor);
    connect(m_pullFloor, &KeptSpinBox::valueChanged, this, [this] {
        if (!m_setups.empty())
            m_setups.front().pullFloorRpm = PullFloor();
        Analyse();
        emit Edited();
    });
    return box;
}

std::optional<double> RideTab::PullFloor() const {
    const double rpm = m_pullFloor->Number();
    return rpm > 0 ? std::optional(rpm) : std::nullopt;
}

void RideTab::ShowExtras(const BikeExtras& extras) {
    {
        const QSignalBlocker blocker(m_pullFloor);
        m_pullFloor->ShowKept(extras.pullFloorRpm.value_or(0.0));
    }
    if (!m_setups.empty() && m_setups.front().pullFloorRpm != PullFloor()) {
        m_setups.front().pullFloorRpm = PullFloor();
        Analyse();
    }
    m_keptPath = extras.rideLog;
    m_keptColumns = extras.rideColumns;
    m_tyreRolloutMm = extras.tyreRolloutMm;
    ShowRollout();
}

BikeExtras RideTab::Apply(BikeExtras extras) const {
    extras.rideLog = m_keptPath;
    extras.rideColumns = m_keptColumns;
    extras.pullFloorRpm = PullFloor();
    return extras;
}

void RideTab::FollowSetups(const Comparison& comparison) {
    m_setups.clear();
    m_labels.clear();
    const std::vector<std::size_t> indexes = comparison.Setups().ShownIndexes();
    for (std::size_t k = 0; k < comparison.ShownCount() && k < indexes.size(); ++k) {
        std::string label = comparison.Labels()[k];
        if (label.empty())
            label = k == 0 ? tr("この設定").toStdString() : std::to_string(k + 1);
        // The open bike's floor is the box's, even before the window has taken the edit.
        const BikeExtras& extras = comparison.Shown(k).extras;
        m_setups.push_back({label, comparison.Setups().RecordToAnalyse(indexes[k], false), extras,
                            k == 0 ? PullFloor() : extras.pullFloorRpm});
        m_labels.push_back(label);
    }
    m_unit = comparison.Cruise().Unit();
    Analyse();
}

void RideTab::ShowLog(RideLog log, const std::string& keptPath, bool imported,
                      const std::optional<std::string>& columns) {
    m_log = std::move(log);
    ++m_logVersion;
    m_loadedPath = keptPath;
    const QString format = QString::fromStdString(LogFormatName(m_log->format));
    m_logLabel->setText(tr("%1 (%2 形式)、%3 サンプル。%4")
                            .arg(QString::fromStdString(keptPath), format)
                            .arg(m_log->samples.size())
                            .arg(DropsText(m_log->dropped)));
    ShowLaps();
    Analyse();
    if (imported && (m_keptPath != keptPath || m_keptColumns != columns)) {
        m_keptPath = keptPath;
        m_keptColumns = columns;
        emit Edited();
    }
}

void RideTab::ShowColumnsNotUsed(const std::string& why) {
    m_logLabel->setText(m_logLabel->text() + QLatin1Char('\n') +
                        tr("保存された列の指定では読めません (%1)。見出しから推測した列で"
                           "読みます。「読み込み...」で指定し直せます。")
                            .arg(QString::fromStdString(why)));
}

void RideTab::ShowLogProblem(const std::string& message) {
    m_log.reset();
    ++m_logVersion;
    m_loadedPath = m_keptPath;
    m_logLabel->setText(
        tr("保存された走行ログを開けません: %1").arg(QString::fromStdString(message)));
    ShowLaps();
    Analyse();
}

void RideTab::ShowLaps() {
    const QSignalBlocker blocker(m_lapBox);
    m_lapBox->clear();
    m_lapBox->addItem(tr("ログ全体"), kWholeLog);
    if (m_log) {
        for (const int lap : m_log->Laps())
            m_lapBox->addItem(tr("ラップ %1").arg(lap), lap);
    }
    m_lapBox->setCurrentIndex(0);
}

void RideTab::Analyse() {
    m_result = {};
    if (m_log && !m_setups.empty()) {
        const int lap = m_lapBox->currentData().toInt();
        m_result =
            AnalyseRide(*m_log, lap == kWholeLog ? std::nullopt : std::optional(lap), m_setups);
    }
    m_trace->Show(&m_result, m_unit);
    PrepareLap();
    SimulateLaps();
    ShowEvents();
    ShowStats();
    ShowHistogram();
    ShowRollout();
    ShowPullRule();
    m_csvButton->setEnabled(!m_result.samples.empty());
    m_pngButton->setEnabled(!m_result.samples.empty());
    QStringList rules;
    for (const SetupRideStats& stats : m_result.stats) {
        const QString rule = QString::fromStdString(GearRuleText(stats.rule));
        if (!rules.contains(rule))
            rules << rule;
    }
    m_ruleLabel->setText(rules.isEmpty() ? QString()
                                         : tr("ギアの決め方: %1").arg(rules.join(tr("。"))));
}

std::string RideTab::Csv() const {
    return RideEventTable(m_result, m_labels, m_unit).Csv();
}

void RideTab::ShowEvents() {
    const RideEventTable table(m_result, m_labels, m_unit);
    QStringList header;
    std::vector<int> shownColumns;
    for (int c = 0; c < int(table.Header().size()); ++c) {
        if (c >= kFixedColumns && (c - kFixedColumns) % kSetupColumns == 2)
            continue; // the colour says it
        shownColumns.push_back(c);
        // "Gear - label" on two lines: the labels are long, the figures short.
        header << QString::fromStdString(table.Header()[std::size_t(c)])
                      .replace(QStringLiteral(" - "), QStringLiteral("\n"));
    }
    m_events->clear();
    m_events->setColumnCount(int(shownColumns.size()));
    m_events->setHorizontalHeaderLabels(header);
    m_events->setRowCount(int(table.Rows().size()));
    for (int r = 0; r < int(table.Rows().size()); ++r) {
        const RideEventRow& event = m_result.events[std::size_t(r)];
        for (int i = 0; i < int(shownColumns.size()); ++i) {
            const int c = shownColumns[std::size_t(i)];
            QTableWidgetItem* item = TextCell(
                QString::fromStdString(table.Rows()[std::size_t(r)][std::size_t(c)]), c != 1);
            if (c >= kFixedColumns) {
                const SetupMoment& m =
                    event.setups[std::size_t((c - kFixedColumns) / kSetupColumns)];
                if (m.overRev) {
                    item->setBackground(kOverRev);
                    item->setToolTip(event.kind == RideEventKind::StraightEnd
                                         ? tr("リミッターに当たります: より高いギアリングか、"
                                              "もう1段のギアが必要です")
                                         : tr("レブリミットを超えます"));
                } else if (m.belowPull) {
                    item->setBackground(kBelowPull);
                    item->setToolTip(tr("パワーバンドの下限を下回ります"));
                }
            }
            m_events->setItem(r, i, item);
        }
    }
}

void RideTab::ShowStats() {
    m_stats->clear();
    m_stats->setColumnCount(5);
    m_stats->setHorizontalHeaderLabels({tr("設定"), tr("ギアごとの時間"), tr("最高回転数 (rpm)"),
                                        tr("レブリミット超 (s)"), tr("ギアの決め方")});
    m_stats->setRowCount(int(m_result.stats.size()));
    for (int s = 0; s < int(m_result.stats.size()); ++s) {
        const SetupRideStats& stats = m_result.stats[std::size_t(s)];
        QStringList gears;
        for (const auto& [gear, seconds] : stats.timeInGearS) {
            gears << tr("%1: %2 s").arg(QString::fromStdString(GearName(gear)), Fixed(seconds, 1));
        }
        m_stats->setItem(s, 0, TextCell(QString::fromStdString(m_labels[std::size_t(s)]), false));
        m_stats->setItem(
            s, 1,
            TextCell(gears.isEmpty() ? QStringLiteral("-") : gears.join(QStringLiteral(", ")),
                     false));
        m_stats->setItem(s, 2, TextCell(Fixed(stats.maxRpm, 0)));
        QTableWidgetItem* over = TextCell(Fixed(stats.overRevS, 1));
        if (stats.overRevS > 0)
            over->setBackground(kOverRev);
        m_stats->setItem(s, 3, over);
        m_stats->setItem(s, 4, TextCell(QString::fromStdString(GearRuleText(stats.rule)), false));
    }
    m_stats->resizeRowsToContents();
    FitHeightToRows(m_stats);
}

// One row a setup, one column a 500-rpm bin, from the lowest bin any setup uses to the
// highest; each cell shaded by its share, so the rows read as histograms.
void RideTab::ShowHistogram() {
    std::size_t first = SIZE_MAX;
    std::size_t last = 0;
    for (const SetupRideStats& stats : m_result.stats) {
        for (std::size_t b = 0; b < stats.rpmShare.size(); ++b) {
            if (stats.rpmShare[b] > 0) {
                first = std::min(first, b);
                last = std::max(last, b);
            }
        }
    }
    m_histogram->clear();
    if (first == SIZE_MAX) {
        m_histogram->setRowCount(0);
        m_histogram->setColumnCount(0);
        return;
    }
    QStringList header{tr("設定")};
    for (std::size_t b = first; b <= last; ++b)
        header << QStringLiteral("%1-").arg(double(b) * kRpmBinWidth);
    m_histogram->setColumnCount(header.size());
    m_histogram->setHorizontalHeaderLabels(header);
    m_histogram->setRowCount(int(m_result.stats.size()));
    for (int s = 0; s < int(m_result.stats.size()); ++s) {
        const auto& share = m_result.stats[std::size_t(s)].rpmShare;
        m_histogram->setItem(s, 0,
                             TextCell(QString::fromStdString(m_labels[std::size_t(s)]), false));
        for (std::size_t b = first; b <= last; ++b) {
            const double value = b < share.size() ? share[b] : 0.0;
            QTableWidgetItem* item = TextCell(Fixed(value * 100.0, 0) + QStringLiteral(" %"));
            const int shade = 255 - int(std::round(std::min(1.0, value * 4) * 150));
            item->setBackground(QColor(shade, shade, 255));
            m_histogram->setItem(s, int(b - first) + 1, item);
        }
    }
    m_histogram->resizeRowsToContents();
    FitHeightToRows(m_histogram);
}

void RideTab::ShowRollout() {
    const bool has = m_result.rolloutMm.has_value();
    m_rolloutButton->setEnabled(has);
    if (!has) {
        m_rolloutLabel->setText(m_log && !m_log->hasRpm
                                    ? tr("ロールアウト: ログに回転数がないため求められません")
                                    : QString());
        return;
    }
    const QString tyre =
        m_tyreRolloutMm ? Fixed(*m_tyreRolloutMm, 0) + QStringLiteral(" mm") : tr("未設定");
    m_rolloutLabel->setText(tr("走行から求めたロールアウト: %1 mm (測定ロールアウト: %2)")
                                .arg(Fixed(*m_result.rolloutMm, 0), tyre));
}

// The lap's track and the rider's limits depend on the log and the lap alone, so they are
// worked out again only when either changes, and every setup rides the same prepared lap.
void RideTab::PrepareLap() {
    const std::pair<int, int> shown{m_logVersion, m_lapBox->currentData().toInt()};
    if (m_preparedFor == shown && (m_prepared || m_result.samples.empty()))
        return;
    if (m_result.samples.empty()) {
        if (!m_prepared)
            return;
        m_prepared.reset();
    } else {
        m_prepared = std::make_shared<const PreparedRideLap>(PrepareRideLap(m_result));
    }
    m_preparedFor = shown;
    emit LapPrepared(m_prepared);
}

void RideTab::SimulateLaps() {
    m_lapTimes =
        m_prepared && !m_setups.empty() ? SimulateRideLaps(*m_prepared, m_setups) : RideLapTimes{};
    std::vector<SimulatedTrace> traces;
    if (!m_prepared || m_setups.empty()) {
        m_lapTimePanel->Clear();
    } else {
        m_lapTimePanel->Show(m_lapTimes, m_unit);
        for (std::size_t k = 0; k < m_lapTimes.setups.size() && m_lapTimes.problem.empty(); ++k) {
            const SetupLapTime& setup = m_lapTimes.setups[k];
            if (!setup.lap)
                continue;
            SimulatedTrace trace{tr("%1 (計算)").arg(QString::fromStdString(setup.label)),
                                 k == 0 ? QColor(130, 40, 170) : ShiftChartPainter::SetupColor(k),
                                 {}};
            for (const double v : setup.lap->speedMs)
                trace.speedKmh.push_back(v * kKmhPerMs);
            traces.push_back(std::move(trace));
        }
    }
    m_trace->ShowSimulated(std::move(traces));
}

// One sentence when every setup marks its corners by the same rule, else one a setup.
void RideTab::ShowPullRule() {
    QStringList texts;
    for (const SetupRideStats& stats : m_result.stats)
        texts << QString::fromStdString(PullRuleText(stats));
    QStringList shown;
    for (int s = 0; s < texts.size(); ++s) {
        if (texts.count(texts[s]) == texts.size()) {
            shown = QStringList{texts[s]};
            break;
        }
        shown << QStringLiteral("%1: %2").arg(QString::fromStdString(m_labels[std::size_t(s)]),
                                              texts[s]);
    }
    m_pullLabel->setText(shown.join(QLatin1Char('\n')));
}
