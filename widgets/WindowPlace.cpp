/*
 * Fits a saved window rectangle into a screen's available area. The size is clamped between the
 * window's minimum and that area, and the position keeps a 48-pixel strip of the title bar on the
 * screen. RestoreWindowPlace picks the screen under the saved top-left corner, or the primary
 * screen, and applies the fitted rectangle.
 */
#include "widgets/WindowPlace.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include <algorithm>
#include <cstdint>

namespace {

// How much of the title bar stays on the screen, across and down.
constexpr int kGrip = 48;

int Clamp(std::int64_t value, std::int64_t low, std::int64_t high) {
    // std::clamp needs low ≤ high; raising high to low avoids an inverted range.
    return static_cast<int>(std::clamp(value, low, std::max(low, high)));
}

} // namespace

std::optional<QRect> FitWindowPlace(int left, int top, int width, int height,
                                    const QRect& available, const QSize& minimum) {
    if (available.isEmpty() || minimum.width() > available.width() ||
        minimum.height() > available.height() || width <= 0 || height <= 0) {
        return std::nullopt;
    }
    const int w = std::clamp(width, std::max(1, minimum.width()), available.width());
    const int h = std::clamp(height, std::max(1, minimum.height()), available.height());
    const std::int64_t grip = std::min(kGrip, w);
    // Example: available x 0..1919 and w 800 allow x from -752 to 1872, so 48 pixels always stay
    // on the screen.
    const int x = Clamp(left, std::int64_t{available.left()} - w + grip,
                        std::int64_t{available.right()} + 1 - grip);
    // The top is never above the area, and at least 48 pixels of the window stay above its bottom.
    const int y = Clamp(top, available.top(), std::int64_t{available.bottom()} + 1 - kGrip);
    return QRect(x, y, w, h);
}

bool RestoreWindowPlace(QWidget& window, int left, int top, int width, int height) {
    const QScreen* screen = QGuiApplication::screenAt(QPoint(left, top));
    if (screen == nullptr)
        screen = QGuiApplication::primaryScreen();
    if (screen == nullptr)
        return false;
    // The larger of the size hint and any explicit minimum, in each direction.
    const QSize minimum = window.minimumSizeHint().expandedTo(window.minimumSize());
    const auto place =
        FitWindowPlace(left, top, width, height, screen->availableGeometry(), minimum);
    if (!place)
        return false;
    window.move(place->topLeft());
    window.resize(place->size());
    return true;
}
