#include "analysis/SprocketGridScroll.h"

#include <QEvent>
#include <QScrollBar>
#include <QStyle>

#include "analysis/SprocketGridView.h"

SprocketGridScroll::SprocketGridScroll(SprocketGridView* grid, QWidget* parent)
    : QScrollArea(parent), m_grid(grid) {
    setObjectName(QStringLiteral("SprocketGridScroll"));
    setFrameShape(QFrame::NoFrame);
    setWidgetResizable(false);
    setWidget(grid);
    grid->installEventFilter(this);
}

QSize SprocketGridScroll::sizeHint() const {
    const QSize grid = m_grid->sizeHint();
    const QSize most = SprocketGridView::SizeFor(kShownFronts, kShownRears);
    QSize shown = grid.boundedTo(most);
    // A scroll bar along one side takes its room from the other.
    const int bar = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this);
    if (grid.width() > most.width())
        shown.rheight() += bar;
    if (grid.height() > most.height())
        shown.rwidth() += bar;
    return shown + QSize(2 * frameWidth(), 2 * frameWidth());
}

// The grid takes its own size whenever its range changes; the area's request follows it.
bool SprocketGridScroll::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_grid && event->type() == QEvent::Resize)
        updateGeometry();
    return QScrollArea::eventFilter(watched, event);
}
