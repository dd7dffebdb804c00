/*
 * Keeps a control's box in twips, storing negative sizes as 0, and turns it into pixels of this
 * screen.
 */
#include "twipsgeometry.h"

#include "screen.h"

namespace platform {

void TwipsGeometry::setGeometryTwips(float l, float t, float w, float h) {
    left_ = l;
    top_ = t;
    width_ = w < 0 ? 0 : w;
    height_ = h < 0 ? 0 : h;
    applyGeometry();
}

QPoint TwipsGeometry::pixelPlace() const { return QPoint(toPxX(left_), toPxY(top_)); }

QRect TwipsGeometry::pixelEdges() const {
    const float tx = twipsPerPixelX(), ty = twipsPerPixelY();
    const int x0 = toPx(left_, tx), y0 = toPx(top_, ty);
    // Width and height come from the rounded edges, so boxes that share an edge in twips share it
    // in pixels.
    const int x1 = toPx(left_ + width_, tx), y1 = toPx(top_ + height_, ty);
    return QRect(x0, y0, x1 - x0, y1 - y0);
}

}  // namespace platform
