#pragma once
#include <QPoint>
#include <QString>
#include <functional>

#include "common/twips.h"

class QObject;

namespace platform {

// Call before the application object exists. One pixel of the program is one pixel of the
// screen: no desktop scale factor enlarges the windows (the scoreboard covers exactly the area
// an LED panel mirrors), and twips per pixel come from the screen's logical dpi. In a Wayland
// session the program runs on the session's X server, where a program may place its windows
// and keep one on top.
void prepareDesktop();

// Twips (1/1440 inch) per screen pixel: 15 at 96 dpi.
float twipsPerPixelX();
float twipsPerPixelY();
// "The screen" is the primary monitor, wherever the desktop puts it among the monitors.
float screenWidthTwips();
float screenHeightTwips();
// Program coordinates start at the primary monitor's top-left corner; the window system's
// start at the desktop's, which may lie on another monitor (one placed left of or above it).
QPoint desktopOrigin();
// Runs `changed` whenever a monitor is added, removed or moved, or another becomes primary,
// while `context` lives.
void whenMonitorsChange(QObject* context, std::function<void()> changed);

// Geometry in pixels of this screen (the rounding rules are in common/twips.h).
using common::toPx;
inline int toPxX(float twips) { return toPx(twips, twipsPerPixelX()); }
inline int toPxY(float twips) { return toPx(twips, twipsPerPixelY()); }

// Folder of the executable; tests point it at a fresh folder.
QString programDir();
void setProgramDir(const QString& dir);

// The desktop user's own font folder.
QString userFontDir();

}  // namespace platform
