#pragma once
#include <QString>

#include "common/twips.h"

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
float screenWidthTwips();
float screenHeightTwips();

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
