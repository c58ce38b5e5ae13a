#pragma once

#include <QCursor>
#include <QIcon>
#include <QPixmap>

// The pictures among the resources, drawn in code: the application icon (resource 128,
// 32 × 32) and the pointing hand (cursor 131, 32 × 32 monochrome, hot spot at the tip of the
// raised index finger, (7, 1)).
QPixmap ApplicationIconPixmap();
QIcon ApplicationIcon();
QCursor HandCursor();
