#include "analysis/SprocketGridView.h"

#include <QHelpEvent>
#include <QLocale>
#include <QMouseEvent>
#include <QPainter>
#include <QToolTip>

#include <algorithm>
#include <cmath>

namespace {

constexpr int kCellWidth = 78;
constexpr int kCellHeight = 38;
constexpr int kHeaderWidth = 44;
constexpr int kHeaderHeight = 22;
constexpr int kHuntingDot = 6;

const QColor kFitsColour(0xc8, 0xe6, 0xc9);
const QColor kOtherChainColour(0xff, 0xe0, 0xb2);
const QColor kCannotFitColour(0xff, 0xcd, 0xd2);

QString Number(double value, int decimals) {
    return QLocale::c().toString(value, 'f', decimals);
}

QString Signed(double value, int decimals) {
    const QString text = Number(value, decimals);
    return value > 0 && text != Number(0, decimals) ? QStringLiteral("+") + text : text;
}

QString Unit(SpeedUnit unit) {
    return QString::fromStdString(SpeedUnitText(unit));
}

} // namespace

SprocketGridView::SprocketGridView(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("SprocketGrid"));
    setMouseTracking(true);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void SprocketGridView::Show(const std::vector<PairFigures>& pairs, const SprocketPair& current,
                            SpeedUnit unit) {
    m_pairs = pairs;
    m_current = current;
    m_unit = unit;
    m_fronts = {};
    m_rears = {};
    if (!pairs.empty()) {
        const auto [fMin, fMax] =
            std::minmax_element(pairs.begin(), pairs.end(),
                                [](auto& a, auto& b) { return a.pair.front < b.pair.front; });
        const auto [rMin, rMax] = std::minmax_element(
            pairs.begin(), pairs.end(), [](auto& a, auto& b) { return a.pair.rear < b.pair.rear; });
        m_fronts = {fMin->pair.front, fMax->pair.front};
        m_rears = {rMin->pair.rear, rMax->pair.rear};
    }
    if (m_chosen && Figures(*m_chosen) == nullptr)
        m_chosen.reset();
    updateGeometry();
    // In a scroll area no layout sizes the grid: it takes the size its range needs itself.
    resize(sizeHint());
    update();
}

void SprocketGridView::Choose(const std::optional<SprocketPair>& pair) {
    m_chosen = pair;
    update();
}

QSize SprocketGridView::SizeFor(int fronts, int rears) {
    return {kHeaderWidth + rears * kCellWidth + 1, kHeaderHeight + fronts * kCellHeight + 1};
}

QSize SprocketGridView::sizeHint() const {
    if (m_pairs.empty())
        return {kHeaderWidth, kHeaderHeight};
    return SizeFor(m_fronts.Count(), m_rears.Count());
}

QRect SprocketGridView::CellRect(const SprocketPair& pair) const {
    if (Figures(pair) == nullptr)
        return {};
    return {kHeaderWidth + (pair.rear - m_rears.from) * kCellWidth,
            kHeaderHeight + (pair.front - m_fronts.from) * kCellHeight, kCellWidth, kCellHeight};
}

std::optional<SprocketPair> SprocketGridView::PairAt(QPoint point) const {
    if (m_pairs.empty() || point.x() < kHeaderWidth || point.y() < kHeaderHeight)
        return std::nullopt;
    const SprocketPair pair{m_fronts.from + (point.y() - kHeaderHeight) / kCellHeight,
                            m_rears.from + (point.x() - kHeaderWidth) / kCellWidth};
    if (Figures(pair) == nullptr)
        return std::nullopt;
    return pair;
}

const PairFigures* SprocketGridView::Figures(const SprocketPair& pair) const {
    const auto found = std::find_if(m_pairs.begin(), m_pairs.end(),
                                    [&](const PairFigures& f) { return f.pair == pair; });
    return found == m_pairs.end() ? nullptr : &*found;
}

QColor SprocketGridView::CellColour(const PairFigures& figures) {
    if (!figures.chain)
        return {};
    switch (figures.chain->verdict) {
    case ChainFit::Verdict::FitsCurrentChain:
        return kFitsColour;
    case ChainFit::Verdict::NeedsOtherChain:
        return kOtherChainColour;
    case ChainFit::Verdict::CannotFit:
        break;
    }
    return kCannotFitColour;
}

QString SprocketGridView::CellText(const PairFigures& figures) const {
    QString text = Signed(figures.ratioChangePercent, 1) + QStringLiteral(" %");
    if (figures.topSpeedKmh)
        text += u'\n' + Number(KmhToUnit(*figures.topSpeedKmh, m_unit), 0) + u' ' + Unit(m_unit);
    return text;
}

namespace {

QString VerdictText(ChainFit::Verdict verdict) {
    switch (verdict) {
    case ChainFit::Verdict::FitsCurrentChain:
        return SprocketGridView::tr("今のチェーンのままアジャスターの範囲に収まります");
    case ChainFit::Verdict::NeedsOtherChain:
        return SprocketGridView::tr("別の長さのチェーンが要ります");
    case ChainFit::Verdict::CannotFit:
        break;
    }
    return SprocketGridView::tr("どの長さのチェーンでもアジャスターの範囲に収まりません");
}

// Positive moves are back (the wheelbase grows).
QString MoveText(double moveMm) {
    const QString size = Number(std::abs(moveMm), 1);
    return moveMm >= 0 ? SprocketGridView::tr("後ろへ %1 mm").arg(size)
                       : SprocketGridView::tr("前へ %1 mm").arg(size);
}

QStringList ChainLines(const ChainFit& fit) {
    QStringList lines;
    lines << SprocketGridView::tr("今の軸間距離で要るリンク数: %1").arg(Number(fit.linksExact, 2));
    if (fit.axleMoveMm)
        lines << SprocketGridView::tr("今のチェーンでのアクスル移動: %1")
                     .arg(MoveText(*fit.axleMoveMm));
    lines << VerdictText(fit.verdict);
    const QString advice = SprocketGridView::AdviceText(fit);
    if (!advice.isEmpty())
        lines << advice;
    return lines;
}

} // namespace

QString SprocketGridView::AdviceText(const ChainFit& fit) {
    if (!fit.advised)
        return {};
    const ChainFit::Chain& chain = *fit.advised;
    const QString what = fit.verdict == ChainFit::Verdict::FitsCurrentChain
                             ? tr("今の %1 リンクのまま").arg(chain.links)
                             : tr("%1 リンクのチェーンを付ける").arg(chain.links);
    // The move as the rider reads it, to the tenth of a millimetre.
    const QString size = Number(std::abs(chain.axleMoveMm), 1);
    QString where;
    if (size == Number(0, 1))
        where = tr("アクスルは今の位置のままで、ホイールベースは変わりません");
    else if (chain.axleMoveMm > 0)
        where = tr("アクスルは今より %1 mm 後ろになり、ホイールベースは %1 mm 伸びます").arg(size);
    else
        where = tr("アクスルは今より %1 mm 前になり、ホイールベースは %1 mm 縮みます").arg(size);
    return what + QStringLiteral(": ") + where;
}

QString SprocketGridView::ToolTipFor(const PairFigures& f) const {
    QStringList lines;
    lines << tr("フロント %1 / リア %2 (減速比 %3)")
                 .arg(f.pair.front)
                 .arg(f.pair.rear)
                 .arg(Number(f.ratio, 4));
    lines << tr("最終減速比の変化: %1 %").arg(Signed(f.ratioChangePercent, 2));
    if (f.topSpeedKmh)
        lines << tr("レブリミットでの最高速: %1 %2")
                     .arg(Number(KmhToUnit(*f.topSpeedKmh, m_unit), 1), Unit(m_unit));
    if (f.cruiseRpm)
        lines << tr("トップギアでの巡航回転数: %1 rpm").arg(Number(*f.cruiseRpm, 0));
    lines << (f.huntingTooth ? tr("ハンティングトゥース (歯数に公約数なし)")
                             : tr("ハンティングトゥースではありません"));
    if (f.chain)
        lines << ChainLines(*f.chain);
    return lines.join(u'\n');
}

void SprocketGridView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), palette().color(QPalette::Window));
    if (m_pairs.empty())
        return;
    PaintHeaders(painter);
    for (const PairFigures& figures : m_pairs)
        PaintCell(painter, figures);
}

void SprocketGridView::PaintHeaders(QPainter& painter) const {
    painter.setPen(palette().color(QPalette::WindowText));
    const QRect corner(0, 0, kHeaderWidth, kHeaderHeight);
    painter.drawText(corner, Qt::AlignCenter, tr("前／後"));
    for (int rear = m_rears.from; rear <= m_rears.to; ++rear) {
        const QRect cell(kHeaderWidth + (rear - m_rears.from) * kCellWidth, 0, kCellWidth,
                         kHeaderHeight);
        painter.drawText(cell, Qt::AlignCenter, QString::number(rear));
    }
    for (int front = m_fronts.from; front <= m_fronts.to; ++front) {
        const QRect cell(0, kHeaderHeight + (front - m_fronts.from) * kCellHeight, kHeaderWidth,
                         kCellHeight);
        painter.drawText(cell, Qt::AlignCenter, QString::number(front));
    }
}

void SprocketGridView::PaintCell(QPainter& painter, const PairFigures& figures) const {
    const QRect cell = CellRect(figures.pair);
    const QColor colour = CellColour(figures);
    painter.fillRect(cell, colour.isValid() ? colour : palette().color(QPalette::Base));
    painter.setPen(QColor(0x20, 0x20, 0x20));
    painter.drawText(cell, Qt::AlignCenter, CellText(figures));
    painter.setPen(palette().color(QPalette::Mid));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(cell);
    if (figures.huntingTooth) {
        painter.setBrush(QColor(0x30, 0x30, 0x30));
        painter.drawEllipse(cell.right() - kHuntingDot - 3, cell.top() + 3, kHuntingDot,
                            kHuntingDot);
        painter.setBrush(Qt::NoBrush);
    }
    if (figures.pair == m_current) {
        painter.setPen(QPen(QColor(0x0d, 0x47, 0xa1), 3));
        painter.drawRect(cell.adjusted(1, 1, -1, -1));
    }
    if (m_chosen && figures.pair == *m_chosen) {
        painter.setPen(QPen(QColor(0x20, 0x20, 0x20), 2, Qt::DashLine));
        painter.drawRect(cell.adjusted(4, 4, -4, -4));
    }
}

void SprocketGridView::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton)
        return;
    if (const auto pair = PairAt(event->position().toPoint())) {
        Choose(pair);
        emit PairClicked(*pair);
    }
}

bool SprocketGridView::event(QEvent* event) {
    if (event->type() != QEvent::ToolTip)
        return QWidget::event(event);
    auto* help = static_cast<QHelpEvent*>(event);
    const auto pair = PairAt(help->pos());
    if (pair)
        QToolTip::showText(help->globalPos(), ToolTipFor(*Figures(*pair)), this, CellRect(*pair));
    else
        QToolTip::hideText();
    return true;
}
