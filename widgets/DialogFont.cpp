#include "widgets/DialogFont.h"

#include <QFontMetrics>
#include <QStringList>

namespace {

// a × b / c rounded half away from zero, in 64 bits.
int ScaleRounded(int a, int b, int c) {
    const long long product = static_cast<long long>(a) * b;
    const long long half = c / 2;
    return static_cast<int>(product >= 0 ? (product + half) / c : (product - half) / c);
}

} // namespace

QFont DialogFont() {
    QFont font;
    font.setFamilies({QStringLiteral("ＭＳ Ｐゴシック"), QStringLiteral("IPAPGothic")});
    font.setPointSize(9);
    return font;
}

DialogUnits::DialogUnits(const QFont& font) {
    const QFontMetrics metrics(font);
    const QString letters = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz");
    // The average of the 52 letters, rounded to the nearest pixel.
    m_baseWidth = (metrics.horizontalAdvance(letters) / 26 + 1) / 2;
    m_baseHeight = metrics.height();
}

int DialogUnits::X(int dlu) const {
    return ScaleRounded(dlu, m_baseWidth, 4);
}

int DialogUnits::Y(int dlu) const {
    return ScaleRounded(dlu, m_baseHeight, 8);
}

QRect DialogUnits::Rect(int left, int top, int width, int height) const {
    // Position and size are converted each on its own, so a control's right edge is
    // X(left) + X(width), which may differ from X(left + width) by a pixel.
    return QRect(X(left), Y(top), X(width), Y(height));
}
