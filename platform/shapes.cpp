/*
 * Draws the program's own containers and figures. Frame paints its background, then a grey rule
 * with its caption set into the top edge. Shape and Line are see-through, pass the mouse to what
 * lies beneath, and repaint when a colour or fill setter changes their look. Line keeps its end
 * points in twips and sizes its widget to the box between them, plus room for the pen.
 */
#include "shapes.h"

#include <QPainter>
#include <cmath>

#include "screen.h"

namespace platform {

Frame::Frame(QWidget* parent, const QString& caption) : ControlOf(parent), caption_(caption) { lookChanged(); }

void Frame::setCaption(const QString& c) {
    caption_ = c;
    update();
}
void Frame::setBorder(bool b) {
    border_ = b;
    update();
}
void Frame::paintEvent(QPaintEvent*) {
    QPainter p(this);
    paintBackground(p);
    if (!border_) return;
    const QFont f = qtFont(font_);
    // The rule's top runs through the caption's middle: with a caption 16 px high it lies at y 8.
    // A frame without a caption draws it along the top edge.
    const int th = caption_.isEmpty() ? 0 : QFontMetrics(f).height();
    p.setPen(QColor(0xA0, 0xA0, 0xA0));
    p.drawRect(QRect(0, th / 2, QWidget::width() - 1, std::max(0, QWidget::height() - th / 2 - 1)));
    if (!caption_.isEmpty()) {
        p.setFont(f);
        // The text gets three pixels of room on each side and starts six pixels in, so the
        // caption's background cuts a gap in the rule.
        const int tw = QFontMetrics(f).horizontalAdvance(caption_) + 6;
        QRect r(6, 0, tw, th);
        p.fillRect(r, transparent_ ? QColor(Qt::transparent) : back_);
        p.setPen(fore_);
        p.drawText(r, Qt::AlignCenter, caption_);
    }
}

// ---- Shape ----

Shape::Shape(QWidget* parent) : ControlOf(parent) {
    transparent_ = true;
    setAttribute(Qt::WA_TransparentForMouseEvents);
}
void Shape::setBorderColor(const QColor& c) {
    borderColor_ = c;
    update();
}
void Shape::setBorderWidth(int px) {
    borderWidth_ = px;
    update();
}
void Shape::setFilled(bool f) {
    filled_ = f;
    update();
}
void Shape::setFillColor(const QColor& c) {
    fillColor_ = c;
    update();
}
void Shape::paintEvent(QPaintEvent*) {
    QPainter p(this);
    const QRect r = rect();
    // A negative width draws no border. The border is four bands inside the widget, and the fill
    // sits within them: a 100 by 40 shape with width 3 fills 94 by 34 at (3, 3), and its bottom
    // band covers rows 37 to 39.
    const int b = std::max(0, borderWidth_);
    if (filled_) p.fillRect(r.adjusted(b, b, -b, -b), fillColor_);
    if (b > 0) {
        p.fillRect(QRect(r.left(), r.top(), r.width(), b), borderColor_);
        p.fillRect(QRect(r.left(), r.bottom() - b + 1, r.width(), b), borderColor_);
        p.fillRect(QRect(r.left(), r.top(), b, r.height()), borderColor_);
        p.fillRect(QRect(r.right() - b + 1, r.top(), b, r.height()), borderColor_);
    }
}

// ---- Line ----

Line::Line(QWidget* parent) : ControlOf(parent) {
    transparent_ = true;
    setAttribute(Qt::WA_TransparentForMouseEvents);
}
void Line::setPoints(float x1, float y1, float x2, float y2) {
    x1_ = x1;
    y1_ = y1;
    x2_ = x2;
    y2_ = y2;
    // The box spans the two points whichever way the line runs; a horizontal line has zero height
    // in twips.
    setGeometryTwips(std::min(x1, x2), std::min(y1, y2), std::fabs(x2 - x1), std::fabs(y2 - y1));
}
void Line::setBorderColor(const QColor& c) {
    borderColor_ = c;
    update();
}
void Line::setBorderWidth(int px) {
    borderWidth_ = px;
    // The padding depends on the width, so the geometry is set again rather than only repainted.
    applyGeometry();
}
void Line::applyGeometry() {
    // Room for the pen around the line's box.
    const int pad = std::max(1, borderWidth_);
    // A square cap reaches half the pen width past each end, so padding by the full width keeps
    // the cap inside the widget.
    setGeometry(pixelEdges().adjusted(-pad, -pad, pad, pad));
}
void Line::paintEvent(QPaintEvent*) {
    QPainter p(this);
    const float tx = twipsPerPixelX(), ty = twipsPerPixelY();
    const QPoint o = pos();
    // End points use the same rounding as the widget's edges and are made relative to its
    // position.
    const QPointF a(toPx(x1_, tx) - o.x(), toPx(y1_, ty) - o.y());
    const QPointF b(toPx(x2_, tx) - o.x(), toPx(y2_, ty) - o.y());
    QPen pen(borderColor_);
    pen.setWidth(std::max(1, borderWidth_));
    pen.setCapStyle(Qt::SquareCap);
    p.setPen(pen);
    p.drawLine(a, b);
}

}  // namespace platform
