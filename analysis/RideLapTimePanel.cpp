#include "analysis/RideLapTimePanel.h"

#include "analysis/ReadOnlyTable.h"

#include <QLabel>
#include <QTableWidget>
#include <QVBoxLayout>

#include <cmath>

#include "core/NumberFormat.h"
#include "core/PerformanceFigures.h"
#include "core/Units.h"
#include "ride/LapTimeWording.h"

namespace {

constexpr int kFixedColumns = 4; // setup, lap time, difference in s and in %
// Gains and losses under this read as even: the model is not that exact.
constexpr double kEvenS = 0.005;

const QColor kLimiter(255, 170, 170);
const QColor kGains(190, 235, 190);
const QColor kFastest(225, 245, 225);

QString Text(const std::string& text) {
    return QString::fromStdString(text);
}

} // namespace

RideLapTimePanel::RideLapTimePanel(QWidget* parent) : QWidget(parent) {
    auto* layout = new QVBoxLayout(this);
    m_summary = new QLabel(this);
    m_summary->setObjectName(QStringLiteral("RideLapTimeSummary"));
    m_summary->setWordWrap(true);
    m_summary->setTextInteractionFlags(Qt::TextSelectableByMouse);
    m_laps = ReadOnlyTable(QStringLiteral("RideLapTimes"), this);
    m_laps->setAccessibleName(tr("シミュレーションした周回タイム"));
    layout->addWidget(m_laps);
    auto* legend = new QLabel(
        tr("ログの周回を、路面の曲がり具合とライダーのグリップ・ブレーキはそのままに、各設定の"
           "トルクカーブとギアで走らせたタイムです。直線ごとに今の設定との差と最高速を示します。"
           "緑: 今の設定より速い直線、赤: リミッターに当たる直線。"),
        this);
    legend->setObjectName(QStringLiteral("RideLapTimeLegend"));
    legend->setWordWrap(true);
    layout->addWidget(legend);
    layout->addStretch(1); // a few setups' rows stay together at the top
    Clear();
}

void RideLapTimePanel::Clear() {
    m_summary->setText(tr("周回タイム: 走行ログを読み込むと、その周回を各設定で走らせた"
                          "タイムを示します。"));
    m_laps->clear();
    m_laps->setRowCount(0);
    m_laps->setColumnCount(0);
    m_laps->hide();
}

void RideLapTimePanel::Show(const RideLapTimes& times, SpeedUnit unit) {
    if (!times.problem.empty()) {
        Clear();
        m_summary->setText(tr("周回タイム: %1").arg(Text(times.problem)));
        return;
    }
    m_summary->setText(tr("%1。%2").arg(Text(FastestHereText(times)), Text(ModelTrustText(times))));
    ShowTable(times, unit);
    m_laps->show();
}

void RideLapTimePanel::ShowTable(const RideLapTimes& times, SpeedUnit unit) {
    const std::vector<LapStraight>& straights = times.setups.front().lap->straights;
    QStringList header{tr("設定"), tr("周回タイム"), tr("差 (s)"), tr("差 (%)")};
    for (std::size_t k = 0; k < straights.size(); ++k) {
        header << tr("直線 %1\n%2–%3 m")
                      .arg(k + 1)
                      .arg(Text(FormatFixed(straights[k].fromM, 0)),
                           Text(FormatFixed(straights[k].toM, 0)));
    }
    m_laps->clear();
    m_laps->setColumnCount(int(header.size()));
    m_laps->setHorizontalHeaderLabels(header);
    m_laps->setRowCount(int(times.setups.size()));
    const std::size_t fastest = times.Fastest();
    const double currentS = times.setups.front().lap->lapTimeS;
    for (int r = 0; r < int(times.setups.size()); ++r) {
        const SetupLapTime& setup = times.setups[std::size_t(r)];
        QTableWidgetItem* label = TextCell(Text(setup.label), false);
        if (std::size_t(r) == fastest && setup.lap)
            label->setBackground(kFastest);
        m_laps->setItem(r, 0, label);
        if (!setup.lap) {
            m_laps->setItem(r, 1, TextCell(Text(setup.reason), false));
            continue;
        }
        m_laps->setItem(r, 1, TextCell(Text(StopwatchTime(setup.lap->lapTimeS))));
        m_laps->setItem(r, 2, TextCell(Text(SignedDifference(setup.deltaS, 2))));
        m_laps->setItem(r, 3, TextCell(Text(SignedDifference(setup.deltaS / currentS * 100.0, 2))));
        for (std::size_t k = 0; k < setup.lap->straights.size() && k < straights.size(); ++k) {
            const LapStraight& straight = setup.lap->straights[k];
            const double delta = setup.straightDeltaS[k];
            QTableWidgetItem* item = TextCell(
                tr("%1 s, %2 %3")
                    .arg(Text(SignedDifference(delta, 2)),
                         Text(FormatFixed(KmhToUnit(straight.topSpeedMs * kKmhPerMs, unit), 0)),
                         Text(SpeedUnitText(unit))));
            if (straight.limiter) {
                item->setBackground(kLimiter);
                item->setToolTip(tr("この直線でリミッターに当たります: より高いギアリングか、"
                                    "もう1段のギアが必要です"));
            } else if (delta < -kEvenS) {
                item->setBackground(kGains);
                item->setToolTip(tr("この直線で今の設定より速い"));
            }
            m_laps->setItem(r, kFixedColumns + int(k), item);
        }
    }
    m_laps->resizeRowsToContents();
    // Room for the scroll bar a lap of many straights brings.
    FitHeightToRows(m_laps, true);
}
