#pragma once
// The pixels a label's caption inks: as the label paints it (clipped to the label) and as the
// caption draws without any clip, both on a transparent surface in the label's coordinates;
// and the part of it that its window does not show.
#include <QImage>
#include <QRect>

class QWidget;
namespace platform {
class Label;
}

struct Ink {
    QRect box;     // in the label's pixels; empty without ink
    long sum = 0;  // alpha summed over the surface
};

Ink paintedInk(platform::Label& l);
// The caption's pixels as the label paints them, on a transparent surface of the label's size.
QImage captionImage(platform::Label& l);

// A caption's underline as painted: the rows at the foot of its ink that are opaque along one
// span from edge to edge; none (rows 0) when its foot is no such line.
struct RuledLine {
    int top = 0, rows = 0;
    int left = 0, right = 0;  // the span, the right edge excluded
};
RuledLine underlineOf(const QImage& caption);
// The strongest ink (alpha) in a row of a caption's pixels.
int rowInk(const QImage& caption, int y);
// Expects an underlined label's caption to be painted with its underline under the whole
// caption on whole rows, as thick as the face's line (a row at least) and where the face puts
// it below the glyphs' baseline (they stand on a whole row), within a row; returns it.
RuledLine expectFacesUnderline(platform::Label& l);
Ink unclippedInk(const platform::Label& l);

// Expects the caption, drawn without a clip, inside its label with a pixel to spare, and the
// label painting it there; returns that ink.
Ink expectInkInside(platform::Label& l);

// Of the pixels a label's caption inks, those its window does not show: painted over by a
// control above it in the window's stacking order, or outside a container that holds it.
struct Hidden {
    int covered = 0;            // under a control painted above it
    int outside = 0;            // beyond the edge of a container
    QRect box;                  // of those pixels, in the label's pixels
    QWidget* behind = nullptr;  // the control above that hides all of it (a page in front of its own)
};
Hidden hiddenInk(platform::Label& l);
