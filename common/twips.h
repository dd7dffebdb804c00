#pragma once

#include <cmath>

namespace common {

// Geometry is kept in twips (1/1440 inch); the screen's twips per pixel is 15 at 96 dpi. Twips
// become whole pixels by one of two rules.

// Geometry: the nearest pixel, halves away from zero, so that neighbours sharing an edge in
// twips share it in pixels.
inline int toPx(float twips, float twipsPerPixel) { return int(twips / twipsPerPixel + (twips >= 0 ? 0.5f : -0.5f)); }

// A size shown as a number of pixels, as the status bar's size text shows it: rounded down.
inline int toPxFloor(float twips, float twipsPerPixel) { return static_cast<int>(std::floor(twips / twipsPerPixel)); }

}  // namespace common
