#include <QFontMetricsF>
#include <QPainter>

#include <algorithm>
#include <cmath>

#include "analysis/GearingSheet.h"
#include "analysis/RideTracePainter.h"
#include "core/VisibleText.h"
#include "ride/LapTimeWording.h"
#include "ride/RideEventTable.h"

// The sheet's ride page: the Ride tab's trace and its corners-and-straights table for the lap
// the tab shows, red and amber as the tab colours them, with a legend saying why.

namespace {

constexpr double kGap = 14;
constexpr double kPad = 3;
constexpr double kTraceAspect = 0.42; // height to width: the trace is a long lap
constexpr int kTraceFontPixels = 11;
constexpr int kRowPixels = 10;
constexpr std::size_t kFixedColumns = 5; // #, kind, time, distance, speed
constexpr std::size_t kSetupColumns = 3; // gear, rpm, the CSV's over-the-limit flag
const QColor kMuted(0x55, 0x55, 0x55);
const QColor kGrid(0xbb, 0xbb, 0xbb);
const QColor kStripe(0xf7, 0xf7, 0xf7);
// The tab's colours, so the paper reads as the screen does.
const QColor kOverRev(255, 170, 170);
const QColor kBelowPull(255, 215, 120);

QString Utf8(const std::string& text) {
    return QString::fromStdString(text);
}

QColor Fill(GearingSheet::CellMark mark) {
    switch (mark) {
    case GearingSheet::CellMark::OverRev:
        return kOverRev;
    case GearingSheet::CellMark::BelowPull:
        return kBelowPull;
    case GearingSheet::CellMark::None:
        break;
    }
    return Qt::transparent;
}

} // namespace

bool GearingSheet::HasRidePage() const {
    return m_content.ride && m_content.ride->result.samples.size() >= 2;
}

QStringList GearingSheet::RideHeader() const {
    QStringList header;
    if (!m_content.ride)
        return header;
    const RideEventTable table(m_content.ride->result, m_content.ride->labels, m_content.unit);
    for (std::size_t c = 0; c < table.Header().size(); ++c) {
        if (c < kFixedColumns || (c - kFixedColumns) % kSetupColumns != 2)
            header << Utf8(table.Header()[c]).replace(QStringLiteral(" - "), QStringLiteral("\n"));
    }
    return header;
}

std::vector<std::vector<GearingSheet::RideCell>> GearingSheet::RideRows() const {
    std::vector<std::vector<RideCell>> rows;
    if (!m_content.ride)
        return rows;
    const RideResult& result = m_content.ride->result;
    const RideEventTable table(result, m_content.ride->labels, m_content.unit);
    for (std::size_t r = 0; r < table.Rows().size() && r < result.events.size(); ++r) {
        const std::vector<std::string>& texts = table.Rows()[r];
        std::vector<RideCell> row;
        for (std::size_t c = 0; c < texts.size(); ++c) {
            if (c < kFixedColumns) {
                row.push_back({Utf8(texts[c])});
                continue;
            }
            const std::size_t setup = (c - kFixedColumns) / kSetupColumns;
            if ((c - kFixedColumns) % kSetupColumns == 2 || setup >= result.events[r].setups.size())
                continue;
            const SetupMoment& m = result.events[r].setups[setup];
            const CellMark mark = m.overRev     ? CellMark::OverRev
                                  : m.belowPull ? CellMark::BelowPull
                                                : CellMark::None;
            row.push_back({Utf8(texts[c]), mark});
        }
        rows.push_back(std::move(row));
    }
    return rows;
}

void GearingSheet::PaintRidePage(QPainter& painter, QRectF area) const {
    const auto below = [&area](double y) {
        return QRectF(area.left(), y, area.width(), std::max(0.0, area.bottom() - y));
    };
    double y = area.top();
    y += PaintRideTitle(painter, below(y)) + kGap;
    const QSize trace(int(area.width()),
                      int(std::min(area.width() * kTraceAspect, std::max(0.0, area.bottom() - y))));
    painter.save();
    painter.translate(area.left(), y);
    painter.setFont(Font(kTraceFontPixels));
    painter.setPen(Qt::black);
    // One column a unit of the page's width: the trace is thinned to what the page can show.
    RideTracePainter(&m_content.ride->result, m_content.unit, trace).Paint(painter);
    painter.restore();
    y += trace.height() + kGap;
    y += PaintRideLegend(painter, below(y)) + kGap / 2;
    PaintRideTable(painter, below(y));
}

// "Ride log", then the log and the lap, how the gears were worked out and the lap times.
double GearingSheet::PaintRideTitle(QPainter& painter, QRectF area) const {
    const RideResult& result = m_content.ride->result;
    const QFont title = Font(18, true);
    const QFont small = Font(11);
    const double titleHeight = QFontMetricsF(title).height();
    painter.setPen(Qt::black);
    painter.setFont(title);
    painter.drawText(QRectF(area.left(), area.top(), area.width(), titleHeight),
                     Qt::AlignLeft | Qt::AlignVCenter, tr("走行ログ: %1").arg(Title()));
    const QString lap = result.lap ? tr("ラップ %1").arg(*result.lap) : tr("ログ全体");
    QStringList lines{QStringLiteral("%1 (%2)").arg(Utf8(VisibleText(m_content.ride->log)), lap)};
    for (const SetupRideStats& stats : result.stats) {
        const QString rule = tr("ギアの決め方: %1").arg(Utf8(GearRuleText(stats.rule)));
        if (!lines.contains(rule))
            lines << rule;
    }
    // The lap times as the tab gives them: a setup a line, the fastest, how far to trust them.
    const RideLapTimes& times = m_content.ride->lapTimes;
    if (times.problem.empty() && !times.setups.empty()) {
        for (const SetupLapTime& setup : times.setups)
            lines << Utf8(SetupLapTimeLine(setup));
        lines << Utf8(FastestHereText(times)) << Utf8(ModelTrustText(times));
    }
    painter.setFont(small);
    painter.setPen(kMuted);
    const QFontMetricsF metrics(small);
    double y = area.top() + titleHeight + 2;
    for (const QString& line : lines) {
        painter.drawText(QRectF(area.left(), y, area.width(), metrics.height()),
                         Qt::AlignLeft | Qt::AlignVCenter,
                         metrics.elidedText(line, Qt::ElideMiddle, area.width()));
        y += metrics.height();
    }
    return y - area.top();
}

// What red and amber mean, each beside a swatch of its colour: the amber's rule is each
// setup's (a torque curve's pull or the rider's floor), named once when all share it.
double GearingSheet::PaintRideLegend(QPainter& painter, QRectF area) const {
    const RideResult& result = m_content.ride->result;
    std::vector<std::pair<QColor, QString>> lines{
        {kOverRev, tr("赤: レブリミットを超えます (ストレートエンドではリミッターに当たります: "
                      "より高いギアリングか、もう1段のギアが必要です)")}};
    QStringList pulls;
    for (const SetupRideStats& stats : result.stats)
        pulls << Utf8(PullRuleText(stats));
    for (int s = 0; s < pulls.size(); ++s) {
        if (pulls.count(pulls[s]) == pulls.size()) {
            lines.push_back({kBelowPull, pulls[s]});
            break;
        }
        lines.push_back(
            {kBelowPull, QStringLiteral("%1: %2").arg(
                             Utf8(VisibleText(m_content.ride->labels[std::size_t(s)])), pulls[s])});
    }
    const QFont font = Font(kRowPixels);
    const QFontMetricsF metrics(font);
    const double line = metrics.height() + 2;
    const double swatch = metrics.height() - 2;
    painter.setFont(font);
    double y = area.top();
    for (const auto& [color, text] : lines) {
        painter.fillRect(QRectF(area.left(), y + 2, swatch * 1.6, swatch), color);
        painter.setPen(Qt::black);
        const double x = area.left() + swatch * 1.6 + 6;
        painter.drawText(QRectF(x, y, area.right() - x, line), Qt::AlignLeft | Qt::AlignVCenter,
                         metrics.elidedText(text, Qt::ElideRight, area.right() - x));
        y += line;
    }
    return y - area.top();
}

// The number is narrow and the kind as wide as its longest word; the figures share the rest.
std::vector<QRectF> GearingSheet::RideColumns(QRectF area, int count) const {
    const QFontMetricsF metrics(Font(kRowPixels));
    const double number = metrics.horizontalAdvance(QStringLiteral("000")) + 2 * kPad;
    const double kind =
        std::max(
            metrics.horizontalAdvance(Utf8(RideEventTable::KindText(RideEventKind::Corner))),
            metrics.horizontalAdvance(Utf8(RideEventTable::KindText(RideEventKind::StraightEnd)))) +
        2 * kPad;
    const double other = std::max(0.0, area.width() - number - kind) / std::max(1, count - 2);
    std::vector<QRectF> columns;
    double x = area.left();
    for (int c = 0; c < count; ++c) {
        const double width = c == 0 ? number : c == 1 ? kind : other;
        columns.emplace_back(x, area.top(), width, area.height());
        x += width;
    }
    return columns;
}

// As many rows as the page holds; a line under the table says how many more the CSV has.
void GearingSheet::PaintRideTable(QPainter& painter, QRectF area) const {
    const QStringList header = RideHeader();
    const std::vector<std::vector<RideCell>> rows = RideRows();
    const std::vector<QRectF> columns = RideColumns(area, int(header.size()));
    const double headerHeight = PaintTableHeader(painter, area, columns, header);
    const QFont font = Font(kRowPixels);
    const QFontMetricsF metrics(font);
    const double rowHeight = metrics.height() + 2 * kPad;
    const double room = area.height() - headerHeight - rowHeight; // a line for "more"
    const std::size_t fits = rows.size() * rowHeight <= area.height() - headerHeight
                                 ? rows.size()
                                 : std::size_t(std::max(0.0, std::floor(room / rowHeight)));
    const std::size_t shown = std::min(rows.size(), fits);
    const double bodyTop = area.top() + headerHeight;
    painter.setFont(font);
    for (std::size_t r = 0; r < shown; ++r) {
        const double y = bodyTop + double(r) * rowHeight;
        if (r % 2 == 1)
            painter.fillRect(QRectF(area.left(), y, area.width(), rowHeight), kStripe);
        for (std::size_t c = 0; c < columns.size() && c < rows[r].size(); ++c) {
            const RideCell& cell = rows[r][c];
            if (cell.mark != CellMark::None)
                painter.fillRect(QRectF(columns[c].left(), y, columns[c].width(), rowHeight),
                                 Fill(cell.mark));
            painter.setPen(Qt::black);
            painter.drawText(
                QRectF(columns[c].left() + kPad, y, columns[c].width() - 2 * kPad, rowHeight),
                (c == 1 ? Qt::AlignLeft : Qt::AlignRight) | Qt::AlignVCenter,
                metrics.elidedText(cell.text, Qt::ElideRight, columns[c].width() - 2 * kPad));
        }
    }
    const QRectF whole(area.left(), area.top(), area.width(),
                       headerHeight + double(std::max<std::size_t>(shown, 1)) * rowHeight);
    PaintTableGrid(painter, whole, bodyTop, int(shown), rowHeight, columns);
    if (shown == 0 && rows.empty()) {
        painter.setPen(kMuted);
        painter.drawText(QRectF(area.left(), bodyTop, area.width(), rowHeight), Qt::AlignCenter,
                         tr("コーナーもストレートエンドもありません"));
    }
    if (shown < rows.size()) {
        painter.setPen(kMuted);
        painter.drawText(QRectF(area.left(), whole.bottom(), area.width(), rowHeight),
                         Qt::AlignLeft | Qt::AlignVCenter,
                         tr("ほかに %1 件あります (表を CSV で保存するとすべて入ります)")
                             .arg(rows.size() - shown));
    }
}
