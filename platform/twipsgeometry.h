#pragma once
#include <QPoint>
#include <QRect>

namespace platform {

// Left, top, width and height in twips, as a window or a control was given them. Every change
// comes through setGeometryTwips, which keeps the sizes at 0 or more and has the owner apply
// them; pixels come from toPx, the geometry's rounding rule (common/twips.h).
class TwipsGeometry {
public:
    float left() const { return left_; }
    float top() const { return top_; }
    float width() const { return width_; }
    float height() const { return height_; }
    void setLeft(float v) { setGeometryTwips(v, top_, width_, height_); }
    void setTop(float v) { setGeometryTwips(left_, v, width_, height_); }
    void setWidth(float v) { setGeometryTwips(left_, top_, v, height_); }
    void setHeight(float v) { setGeometryTwips(left_, top_, width_, v); }
    void moveTwips(float l, float t) { setGeometryTwips(l, t, width_, height_); }
    void moveTwips(float l, float t, float w, float h) { setGeometryTwips(l, t, w, h); }
    virtual void setGeometryTwips(float l, float t, float w, float h);

protected:
    TwipsGeometry(float w, float h) : width_(w), height_(h) {}
    virtual ~TwipsGeometry() = default;
    // Puts the stored twips onto the widget.
    virtual void applyGeometry() = 0;
    // The top left corner in pixels.
    QPoint pixelPlace() const;
    // From the rounded left edge to the rounded right edge (likewise top to bottom), so that
    // neighbours sharing an edge in twips share it in pixels.
    QRect pixelEdges() const;

    float left_ = 0, top_ = 0, width_, height_;
};

}  // namespace platform
