#pragma once
// Assignments of the layout, each a step of its own: a value the window system would refuse
// is skipped and the element keeps what it had.
#include <cmath>
#include <optional>

#include "common/numbers.h"
#include "display/main.h"
#include "platform/controls.h"

namespace display::steps {

inline bool finite(double v) { return std::isfinite(v) && std::fabs(v) < 1e30; }

// Positions may be negative; sizes may not.
inline void left(platform::Control* c, double v) {
    if (c && finite(v)) c->setLeft(float(v));
}
inline void top(platform::Control* c, double v) {
    if (c && finite(v)) c->setTop(float(v));
}
inline void width(platform::Control* c, double v) {
    if (c && finite(v) && v >= 0) c->setWidth(float(v));
}
inline void height(platform::Control* c, double v) {
    if (c && finite(v) && v >= 0) c->setHeight(float(v));
}
inline void x1(platform::Line* l, double v) {
    if (l && finite(v)) l->setX1(float(v));
}
inline void x2(platform::Line* l, double v) {
    if (l && finite(v)) l->setX2(float(v));
}
inline void y1(platform::Line* l, double v) {
    if (l && finite(v)) l->setY1(float(v));
}
inline void y2(platform::Line* l, double v) {
    if (l && finite(v)) l->setY2(float(v));
}
// A font size the window system does not draw is refused. A size passed on may lie below the
// floor of the fits (the arrows are the shot clock's size less 7 points).
inline void fontSize(platform::Control* c, double pt) {
    if (!c || !finite(pt) || pt < kFontSmallest || pt > kFontCeiling) return;
    if (c->fontSize() != float(pt)) c->setFontSize(float(pt));
}

// round(x) of the layout: nearest 16-bit integer, halves to even; nullopt when refused.
inline std::optional<qint16> round16(double x) {
    if (!std::isfinite(x)) return std::nullopt;
    return common::toInt16(common::roundHalfEven(x));
}
// v := round(x), kept when refused.
inline void assign(qint16& v, double x) {
    if (auto r = round16(x)) v = *r;
}
// A 16-bit integer product, nullopt on overflow.
inline std::optional<qint16> times(int f, qint16 v) { return common::toInt16(double(f) * v); }

}  // namespace display::steps
