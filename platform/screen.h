#pragma once
#include <QString>

namespace platform {

// Twips (1/1440 inch) per screen pixel: 15 at 96 dpi.
float twipsPerPixelX();
float twipsPerPixelY();
float screenWidthTwips();
float screenHeightTwips();

inline int toPx(float twips, float tpp) { return int(twips / tpp + (twips >= 0 ? 0.5f : -0.5f)); }
inline int toPxX(float twips) { return toPx(twips, twipsPerPixelX()); }
inline int toPxY(float twips) { return toPx(twips, twipsPerPixelY()); }

// Folder of the executable; tests point it at a fresh folder.
QString programDir();
void setProgramDir(const QString& dir);

// The desktop user's own font folder.
QString userFontDir();

}  // namespace platform
