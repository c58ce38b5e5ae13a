#pragma once

#include <QRect>
#include <QSize>

#include <optional>

class QWidget;

// A window place read back from the settings file, fitted to the screen it is shown on: the
// size at most the screen's available area and at least the window's minimum, and the
// window's top edge on the screen with enough of it across to grab the title bar, so that no
// hand-edited or stale place makes a window larger than the screen or one nobody can reach.
// Nothing when the place cannot be fitted (the window's minimum exceeds the screen, or no
// screen is known): the window then takes its default place.
std::optional<QRect> FitWindowPlace(int left, int top, int width, int height,
                                    const QRect& available, const QSize& minimum);

// Places `window` at the saved place fitted to the screen that holds its top-left corner
// (else the primary screen); false, leaving the window as it is, when it cannot be fitted.
bool RestoreWindowPlace(QWidget& window, int left, int top, int width, int height);
