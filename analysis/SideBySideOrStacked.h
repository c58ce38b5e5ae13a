#pragma once

#include <QWidget>

class QBoxLayout;

// Two widgets side by side while the width holds both at their preferred widths, the second
// under the first when it does not, so a narrow window shows the second whole instead of
// cutting its columns off. The choice follows the width alone: the widgets' preferred widths
// do not depend on where they stand, so resizing never flips it back and forth.
class SideBySideOrStacked : public QWidget {
    Q_OBJECT

public:
    SideBySideOrStacked(QWidget* first, QWidget* second, QWidget* parent = nullptr);

    bool Stacked() const;
    QSize minimumSizeHint() const override;

protected:
    void resizeEvent(QResizeEvent* event) override;
    bool event(QEvent* event) override;

private:
    // The width that holds both side by side.
    int SideBySideWidth() const;
    void Arrange(int width);

    QWidget* m_first;
    QWidget* m_second;
    QBoxLayout* m_layout;
};
