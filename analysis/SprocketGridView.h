#pragma once

#include <QColor>
#include <QWidget>

#include <optional>
#include <vector>

#include "core/SpeedUnit.h"
#include "core/SprocketGrid.h"

// The sprocket grid drawn: fronts as rows, rears as columns, each cell the final-ratio change
// and the top speed at the rev limit, coloured by what the pair asks of the chain. Hunting-tooth
// pairs carry a dot, the current pair a thick outline, the chosen pair a dashed one. Hovering a
// cell shows every figure of its pair; clicking one chooses it.
class SprocketGridView : public QWidget {
    Q_OBJECT

public:
    explicit SprocketGridView(QWidget* parent = nullptr);

    void Show(const std::vector<PairFigures>& pairs, const SprocketPair& current, SpeedUnit unit);
    void Choose(const std::optional<SprocketPair>& pair);
    const std::optional<SprocketPair>& Chosen() const { return m_chosen; }

    // The pair under `point`, if any; and the cell a pair is drawn in (empty when not shown).
    std::optional<SprocketPair> PairAt(QPoint point) const;
    QRect CellRect(const SprocketPair& pair) const;
    const PairFigures* Figures(const SprocketPair& pair) const;

    // A cell's colour for the chain: none (the window's base) without chain data.
    static QColor CellColour(const PairFigures& figures);
    QString ToolTipFor(const PairFigures& figures) const;
    // What the rider does for the pair: the chain to fit and where the axle and the wheelbase
    // end; empty when no chain can wrap the pair.
    static QString AdviceText(const ChainFit& fit);
    QString CellText(const PairFigures& figures) const;

    // The size of a grid of `fronts` rows and `rears` columns with its headers.
    static QSize SizeFor(int fronts, int rears);
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

signals:
    void PairClicked(const SprocketPair& pair);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    bool event(QEvent* event) override;

private:
    void PaintHeaders(QPainter& painter) const;
    void PaintCell(QPainter& painter, const PairFigures& figures) const;

    std::vector<PairFigures> m_pairs;
    SprocketPair m_current;
    std::optional<SprocketPair> m_chosen;
    SpeedUnit m_unit = SpeedUnit::Kmh;
    TeethRange m_fronts;
    TeethRange m_rears;
};
