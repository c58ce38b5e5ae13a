#pragma once

#include <QCursor>
#include <QIcon>
#include <QPixmap>

#include <string>

// The pictures among the resources, drawn in code: the application icon (resource 128,
// 32 × 32) and the pointing hand (cursor 131, 32 × 32 monochrome, hot spot at the tip of the
// raised index finger, (7, 1)).
QPixmap ApplicationIconPixmap();
// The icon the about box shows: the installed application icon of 32 × 32 pixels when the
// executable in `exeFolder` is installed and the icon loads, else the one drawn in code.
QPixmap AboutBoxIconPixmap(const std::string& exeFolder);
QIcon ApplicationIcon();
QCursor HandCursor();
