#pragma once

#include <QLabel>
#include <QString>

// A one-line label for text of any length, such as a bike's name: it shows as much as its
// width allows, with an ellipsis, and the whole text as its tool tip when it is cut. It asks
// for no width of its own, so a long text never widens the window around it.
class ElidedLabel : public QLabel {
    Q_OBJECT

public:
    explicit ElidedLabel(QWidget* parent = nullptr);

    void SetFullText(const QString& text);
    const QString& FullText() const { return m_fullText; }

    QSize minimumSizeHint() const override;
    QSize sizeHint() const override;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void Elide();

    QString m_fullText;
};
