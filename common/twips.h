#pragma once

#include <cmath>

namespace common {

// Geometry is kept in twips (1/1440 inch); the screen's twips per pixel is
// 15 at 96 dpi.

inline float twipsToPixels(float twips, float twipsPerPixel) {
    return twips / twipsPerPixel;
}

inline float pixelsToTwips(float pixels, float twipsPerPixel) {
    return pixels * twipsPerPixel;
}

// Whole pixels, rounded down, as the status bar's size text shows them.
inline int twipsToPixelsFloor(float twips, float twipsPerPixel) {
    return static_cast<int>(std::floor(twips / twipsPerPixel));
}

} // namespace common
