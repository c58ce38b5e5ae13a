#include "analysis/SideBySideOrStacked.h"

#include <QBoxLayout>
#include <QEvent>
#include <QResizeEvent>

SideBySideOrStacked::SideBySideOrStacked(QWidget* first, QWidget* second, QWidget* parent)
    : QWidget(parent), m_first(first), m_second(second),
      m_layout(new QBoxLayout(QBoxLayout::LeftToRight, this)) {
    m_layout->setContentsMargins(0, 0, 0, 0);
    m_layout->addWidget(first, 0, Qt::AlignTop);
    m_layout->addWidget(second, 1);
}

bool SideBySideOrStacked::Stacked() const {
    return m_layout->direction() == QBoxLayout::TopToBottom;
}

int SideBySideOrStacked::SideBySideWidth() const {
    return m_first->sizeHint().width() + m_layout->spacing() + m_second->sizeHint().width();
}

// Stacked, the pair needs only the wider of the two.
QSize SideBySideOrStacked::minimumSizeHint() const {
    const QSize first = m_first->minimumSizeHint();
    const QSize second = m_second->minimumSizeHint();
    const int width = std::max(first.width(), second.width());
    return Stacked() ? QSize(width, first.height() + m_layout->spacing() + second.height())
                     : QSize(width, std::max(first.height(), second.height()));
}

void SideBySideOrStacked::Arrange(int width) {
    const auto direction =
        width >= SideBySideWidth() ? QBoxLayout::LeftToRight : QBoxLayout::TopToBottom;
    if (direction == m_layout->direction())
        return;
    m_layout->setDirection(direction);
    m_layout->setAlignment(m_first,
                           direction == QBoxLayout::LeftToRight ? Qt::AlignTop : Qt::Alignment());
    updateGeometry();
}

void SideBySideOrStacked::resizeEvent(QResizeEvent* event) {
    Arrange(event->size().width());
    QWidget::resizeEvent(event);
}

// A table that grows wider (more setups compared) may no longer fit beside the other.
bool SideBySideOrStacked::event(QEvent* event) {
    if (event->type() == QEvent::LayoutRequest)
        Arrange(width());
    return QWidget::event(event);
}
