#pragma once
// The pixels a label's caption inks: as the label paints it (clipped to the label) and as the
// caption draws without any clip, both on a transparent surface in the label's coordinates.
#include <QImage>
#include <QRect>

namespace platform {
class Label;
}

struct Ink {
    QRect box;     // in the label's pixels; empty without ink
    long sum = 0;  // alpha summed over the surface
};

Ink paintedInk(platform::Label& l);
Ink unclippedInk(const platform::Label& l);
