/*
 * Mouse presses and the buddy's arrow keys both end in Step, which reads the buddy, moves one unit
 * and writes the result back through WritePosition. A held left button steps at once, then again
 * after 400 ms, then every 80 ms until it is released. m_pressed is shared by the mouse handlers,
 * the repeat timer and painting, which draws the pressed half sunken.
 */
#include "widgets/CSpinButtonCtrl.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOption>
#include <algorithm>

namespace {

constexpr int kFirstRepeatDelayMs = 400;
constexpr int kRepeatIntervalMs = 80;

} // namespace

CSpinButtonCtrl::CSpinButtonCtrl(QLineEdit* buddy, QWidget* parent)
    : QWidget(parent), m_buddy(buddy) {
    // Clicking the arrows takes no focus, so typing stays in the buddy or wherever the focus
    // already was.
    setFocusPolicy(Qt::NoFocus);
    // paintEvent fills the whole rectangle itself, so Qt need not erase it first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    connect(&m_repeat, &QTimer::timeout, this, &CSpinButtonCtrl::OnRepeat);
    if (m_buddy) {
        // Lets eventFilter see the buddy's Up and Down keys before the box does.
        m_buddy->installEventFilter(this);
    }
    // With no range set yet this writes "0", the default position.
    WritePosition();
}

void CSpinButtonCtrl::SetRange(int lower, int upper) {
    m_lower = lower;
    m_upper = upper;
    // Only the position is clamped; the buddy keeps its text until the next step. Example: from
    // the default range 100..0 at 0, SetRange(1, 10) makes the position 1.
    m_pos = Clamp(m_pos);
}

int CSpinButtonCtrl::Clamp(int value) const {
    // min and max allow a range given backwards: with the defaults 100 and 0 the value is clamped
    // into 0..100.
    return std::clamp(value, std::min(m_lower, m_upper), std::max(m_lower, m_upper));
}

void CSpinButtonCtrl::Step(int direction) {
    if (m_buddy) {
        bool isInteger = false;
        // "  42 " gives 42; an empty or non-numeric text fails the conversion and leaves m_pos
        // unchanged.
        const int typed = m_buddy->text().trimmed().toInt(&isInteger);
        if (isInteger) {
            m_pos = Clamp(typed);
        }
    }
    // With the defaults (lower 100, upper 0) this is -1, so StepUp from 50 gives 49. With lower
    // equal to upper it is 1, and the clamp keeps the position in place.
    const int towardUpper = m_upper >= m_lower ? 1 : -1;
    m_pos = Clamp(m_pos + direction * towardUpper);
    WritePosition();
}

void CSpinButtonCtrl::WritePosition() {
    const QString text = QString::number(m_pos);
    // An unchanged text is not set again, so the box sends no change notification for it.
    if (m_buddy && m_buddy->text() != text) {
        m_buddy->setText(text);
    }
}

QSize CSpinButtonCtrl::sizeHint() const {
    return {16, 22};
}

void CSpinButtonCtrl::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const int half = height() / 2;
    // An odd height gives the extra pixel to the lower half: 23 becomes 11 and 12.
    const QRect halves[2] = {QRect(0, 0, width(), half), QRect(0, half, width(), height() - half)};
    const Arrow arrows[2] = {Arrow::Up, Arrow::Down};
    const QStyle::PrimitiveElement indicators[2] = {QStyle::PE_IndicatorArrowUp,
                                                    QStyle::PE_IndicatorArrowDown};
    painter.fillRect(rect(), palette().button());
    for (int i = 0; i < 2; ++i) {
        QStyleOptionButton button;
        button.initFrom(this);
        button.rect = halves[i];
        button.state |= m_pressed == arrows[i] ? QStyle::State_Sunken : QStyle::State_Raised;
        style()->drawPrimitive(QStyle::PE_PanelButtonBevel, &button, &painter, this);
        QStyleOption arrow;
        arrow.initFrom(this);
        arrow.rect = halves[i].adjusted(1, 1, -1, -1);
        style()->drawPrimitive(indicators[i], &arrow, &painter, this);
    }
}

void CSpinButtonCtrl::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) {
        return;
    }
    m_pressed = event->position().y() < height() / 2.0 ? Arrow::Up : Arrow::Down;
    // The first step happens on the press itself; the timer starts only afterwards, so this call
    // still keeps the 400 ms first delay.
    OnRepeat();
    m_repeat.start(kFirstRepeatDelayMs);
    update();
}

void CSpinButtonCtrl::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) {
        return;
    }
    m_pressed = Arrow::None;
    m_repeat.stop();
    update();
}

void CSpinButtonCtrl::OnRepeat() {
    // True only on a timer timeout: the first timeout shortens the delay to the 80 ms repeat
    // interval.
    if (m_repeat.isActive()) {
        m_repeat.setInterval(kRepeatIntervalMs);
    }
    if (m_pressed == Arrow::Up) {
        StepUp();
    } else if (m_pressed == Arrow::Down) {
        StepDown();
    }
}

bool CSpinButtonCtrl::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_buddy && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        // Only bare or keypad arrows step; with Shift, Ctrl or Alt the key goes on to the box.
        if (key->modifiers() == Qt::NoModifier || key->modifiers() == Qt::KeypadModifier) {
            if (key->key() == Qt::Key_Up) {
                StepUp();
                // Returning true consumes the key, so the box never sees it.
                return true;
            }
            if (key->key() == Qt::Key_Down) {
                StepDown();
                return true;
            }
        }
    }
    return QWidget::eventFilter(watched, event);
}
