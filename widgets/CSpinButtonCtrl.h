#pragma once

#include <QLineEdit>
#include <QPointer>
#include <QTimer>
#include <QWidget>

// Our up-down control: two arrow buttons in their own rectangle beside a buddy box. It keeps
// a position within a range and writes it into the buddy as an integer; the Up and Down
// arrow keys in the buddy act as its buttons. It writes its position into the buddy when it is
// created, and its default range runs from 100 (lower) to 0 (upper), so that "up" counts down until
// someone sets the range.
//
// Before each step it reads the buddy: an integer text (blanks around allowed) becomes the
// position, clamped into the range; any other text leaves the last position in force. The
// buddy is rewritten only when its text differs from the new position.
class CSpinButtonCtrl : public QWidget {
    Q_OBJECT

public:
    CSpinButtonCtrl(QLineEdit* buddy, QWidget* parent);

    // "Up" moves toward `upper`, which may be below `lower`.
    void SetRange(int lower, int upper);
    int GetLower() const { return m_lower; }
    int GetUpper() const { return m_upper; }
    int GetPos() const { return m_pos; }
    QLineEdit* GetBuddy() const { return m_buddy; }

    // What a click on the upper or lower arrow does.
    void StepUp() { Step(+1); }
    void StepDown() { Step(-1); }

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    enum class Arrow { None, Up, Down };

    void Step(int direction);
    int Clamp(int value) const;
    void WritePosition();
    void OnRepeat();

    QPointer<QLineEdit> m_buddy;
    int m_lower = 100;
    int m_upper = 0;
    int m_pos = 0;
    Arrow m_pressed = Arrow::None;
    QTimer m_repeat; // a held arrow keeps stepping
};
