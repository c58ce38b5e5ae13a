#pragma once

#include <QScrollArea>

class SprocketGridView;

// The sprocket grid in a scroll area that asks for room for the whole grid up to 9 fronts by
// 13 rears, and scrolls only a grid larger than that: the default grid shows whole, while a
// wide search range cannot push the window past a laptop's screen.
class SprocketGridScroll : public QScrollArea {
    Q_OBJECT

public:
    static constexpr int kShownFronts = 9;
    static constexpr int kShownRears = 13;

    explicit SprocketGridScroll(SprocketGridView* grid, QWidget* parent = nullptr);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    SprocketGridView* m_grid;
};
