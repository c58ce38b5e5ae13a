#pragma once

#include <QColor>
#include <QImage>
#include <QRect>
#include <QRegion>

class QPainter;
class QWidget;

// The retained image of a window's client area (its inside, without frame or bars). Code
// that draws paints onto Image() in client coordinates, whenever it likes, and then calls
// Invalidate with the rectangle it changed; the window's paint event copies the image to the
// screen. Pixels stay as drawn until someone draws over them, so tests read exactly what was
// drawn. The image is one image pixel per client pixel.
class ClientSurface {
public:
    explicit ClientSurface(QWidget& window);

    QImage& Image() { return m_image; }
    const QImage& Image() const { return m_image; }

    // Shows `rect` of the image on the window (clipped to the client area).
    void Invalidate(const QRect& rect);

    // For the window: keeps the overlapping pixels and fills new ones with `background`.
    void Resize(const QSize& size, const QColor& background);
    // For the window: the background erase before its paint step.
    void Erase(const QRegion& region, const QColor& background);
    // For the window: copies `region` of the image onto the screen.
    void CopyTo(QPainter& painter, const QRegion& region) const;
    // For the window: what Invalidate asked to show since the last paint, then forgets it.
    QRegion TakeInvalidated();

private:
    QWidget& m_window;
    QImage m_image;
    QRegion m_invalidated;
};
