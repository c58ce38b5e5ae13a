/*
 * Holds the window's retained image and the region Invalidate asked to show. The window's paint
 * event drains that region with TakeInvalidated and copies it with CopyTo, while Resize and Erase
 * serve its resizes and paint step.
 */
#include "widgets/ClientSurface.h"

#include <QPainter>
#include <QWidget>

ClientSurface::ClientSurface(QWidget& window) : m_window(window) {}

void ClientSurface::Invalidate(const QRect& rect) {
    // A rectangle wholly outside the image asks for nothing. The same holds for any rectangle
    // before the first Resize.
    const QRect shown = rect.intersected(m_image.rect());
    if (shown.isEmpty()) {
        return;
    }
    m_invalidated += shown;
    m_window.update(shown);
}

void ClientSurface::Resize(const QSize& size, const QColor& background) {
    if (size == m_image.size()) {
        return;
    }
    QImage resized(size, QImage::Format_RGB32);
    resized.fill(background);
    if (!m_image.isNull()) {
        QPainter painter(&resized);
        painter.drawImage(0, 0, m_image);
    }
    m_image = resized;
}

void ClientSurface::Erase(const QRegion& region, const QColor& background) {
    QPainter painter(&m_image);
    for (const QRect& rect : region) {
        painter.fillRect(rect, background);
    }
}

void ClientSurface::CopyTo(QPainter& painter, const QRegion& region) const {
    for (const QRect& rect : region) {
        painter.drawImage(rect, m_image, rect);
    }
}

QRegion ClientSurface::TakeInvalidated() {
    QRegion taken;
    taken.swap(m_invalidated);
    return taken;
}
