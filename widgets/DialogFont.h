#pragma once

#include <QFont>
#include <QPoint>
#include <QRect>

// The font of both dialog templates and the dialog-unit conversion that places their
// controls. The templates ask for "ＭＳ Ｐゴシック" at 9 points; on Linux Debian's IPA
// P Gothic stands in when that family is missing.
QFont DialogFont();

// Turns dialog units into pixels from a font's metrics: the base width is the average width
// of A-Z and a-z, the base height is the font height; x = dlu × width / 4 and
// y = dlu × height / 8, each rounded half away from zero.
class DialogUnits {
public:
    explicit DialogUnits(const QFont& font);
    DialogUnits(int baseWidth, int baseHeight) : m_baseWidth(baseWidth), m_baseHeight(baseHeight) {}

    int X(int dlu) const;
    int Y(int dlu) const;
    QRect Rect(int left, int top, int width, int height) const; // all in dialog units

    int BaseWidth() const { return m_baseWidth; }
    int BaseHeight() const { return m_baseHeight; }

private:
    int m_baseWidth;
    int m_baseHeight;
};
