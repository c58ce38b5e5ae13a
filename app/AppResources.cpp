#include "app/AppResources.h"

#include <QBitmap>
#include <QPainter>
#include <QPainterPath>
#include <QtMath>

#include <array>

#include "framework/InstallLayout.h"

namespace {

// '#' black, 'o' white, anything else transparent. Row 1, column 7 is the fingertip.
constexpr std::array<const char*, 22> kHandRows = {
    "      ###",
    "     #ooo#",
    "     #ooo#",
    "     #ooo#",
    "     #ooo#",
    "     #ooo###",
    "     #ooo#oo###",
    "     #ooo#oo#oo##",
    "     #ooo#oo#oo#o#",
    " ##  #ooo#oo#oo#oo#",
    "#oo# #ooooooooooooo#",
    "#ooo##ooooooooooooo#",
    " #oo##ooooooooooooo#",
    "  #oo#ooooooooooooo#",
    "  #ooooooooooooooo#",
    "   #oooooooooooooo#",
    "   #ooooooooooooo#",
    "    #oooooooooooo#",
    "    #ooooooooooo#",
    "     #oooooooooo#",
    "     #oooooooooo#",
    "     ############",
};

constexpr int kCursorSize = 32;

QBitmap CursorPlane(bool mask) {
    std::array<uchar, kCursorSize * kCursorSize / 8> bits{};
    for (size_t y = 0; y < kHandRows.size(); ++y) {
        for (int x = 0; kHandRows[y][x] != '\0'; ++x) {
            const char c = kHandRows[y][x];
            const bool set = mask ? (c == '#' || c == 'o') : c == '#';
            if (set) {
                bits[y * kCursorSize / 8 + x / 8] |= uchar(1u << (x % 8));
            }
        }
    }
    return QBitmap::fromData(QSize(kCursorSize, kCursorSize), bits.data(), QImage::Format_MonoLSB);
}

// A sprocket: a ring of teeth around a disc with a light hub and four lightening holes.
void PaintSprocket(QPainter& p) {
    const QPointF centre(16, 16);
    QPainterPath teeth;
    constexpr int kTeeth = 12;
    for (int i = 0; i < kTeeth; ++i) {
        const qreal angle = 2 * M_PI * i / kTeeth;
        const QPointF tip = centre + QPointF(qCos(angle), qSin(angle)) * 13;
        teeth.addEllipse(tip, 2.6, 2.6);
    }
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 128));
    p.drawPath(teeth);
    p.drawEllipse(centre, 12.5, 12.5);
    p.setBrush(QColor(192, 192, 192));
    p.drawEllipse(centre, 4.5, 4.5);
    p.setBrush(QColor(0, 128, 128));
    for (int i = 0; i < 4; ++i) {
        const qreal angle = M_PI / 4 + M_PI / 2 * i;
        p.drawEllipse(centre + QPointF(qCos(angle), qSin(angle)) * 8.5, 2.2, 2.2);
    }
    p.setBrush(Qt::black);
    p.drawEllipse(centre, 1.6, 1.6);
}

} // namespace

QPixmap ApplicationIconPixmap() {
    QImage image(32, 32, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    PaintSprocket(painter);
    painter.end();
    return QPixmap::fromImage(image);
}

QPixmap AboutBoxIconPixmap(const std::string& exeFolder) {
    if (const auto path = InstalledIconPath(exeFolder, 32)) {
        QPixmap installed;
        if (installed.load(QString::fromStdString(*path)) && installed.size() == QSize(32, 32)) {
            return installed;
        }
    }
    return ApplicationIconPixmap();
}

QIcon ApplicationIcon() {
    return QIcon(ApplicationIconPixmap());
}

QCursor HandCursor() {
    return QCursor(CursorPlane(false), CursorPlane(true), 7, 1);
}
