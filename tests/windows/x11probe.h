#pragma once
// What the X server shows, asked with Xlib in a file of its own (its macros would meet the
// program's names).
#include <cstdint>
#include <vector>

namespace x11probe {
// The top-level windows of the screen of the display in DISPLAY, bottom first; empty when there
// is no display.
std::vector<std::uint64_t> stacking();
// The colour the screen shows at a point, as 0xRRGGBB; -1 when it cannot be read.
long pixel(int x, int y);
}  // namespace x11probe
